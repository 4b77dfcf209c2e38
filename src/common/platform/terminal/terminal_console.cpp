#include "common/platform/terminal/terminal_console.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <vector>

#define NCURSES_NOMACROS
#include <curses.h>

#include "common/platform/terminal/key_decoder.h"
#include "common/platform/terminal/terminal_palette.h"
#include "common/platform/terminal/terminal_signals.h"
#include "common/text/cp437.h"

namespace planka {
namespace {

// Long enough for an escape sequence to arrive in one piece over a slow link, short enough
// that a lone Esc feels immediate.
constexpr int kEscapeDelayMs = 40;
constexpr int kCtrlC = 3;
constexpr char kEnlargeMessage[] = "enlarge the window to 80 x 25";

bool gConsoleExists = false;

// Whether the terminal holds the program's modes, or has been given back.
enum class Hold { Held, Released, HandedOver };

std::string capability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

std::string clockText(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, format, &local);
  return std::string(text, length);
}

}  // namespace

struct TerminalConsole::Terminal {
  FILE* output = nullptr;
  bool ownsOutput = false;
  SCREEN* screen = nullptr;
  int outputFd = -1;
  termios shellModes{};
  std::unique_ptr<TerminalSignals> signals;
  bool utf8 = false;
  ColourDepth depth = ColourDepth::Monochrome;
  Hold hold = Hold::Held;
  bool tooSmall = false;
  bool fullRepaint = true;
  std::array<std::array<Cell, kScreenColumns>, kScreenRows> shown{};
  std::array<std::uint64_t, kScreenRows> shownRowRevision{};
  std::uint64_t shownRevision = 0;
  int shownCursorRow = 0;
  int shownCursorColumn = 0;
  int cursorState = -1;  // the curs_set value last sent
  std::array<short, 16 * 8> pairOf{};
  bool pairZeroIsWhiteOnBlack = true;
  short nextPair = 1;
  std::deque<Key> queue;
  int emptyWakes = 0;
  int drawnLines = 0;
  int drawnColumns = 0;

  ~Terminal() {
    if (screen != nullptr) {
      if (hold != Hold::Released) endwin();
      delscreen(screen);
    }
    signals.reset();
    if (ownsOutput && output != nullptr) std::fclose(output);
  }

  void open() {
    std::setlocale(LC_ALL, "");
    if (!isatty(STDIN_FILENO)) throw TerminalUnavailable("standard input is not a terminal");
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0') throw TerminalUnavailable("TERM is not set");
    if (isatty(STDOUT_FILENO)) {
      output = stdout;
    } else {
      output = std::fopen("/dev/tty", "we");
      if (output == nullptr) throw TerminalUnavailable("cannot open the terminal for output");
      ownsOutput = true;
    }
    outputFd = fileno(output);
    if (tcgetattr(STDIN_FILENO, &shellModes) != 0) {
      throw TerminalUnavailable("cannot read the terminal modes");
    }
    // Ours go in first, so that curses leaves these signals alone.
    signals = std::make_unique<TerminalSignals>(outputFd, shellModes);
    signals->setCrashRestore(false);

    screen = newterm(type, output, stdin);
    if (screen == nullptr) {
      throw TerminalUnavailable(std::string("unknown terminal type '") + type + "'");
    }
    if (capability("cup").empty()) {
      endwin();
      delscreen(screen);
      screen = nullptr;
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

    if (has_colors() && start_color() == OK && COLOR_PAIRS >= 2) {
      depth = COLORS >= 16 ? ColourDepth::Sixteen
                           : (COLORS >= 8 ? ColourDepth::Eight : ColourDepth::Monochrome);
      // Curses ends every update on pair 0. As the terminal's own colours, that costs one plain
      // attribute reset; as white on black (the pair's colours otherwise) it costs a reset and
      // both colours again, after every key. White on black then takes a pair of its own.
      pairZeroIsWhiteOnBlack = use_default_colors() != OK;
    }
    pairOf.fill(-1);
    const char* codeset = nl_langinfo(CODESET);
    utf8 = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;

    signals->setResetSequence(capability("sgr0") + capability("cnorm") + capability("rmkx") +
                              capability("rmcup"));
    signals->setCrashRestore(true);
    sizeKnown();
  }

  // Takes the terminal back after release() or a hand-over that did not happen.
  void take() {
    if (hold == Hold::Held) return;
    if (hold == Hold::HandedOver) {
      reset_prog_mode();  // after endwin, doupdate does it
      signals->releaseAfterHandOver();
    }
    hold = Hold::Held;
    signals->setCrashRestore(true);
    fullRepaint = true;
    cursorState = -1;
    checkSize();
  }

  void checkSize() {
    const bool small = LINES < kScreenRows || COLS < kScreenColumns;
    if (small) {
      showEnlargeMessage();
    } else {
      fullRepaint = true;
    }
    tooSmall = small;
  }

  void showEnlargeMessage() {
    werase(stdscr);
    wattrset(stdscr, A_NORMAL);
    mvwaddnstr(stdscr, 0, 0, kEnlargeMessage, COLS);
    char size[48];
    std::snprintf(size, sizeof size, "(now %d x %d)", COLS, LINES);
    if (LINES > 1) mvwaddnstr(stdscr, 1, 0, size, COLS);
    wmove(stdscr, 0, 0);
    wnoutrefresh(stdscr);
    doupdate();
  }

  // The window changed size (our signal): tell curses, then look at the new size.
  void applyResize() {
    winsize size{};
    if (ioctl(outputFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
      resizeterm(size.ws_row, size.ws_col);
    }
    sizeKnown();
  }

  // Curses has a size (after resizeterm, or its own KEY_RESIZE): the enlarge message or a full
  // redraw follow when it differs from the one the screen was last drawn for.
  void sizeKnown() {
    if (LINES == drawnLines && COLS == drawnColumns) return;
    drawnLines = LINES;
    drawnColumns = COLS;
    clearok(curscr, TRUE);
    checkSize();
  }

  void serviceSignals() {
    if (const int signal = signals->takeInterrupt()) {
      queue.clear();
      throw TerminalInterrupted{signal};
    }
    if (signals->takeResize()) applyResize();
  }

  short pairFor(int foreground, int background) {
    if (depth == ColourDepth::Monochrome) return 0;
    short& pair = pairOf[static_cast<std::size_t>(foreground * 8 + background)];
    if (pair >= 0) return pair;
    if (foreground == COLOR_WHITE && background == COLOR_BLACK && pairZeroIsWhiteOnBlack) {
      pair = 0;  // the pair curses starts with
    } else if (nextPair < COLOR_PAIRS && nextPair < 256 &&
               init_pair(nextPair, static_cast<short>(foreground),
                         static_cast<short>(background)) == OK) {
      pair = nextPair++;
    } else {
      return 0;  // out of pairs: readable, if not in the right colours
    }
    return pair;
  }

  void drawCell(int row, int column, const Cell& cell) {
    const TerminalStyle style =
        terminalStyleFor(cell.foreground, cell.blink, cell.background, depth);
    attr_t attributes = A_NORMAL;
    if (style.bold) attributes |= A_BOLD;
    if (style.reverse) attributes |= A_REVERSE;
    if (style.blink) attributes |= A_BLINK;
    const short pair = pairFor(style.foreground, style.background);
    if (utf8) {
      const wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.ch)), L'\0'};
      cchar_t shape;
      setcchar(&shape, text, attributes, pair, nullptr);
      mvwadd_wch(stdscr, row, column, &shape);
    } else {
      const chtype shape = static_cast<unsigned char>(cp437ToAscii(cell.ch)) | attributes |
                           static_cast<chtype>(COLOR_PAIR(pair));
      mvwaddch(stdscr, row, column, shape);
    }
  }

  // Pushes the cells of the rows that changed since the last push, places the cursor, and
  // refreshes. A screen with neither a changed cell nor a moved cursor costs nothing and sends
  // nothing.
  void present(const Screen& grid) {
    take();
    if (tooSmall) return;
    if (!fullRepaint && grid.revision() == shownRevision) return;
    if (fullRepaint) {
      werase(stdscr);
      clearok(curscr, TRUE);
    }
    bool drawn = fullRepaint;
    for (int row = 1; row <= kScreenRows; ++row) {
      const std::size_t r = static_cast<std::size_t>(row - 1);
      const std::uint64_t revision = grid.rowRevision(row);
      if (!fullRepaint && revision == shownRowRevision[r]) continue;
      shownRowRevision[r] = revision;
      const auto& cells = grid.rowCells(row);
      auto& before = shown[r];
      for (std::size_t column = 0; column < cells.size(); ++column) {
        if (!fullRepaint && cells[column] == before[column]) continue;
        drawCell(row - 1, static_cast<int>(column), cells[column]);
        before[column] = cells[column];
        drawn = true;
      }
    }
    shownRevision = grid.revision();
    fullRepaint = false;

    const int cursorRow = std::clamp(grid.cursorRow(), 1, kScreenRows);
    const int cursorColumn = std::clamp(grid.cursorColumn(), 1, kScreenColumns);
    const int state = grid.cursorVisible() ? 1 : 0;
    if (!drawn && cursorRow == shownCursorRow && cursorColumn == shownCursorColumn &&
        state == cursorState) {
      return;
    }
    wmove(stdscr, cursorRow - 1, cursorColumn - 1);
    shownCursorRow = cursorRow;
    shownCursorColumn = cursorColumn;
    if (state != cursorState) {
      curs_set(state);
      cursorState = state;
    }
    wnoutrefresh(stdscr);
    doupdate();
  }

  // Reads every code waiting now, without blocking; the caller decides what they mean.
  void drainCodes(std::vector<int>& codes) {
    while (codes.size() < 4096) {
      const int code = wgetch(stdscr);
      if (code == ERR) break;
      if (code == KEY_RESIZE) {
        sizeKnown();
        continue;
      }
      codes.push_back(code);
    }
  }

  // Decodes what has been typed into the queue of keys.
  void readInput() {
    std::vector<int> codes;
    nodelay(stdscr, TRUE);
    drainCodes(codes);
    if (codes.empty()) return;
    emptyWakes = 0;
    DecodedBurst burst = decodeKeyBurst(codes, utf8);
    for (int round = 0; burst.incomplete && round < 4; ++round) {
      // The rest of a sequence is on its way: give it the escape delay.
      wtimeout(stdscr, kEscapeDelayMs);
      const std::size_t before = codes.size();
      drainCodes(codes);
      nodelay(stdscr, TRUE);
      if (codes.size() == before) break;
      burst = decodeKeyBurst(codes, utf8);
    }
    if (tooSmall) return;  // keys typed at the enlarge message are not the program's
    queue.insert(queue.end(), burst.keys.begin(), burst.keys.end());
  }

  std::optional<Key> nextQueued() {
    if (queue.empty()) return std::nullopt;
    const Key key = queue.front();
    queue.pop_front();
    if (key.isCharacter(kCtrlC)) {
      queue.clear();
      throw TerminalInterrupted{SIGINT};
    }
    return key;
  }

  // [Esc] typed while the program waits for something else: taken out of the keys, the others
  // stay for later. A Ctrl-C before it ends the program, as at a key wait.
  bool takeEscape() {
    for (auto key = queue.begin(); key != queue.end(); ++key) {
      if (key->isCharacter(kCtrlC)) {
        queue.clear();
        throw TerminalInterrupted{SIGINT};
      }
      if (key->isCharacter(ch::Esc)) {
        queue.erase(key);
        return true;
      }
    }
    return false;
  }

  // Blocks until the terminal has input or a signal arrives, or `otherFd` (when not -1) is ready
  // for `otherEvents`; true in that last case.
  bool waitForInput(int otherFd = -1, short otherEvents = 0) {
    pollfd watched[3] = {
        {STDIN_FILENO, POLLIN, 0}, {signals->wakeFd(), POLLIN, 0}, {otherFd, otherEvents, 0}};
    const int ready = poll(watched, otherFd >= 0 ? 3 : 2, -1);
    if (ready < 0) return false;  // EINTR: the signal is looked at by the caller
    if (otherFd >= 0 && watched[2].revents != 0) return true;
    if (watched[1].revents != 0) signals->drainWake();
    if ((watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
      // The terminal is gone: nobody can type any more.
      throw TerminalInterrupted{SIGHUP};
    }
    if ((watched[0].revents & POLLIN) != 0) {
      // Readable but nothing to read, again and again, means end of input: stop, do not spin.
      if (++emptyWakes > 100) throw TerminalInterrupted{SIGHUP};
    }
    return false;
  }
};

TerminalConsole::TerminalConsole() {
  if (gConsoleExists) throw std::logic_error("only one terminal console can exist at a time");
  auto terminal = std::make_unique<Terminal>();
  terminal->open();
  terminal_ = std::move(terminal);
  gConsoleExists = true;
}

TerminalConsole::~TerminalConsole() {
  terminal_.reset();
  gConsoleExists = false;
}

Key TerminalConsole::waitKey() {
  Terminal& t = *terminal_;
  for (;;) {
    t.serviceSignals();
    if (auto key = t.nextQueued()) return *key;
    t.present(screen());
    t.readInput();
    if (!t.queue.empty()) continue;
    t.serviceSignals();
    t.waitForInput();
  }
}

bool TerminalConsole::waitReady(int fd, short events) {
  Terminal& t = *terminal_;
  for (;;) {
    t.serviceSignals();
    if (t.takeEscape()) return false;
    t.present(screen());
    t.readInput();
    if (t.takeEscape()) return false;
    t.serviceSignals();
    if (t.waitForInput(fd, events)) return true;
  }
}

std::optional<Key> TerminalConsole::pollKey() {
  Terminal& t = *terminal_;
  t.serviceSignals();
  if (auto key = t.nextQueued()) return key;
  t.present(screen());
  t.readInput();
  return t.nextQueued();
}

void TerminalConsole::discardTypeAhead() {
  Terminal& t = *terminal_;
  t.take();
  flushinp();
  std::vector<int> codes;
  nodelay(stdscr, TRUE);
  t.drainCodes(codes);
  t.queue.clear();
}

void TerminalConsole::beep() {
  terminal_->take();
  ::beep();
}

std::string TerminalConsole::dateText() { return clockText("%m-%d-%Y"); }

std::string TerminalConsole::timeText() { return clockText("%H:%M:%S"); }

void TerminalConsole::refresh() { terminal_->present(screen()); }

void TerminalConsole::release() {
  Terminal& t = *terminal_;
  if (t.hold == Hold::Released) return;
  endwin();
  t.hold = Hold::Released;
  t.signals->setCrashRestore(false);
}

void TerminalConsole::prepareHandOver() {
  Terminal& t = *terminal_;
  // From here on a signal waits for the next program, which ends with the terminal restored.
  t.signals->holdForHandOver();
  t.present(screen());
  // The shell's modes come back, but the alternate screen stays: the next program takes it
  // over without the shell's screen flashing up in between.
  reset_shell_mode();
  t.hold = Hold::HandedOver;
  t.signals->setCrashRestore(false);
}

}  // namespace planka
