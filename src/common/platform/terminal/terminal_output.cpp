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
#include <optional>
#include <string>
#include <vector>

#define NCURSES_NOMACROS
#include <curses.h>

#include "common/platform/terminal/key_decoder.h"
#include "common/platform/terminal/terminal_palette.h"
#include "common/platform/terminal/terminal_screen_writer.h"
#include "common/platform/terminal/terminal_signals.h"
#include "common/platform/write_all.h"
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
  std::optional<TerminalScreenWriter> writer;
  bool oursShown = false;               // the writer has sent something since curses last wrote
  std::vector<int> inputCodes;          // kept from key to key
  std::array<std::string, 256> glyphs;  // what each code page 437 byte is sent as
  std::deque<Key> queue;
  int emptyWakes = 0;
  int drawnLines = 0;
  int drawnColumns = 0;

  ~Terminal() {
    if (screen != nullptr) {
      if (hold != Hold::Released) {
        handBack();
        endwin();
      }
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

    if (has_colors() && start_color() == OK) {
      depth = COLORS >= 16 ? ColourDepth::Sixteen
                           : (COLORS >= 8 ? ColourDepth::Eight : ColourDepth::Monochrome);
      // Curses draws only the enlarge message, in the terminal's own colours.
      use_default_colors();
    }
    const char* codeset = nl_langinfo(CODESET);
    utf8 = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
    for (int code = 0; code < 256; ++code) {
      const auto byte = static_cast<std::uint8_t>(code);
      const char cp437 = static_cast<char>(byte);
      glyphs[static_cast<std::size_t>(code)] =
          utf8 ? utf8FromCp437(std::string_view(&cp437, 1)) : std::string(1, cp437ToAscii(byte));
    }
    writer.emplace(TerminalCapabilities::ofLoadedTerminal());
    writer->useColours(depth != ColourDepth::Monochrome);

    signals->setResetSequence(capability("sgr0") + capability("cnorm") + capability("rmkx") +
                              capability("rmcup"));
    signals->setCrashRestore(true);
    sizeKnown();  // curses takes the terminal over (alternate screen, keypad mode) at its update
  }

  // Takes the terminal back after release() or a hand-over that did not happen.
  void take() {
    if (hold == Hold::Held) return;
    if (hold == Hold::HandedOver) {
      reset_prog_mode();
      signals->releaseAfterHandOver();
    }
    hold = Hold::Held;
    signals->setCrashRestore(true);
    fullRepaint = true;
    checkSize();  // after endwin, curses' update takes the terminal over again
  }

  void send() {
    const std::string bytes = writer->take();
    if (bytes.empty()) return;
    // A terminal that is gone shows up as the end of input; nothing to do about it here.
    (void)writeAll(outputFd, bytes);
    oursShown = true;
  }

  // Plain attributes and the cursor shown, before curses or another program writes.
  void handBack() {
    if (!oursShown) return;
    writer->giveBack();
    send();
    oursShown = false;
  }

  // An update by curses itself, of its own screen kept blank (taking the terminal over, the
  // screen after a change of size): curses counts on plain attributes, and afterwards the place
  // of the cursor and the attributes are its. Its screen then matches the terminal's, so that
  // curses never redraws it over the grid by itself.
  void cursesUpdate() {
    handBack();
    werase(stdscr);
    wnoutrefresh(stdscr);
    doupdate();
    writer->forget(true);
  }

  void checkSize() {
    const bool small = LINES < kScreenRows || COLS < kScreenColumns;
    if (small) {
      showEnlargeMessage();
    } else {
      cursesUpdate();
      fullRepaint = true;
    }
    tooSmall = small;
  }

  void showEnlargeMessage() {
    handBack();
    werase(stdscr);
    wattrset(stdscr, A_NORMAL);
    mvwaddnstr(stdscr, 0, 0, kEnlargeMessage, COLS);
    char size[48];
    std::snprintf(size, sizeof size, "(now %d x %d)", COLS, LINES);
    if (LINES > 1) mvwaddnstr(stdscr, 1, 0, size, COLS);
    wmove(stdscr, 0, 0);
    wnoutrefresh(stdscr);
    doupdate();
    writer->forget(true);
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
    writer->setSize(LINES, COLS);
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

  TerminalStyle styleOf(const Cell& cell) const {
    return terminalStyleFor(cell.foreground, cell.blink, cell.background, depth);
  }

  // Two cells that look the same: equal, or both blanks on the same colour.
  bool looksSame(const Cell& a, const Cell& b) const {
    if (a == b) return true;
    if (a.ch != ' ' || b.ch != ' ') return false;
    const TerminalStyle sa = styleOf(a);
    const TerminalStyle sb = styleOf(b);
    return (sa.reverse ? sa.foreground : sa.background) ==
               (sb.reverse ? sb.foreground : sb.background) &&
           sa.reverse == sb.reverse;
  }

  // The terminal is the size of the grid: clearing to a line or screen end clears only cells of
  // the grid.
  bool exactSize() const { return LINES == kScreenRows && COLS == kScreenColumns; }

  // The first row from which the grid is blank to its end in the colour of its last cell, when
  // enough of those rows changed to be cleared at once rather than cell by cell; kScreenRows
  // when there is none.
  int blankTailRow(const Screen& grid) const {
    if (!exactSize() || !writer->clearsInColour() || !writer->canClearToScreenEnd()) {
      return kScreenRows;
    }
    const Cell last = grid.rowCells(kScreenRows)[kScreenColumns - 1];
    if (last.ch != ' ') return kScreenRows;
    int first = kScreenRows;
    int changed = 0;
    for (int r = kScreenRows - 1; r >= 0; --r) {
      const auto& cells = grid.rowCells(r + 1);
      bool blank = true;
      for (const Cell& c : cells) blank = blank && looksSame(c, last);
      if (!blank) break;
      first = r;
      for (std::size_t c = 0; c < cells.size(); ++c) {
        if (!looksSame(shown[static_cast<std::size_t>(r)][c], last)) ++changed;
      }
    }
    return changed > 8 ? first : kScreenRows;
  }

  // The blank a whole-screen clear leaves: the last cell's colour when it is a blank.
  Cell clearingBlank(const Screen& grid) const {
    const Cell last = grid.rowCells(kScreenRows)[kScreenColumns - 1];
    return last.ch == ' ' ? last : Cell{};
  }

  // Most of the screen changed (a new screen drawn over the old one): clearing it and drawing
  // what is not blank is shorter than changing cell by cell.
  bool worthClearing(const Screen& grid, const std::array<bool, kScreenRows>& look) const {
    if (!writer->clearsInColour() || !exactSize()) return false;
    if (std::count(look.begin(), look.end(), true) < kScreenRows / 2) return false;
    const Cell blank = clearingBlank(grid);
    int changed = 0;
    int painted = 0;
    for (int r = 0; r < kScreenRows; ++r) {
      const auto& cells = grid.rowCells(r + 1);
      for (std::size_t c = 0; c < cells.size(); ++c) {
        if (!looksSame(cells[c], shown[static_cast<std::size_t>(r)][c])) ++changed;
        if (!looksSame(cells[c], blank)) ++painted;
      }
    }
    return painted + kScreenColumns < changed;
  }

  // Draws the cells of a row that look different from what the terminal shows; a changed end of
  // the row that is all blanks of one colour is cleared at once.
  void drawRow(int r, const std::array<Cell, kScreenColumns>& cells) {
    auto& before = shown[static_cast<std::size_t>(r)];
    const Cell last = cells[kScreenColumns - 1];
    int tail = kScreenColumns;
    if (last.ch == ' ' && exactSize() && writer->clearsInColour() && writer->canClearToLineEnd()) {
      while (tail > 0 && looksSame(cells[static_cast<std::size_t>(tail - 1)], last)) --tail;
    }
    for (int c = 0; c < kScreenColumns; ++c) {
      const auto column = static_cast<std::size_t>(c);
      if (looksSame(cells[column], before[column])) {
        before[column] = cells[column];
        continue;
      }
      if (c >= tail) {
        int toDraw = 0;
        for (int k = c; k < kScreenColumns; ++k) {
          toDraw +=
              looksSame(cells[static_cast<std::size_t>(k)], before[static_cast<std::size_t>(k)])
                  ? 0
                  : 1;
        }
        if (toDraw > 3) {
          writer->clearToLineEnd(r, c, styleOf(last));
          std::copy(cells.begin() + c, cells.end(), before.begin() + c);
          return;
        }
      }
      if (cells[column].ch == ' ' && exactSize() && writer->clearsInColour() &&
          writer->canEraseCharacters()) {
        // A long run of cells turned into blanks of one colour is erased at once.
        int run = c;
        while (run < tail && looksSame(cells[static_cast<std::size_t>(run)], cells[column])) {
          ++run;
        }
        if (run - c > 8) {
          writer->eraseCharacters(r, c, run - c, styleOf(cells[column]));
          std::copy(cells.begin() + c, cells.begin() + run, before.begin() + c);
          c = run - 1;
          continue;
        }
      }
      fillGap(r, c, cells);
      writer->put(r, c, styleOf(cells[column]), glyphs[cells[column].ch]);
      before[column] = cells[column];
    }
  }

  // A cell a few columns on from the cursor: writing the unchanged cells in between again is
  // shorter than moving over them, when they show in the style in force.
  void fillGap(int r, int c, const std::array<Cell, kScreenColumns>& cells) {
    const int from = writer->column();
    const TerminalStyle* style = writer->style();
    if (writer->row() != r || from < 0 || from >= c || c - from > 3 || style == nullptr) return;
    std::size_t bytes = 0;
    for (int k = from; k < c; ++k) {
      const Cell& cell = cells[static_cast<std::size_t>(k)];
      const TerminalStyle shown = styleOf(cell);
      const bool blankAlike = cell.ch == ' ' && !shown.reverse && !style->reverse &&
                              shown.background == style->background;
      if (!(shown == *style) && !blankAlike) return;
      bytes += glyphs[cell.ch].size();
    }
    if (bytes > 3) return;
    const TerminalStyle inForce = *style;
    for (int k = from; k < c; ++k) {
      writer->put(r, k, inForce, glyphs[cells[static_cast<std::size_t>(k)].ch]);
    }
  }

  // Sends what changed on the grid since the last push (the cells of the changed rows that look
  // different, and the cursor) in one write. A screen with neither a changed cell nor a moved
  // cursor costs nothing and sends nothing.
  void present(const Screen& grid) {
    take();
    if (tooSmall) return;
    if (!fullRepaint && grid.revision() == shownRevision) return;
    bool drawn = false;
    std::array<bool, kScreenRows> look{};
    if (fullRepaint) {
      // A cleared screen shows blanks in white on black where the terminal clears in the colour
      // in force; elsewhere every cell is drawn.
      const Cell blank{};
      writer->clear(styleOf(blank));
      for (auto& row : shown) row.fill(writer->clearsInColour() ? blank : Cell{0, 255, true, 255});
      look.fill(true);
      drawn = true;
    } else {
      for (int row = 1; row <= kScreenRows; ++row) {
        look[static_cast<std::size_t>(row - 1)] =
            grid.rowRevision(row) != shownRowRevision[static_cast<std::size_t>(row - 1)];
      }
    }
    if (!fullRepaint && worthClearing(grid, look)) {
      const Cell blank = clearingBlank(grid);
      writer->clear(styleOf(blank));
      for (auto& row : shown) row.fill(blank);
      look.fill(true);
      drawn = true;
    }
    const int tailRow = blankTailRow(grid);
    if (tailRow < kScreenRows) {
      const Cell last = grid.rowCells(kScreenRows)[kScreenColumns - 1];
      writer->clearToScreenEnd(tailRow, 0, styleOf(last));
      for (int r = tailRow; r < kScreenRows; ++r) {
        shown[static_cast<std::size_t>(r)] = grid.rowCells(r + 1);
        look[static_cast<std::size_t>(r)] = false;
      }
      drawn = true;
    }
    for (int row = 1; row <= kScreenRows; ++row) {
      const auto r = static_cast<std::size_t>(row - 1);
      shownRowRevision[r] = grid.rowRevision(row);
      if (!look[r]) continue;
      drawRow(row - 1, grid.rowCells(row));
      drawn = true;
    }
    shownRevision = grid.revision();
    fullRepaint = false;

    const int cursorRow = std::clamp(grid.cursorRow(), 1, kScreenRows);
    const int cursorColumn = std::clamp(grid.cursorColumn(), 1, kScreenColumns);
    if (drawn || cursorRow != shownCursorRow || cursorColumn != shownCursorColumn) {
      fillGap(cursorRow - 1, cursorColumn - 1, grid.rowCells(cursorRow));
      writer->moveTo(cursorRow - 1, cursorColumn - 1);
      shownCursorRow = cursorRow;
      shownCursorColumn = cursorColumn;
    }
    writer->showCursor(grid.cursorVisible());
    send();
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
    std::vector<int>& codes = inputCodes;
    codes.clear();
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
  t.handBack();
  endwin();
  t.hold = Hold::Released;
  t.signals->setCrashRestore(false);
}

void TerminalConsole::prepareHandOver() {
  Terminal& t = *terminal_;
  // From here on a signal waits for the next program, which ends with the terminal restored.
  t.signals->holdForHandOver();
  t.present(screen());
  // The shell's modes and plain attributes come back, but the alternate screen stays: the next
  // program takes it over without the shell's screen flashing up in between.
  t.handBack();
  reset_shell_mode();
  t.hold = Hold::HandedOver;
  t.signals->setCrashRestore(false);
}

}  // namespace planka
