/*
 * Opens curses on the terminal, then moves the terminal between the program, the shell and the
 * next program. The constructor records the shell's modes, colour depth and encoding; after that
 * hold_ says who has the terminal, and take() does nothing while it is already Held. Size changes
 * come in through applyResize() or sizeKnown() and end in checkSize(), which picks either the
 * enlarge message or a full repaint. Crash restoration is switched along with hold_, so it is on
 * only while the program holds the terminal.
 */
#include "common/platform/terminal/terminal_modes.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/platform/screen.h"
#include "common/platform/terminal/terminal_console.h"
#include "common/platform/terminal/terminal_output.h"

namespace planka {
namespace {

// The colours curses reports from which the PC's sixteen foregrounds get colours of their own;
// with eight, the bright ones are drawn bold (terminal_palette.h).
constexpr int kColoursForSixteen = 16;
constexpr int kColoursForEight = 8;

// tigetstr gives null for an absent capability and -1 for a name that is no string capability;
// both become empty, so results can be concatenated unchecked.
std::string capability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

}  // namespace

// A constructor that throws gets no destructor call, so whatever open() had acquired is undone
// here.
TerminalModes::TerminalModes() {
  try {
    open();
  } catch (...) {
    close();
    throw;
  }
}

TerminalModes::~TerminalModes() { close(); }

void TerminalModes::open() {
  std::setlocale(LC_ALL, "");
  if (!isatty(STDIN_FILENO)) throw TerminalUnavailable("standard input is not a terminal");
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') throw TerminalUnavailable("TERM is not set");
  if (isatty(STDOUT_FILENO)) {
    output_ = stdout;
  } else {
    output_ = std::fopen("/dev/tty", "we");
    if (output_ == nullptr) throw TerminalUnavailable("cannot open the terminal for output");
    ownsOutput_ = true;
  }
  outputFd_ = fileno(output_);
  if (tcgetattr(STDIN_FILENO, &shellModes_) != 0) {
    throw TerminalUnavailable("cannot read the terminal modes");
  }
  // Ours go in first, so that curses leaves these signals alone.
  signals_ = std::make_unique<TerminalSignals>(outputFd_, shellModes_);
  signals_->setCrashRestore(false);

  screen_ = newterm(type, output_, stdin);
  if (screen_ == nullptr) {
    throw TerminalUnavailable(std::string("unknown terminal type '") + type + "'");
  }
  if (capability("cup").empty()) {
    endwin();
    delscreen(screen_);
    // Cleared so that the close() that follows the throw does not end and delete the screen a
    // second time.
    screen_ = nullptr;
    throw TerminalUnavailable(std::string("terminal '") + type + "' cannot place the cursor");
  }
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  set_escdelay(kEscapeDelayMs);

  if (has_colors() && start_color() == OK) {
    // A terminal reporting 256 colours gets Sixteen, one reporting 8 gets Eight.
    depth_ = COLORS >= kColoursForSixteen
                 ? ColourDepth::Sixteen
                 : (COLORS >= kColoursForEight ? ColourDepth::Eight : ColourDepth::Monochrome);
    // Curses draws only the enlarge message, in the terminal's own colours.
    use_default_colors();
  }
  const char* codeset = nl_langinfo(CODESET);
  utf8_ = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;

  signals_->setResetSequence(capability("sgr0") + capability("cnorm") + capability("rmkx") +
                             capability("rmcup"));
  signals_->setCrashRestore(true);
}

// Also what is left to undo when opening failed half-way.
void TerminalModes::close() {
  if (screen_ != nullptr) {
    // After release() endwin has already run; after handOver() it has not, so it still runs here.
    if (hold_ != Hold::Released) endwin();
    delscreen(screen_);
    screen_ = nullptr;
  }
  signals_.reset();
  if (ownsOutput_ && output_ != nullptr) std::fclose(output_);
  output_ = nullptr;
}

void TerminalModes::take(TerminalOutput& output) {
  if (hold_ == Hold::Held) return;
  if (hold_ == Hold::HandedOver) {
    reset_prog_mode();
    signals_->releaseAfterHandOver();
  }
  hold_ = Hold::Held;
  signals_->setCrashRestore(true);
  output.repaintAll();
  checkSize(output);  // after endwin, curses' update takes the terminal over again
}

void TerminalModes::release(TerminalOutput& output) {
  if (hold_ == Hold::Released) return;
  output.handBack();
  endwin();
  hold_ = Hold::Released;
  signals_->setCrashRestore(false);
}

void TerminalModes::handOver(TerminalOutput& output) {
  output.handBack();
  // Unlike endwin, this restores the modes without leaving the alternate screen.
  reset_shell_mode();
  hold_ = Hold::HandedOver;
  signals_->setCrashRestore(false);
}

void TerminalModes::checkSize(TerminalOutput& output) {
  // Either dimension is enough: 80 columns by 24 rows is already too small for the 25-row grid.
  const bool small = LINES < kScreenRows || COLS < kScreenColumns;
  if (small) {
    output.showEnlargeMessage();
  } else {
    output.cursesUpdate();
    output.repaintAll();
  }
  tooSmall_ = small;
}

void TerminalModes::applyResize(TerminalOutput& output) {
  winsize size{};
  // A failed call or a zero dimension leaves curses with the size it had.
  if (ioctl(outputFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  sizeKnown(output);
}

void TerminalModes::sizeKnown(TerminalOutput& output) {
  // The drawn size starts at 0 x 0, so the first call goes through. Later, the KEY_RESIZE that
  // resizeterm queues finds the size already recorded and causes no second redraw.
  if (LINES == drawnLines_ && COLS == drawnColumns_) return;
  drawnLines_ = LINES;
  drawnColumns_ = COLS;
  output.setSize(LINES, COLS);
  clearok(curscr, TRUE);
  checkSize(output);
}

}  // namespace planka
