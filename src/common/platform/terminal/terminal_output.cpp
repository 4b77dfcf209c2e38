#include "common/platform/terminal/terminal_output.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#define NCURSES_NOMACROS
#include <curses.h>

#include "common/platform/write_all.h"
#include "common/text/cp437.h"

namespace planka {
namespace {

constexpr char kEnlargeMessage[] = "enlarge the window to 80 x 25";
// Room for "(now 32767 x 32767)", the largest size curses can report, and more.
constexpr std::size_t kSizeTextLength = 48;

// Where the terminal does not clear in the colour in force, what a clear leaves is not known and
// every cell must be drawn after it: a cell no screen holds (colours out of range) stands for
// those cells until they are.
constexpr Cell kNeverShownCell{0, 255, true, 255};

// A new screen drawn over the old one changes most rows: with fewer than half of them changed,
// clearing the whole screen is not worth counting the cells for.
constexpr int kMinRowsChangedForClear = kScreenRows / 2;
// What a cleared screen still pays beyond its painted cells (the clear itself, a move to each
// run of painted cells), taken as a row's worth of cells: it is cleared only when that leaves it
// ahead of changing cell by cell.
constexpr int kClearMarginCells = kScreenColumns;
// A clear to the end of the screen costs a move and the clear (ESC [ r;c H and ESC [ J, about
// eight bytes on the usual terminals): the blank rows at the end are cleared at once only when
// more cells than that changed in them.
constexpr int kScreenEndClearCost = 8;
// A clear to the end of a line is three bytes (ESC [ K) and a cell drawn at least one: a blank
// end of a row is cleared at once when more of its cells than that changed.
constexpr int kLineEndClearCost = 3;
// Erasing characters (ESC [ n X) leaves the cursor where it was, so the cell drawn next needs a
// move of its own: the two cost about eight bytes, and only a longer run of blanks is erased.
constexpr int kEraseRunCost = 8;
// A move along a row is at least three bytes (ESC [ C, ESC [ n G): unchanged cells in a gap of
// up to that many bytes are written again instead. A cell is at least one byte, so no gap of more
// cells than that qualifies either.
constexpr std::size_t kGapRewriteBytes = 3;
constexpr int kGapRewriteCells = static_cast<int>(kGapRewriteBytes);

}  // namespace

TerminalOutput::TerminalOutput(int fd, ColourDepth depth, bool utf8)
    : fd_(fd), depth_(depth), writer_(TerminalCapabilities::ofLoadedTerminal()) {
  for (int code = 0; code < kCodePageCharacters; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    const char cp437 = static_cast<char>(byte);
    glyphs_[static_cast<std::size_t>(code)] =
        utf8 ? utf8FromCp437(std::string_view(&cp437, 1)) : std::string(1, cp437ToAscii(byte));
  }
  writer_.useColours(depth_ != ColourDepth::Monochrome);
}

void TerminalOutput::send() {
  const std::string bytes = writer_.take();
  if (bytes.empty()) return;
  // A terminal that is gone shows up as the end of input; nothing to do about it here.
  (void)writeAll(fd_, bytes);
  oursShown_ = true;
}

void TerminalOutput::handBack() {
  if (!oursShown_) return;
  writer_.giveBack();
  send();
  oursShown_ = false;
}

void TerminalOutput::cursesUpdate() {
  handBack();
  werase(stdscr);
  wnoutrefresh(stdscr);
  doupdate();
  writer_.forget(true);
}

void TerminalOutput::showEnlargeMessage() {
  handBack();
  werase(stdscr);
  wattrset(stdscr, A_NORMAL);
  mvwaddnstr(stdscr, 0, 0, kEnlargeMessage, COLS);
  char size[kSizeTextLength];
  std::snprintf(size, sizeof size, "(now %d x %d)", COLS, LINES);
  if (LINES > 1) mvwaddnstr(stdscr, 1, 0, size, COLS);
  wmove(stdscr, 0, 0);
  wnoutrefresh(stdscr);
  doupdate();
  writer_.forget(true);
}

TerminalStyle TerminalOutput::styleOf(const Cell& cell) const {
  return terminalStyleFor(cell.foreground, cell.blink, cell.background, depth_);
}

// Two cells that look the same: equal, or both blanks on the same colour.
bool TerminalOutput::looksSame(const Cell& a, const Cell& b) const {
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
bool TerminalOutput::exactSize() const { return LINES == kScreenRows && COLS == kScreenColumns; }

// The first row from which the grid is blank to its end in the colour of its last cell, when
// enough of those rows changed to be cleared at once rather than cell by cell; kScreenRows
// when there is none.
int TerminalOutput::blankTailRow(const Screen& grid) const {
  if (!exactSize() || !writer_.clearsInColour() || !writer_.canClearToScreenEnd()) {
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
      if (!looksSame(shown_[static_cast<std::size_t>(r)][c], last)) ++changed;
    }
  }
  return changed > kScreenEndClearCost ? first : kScreenRows;
}

// The blank a whole-screen clear leaves: the last cell's colour when it is a blank.
Cell TerminalOutput::clearingBlank(const Screen& grid) const {
  const Cell last = grid.rowCells(kScreenRows)[kScreenColumns - 1];
  return last.ch == ' ' ? last : Cell{};
}

// Most of the screen changed (a new screen drawn over the old one): clearing it and drawing
// what is not blank is shorter than changing cell by cell.
bool TerminalOutput::worthClearing(const Screen& grid,
                                   const std::array<bool, kScreenRows>& look) const {
  if (!writer_.clearsInColour() || !exactSize()) return false;
  if (std::count(look.begin(), look.end(), true) < kMinRowsChangedForClear) return false;
  const Cell blank = clearingBlank(grid);
  int changed = 0;
  int painted = 0;
  for (int r = 0; r < kScreenRows; ++r) {
    const auto& cells = grid.rowCells(r + 1);
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (!looksSame(cells[c], shown_[static_cast<std::size_t>(r)][c])) ++changed;
      if (!looksSame(cells[c], blank)) ++painted;
    }
  }
  return painted + kClearMarginCells < changed;
}

// Draws the cells of a row that look different from what the terminal shows; a changed end of
// the row that is all blanks of one colour is cleared at once.
void TerminalOutput::drawRow(int r, const Row& cells) {
  auto& before = shown_[static_cast<std::size_t>(r)];
  const Cell last = cells[kScreenColumns - 1];
  int tail = kScreenColumns;
  if (last.ch == ' ' && exactSize() && writer_.clearsInColour() && writer_.canClearToLineEnd()) {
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
        toDraw += looksSame(cells[static_cast<std::size_t>(k)], before[static_cast<std::size_t>(k)])
                      ? 0
                      : 1;
      }
      if (toDraw > kLineEndClearCost) {
        writer_.clearToLineEnd(r, c, styleOf(last));
        std::copy(cells.begin() + c, cells.end(), before.begin() + c);
        return;
      }
    }
    if (cells[column].ch == ' ' && exactSize() && writer_.clearsInColour() &&
        writer_.canEraseCharacters()) {
      // A long run of cells turned into blanks of one colour is erased at once.
      int run = c;
      while (run < tail && looksSame(cells[static_cast<std::size_t>(run)], cells[column])) {
        ++run;
      }
      if (run - c > kEraseRunCost) {
        writer_.eraseCharacters(r, c, run - c, styleOf(cells[column]));
        std::copy(cells.begin() + c, cells.begin() + run, before.begin() + c);
        c = run - 1;
        continue;
      }
    }
    fillGap(r, c, cells);
    writer_.put(r, c, styleOf(cells[column]), glyphs_[cells[column].ch]);
    before[column] = cells[column];
  }
}

// A cell a few columns on from the cursor: writing the unchanged cells in between again is
// shorter than moving over them, when they show in the style in force.
void TerminalOutput::fillGap(int r, int c, const Row& cells) {
  const int from = writer_.column();
  const TerminalStyle* style = writer_.style();
  if (writer_.row() != r || from < 0 || from >= c || c - from > kGapRewriteCells ||
      style == nullptr) {
    return;
  }
  std::size_t bytes = 0;
  for (int k = from; k < c; ++k) {
    const Cell& cell = cells[static_cast<std::size_t>(k)];
    const TerminalStyle shown = styleOf(cell);
    const bool blankAlike = cell.ch == ' ' && !shown.reverse && !style->reverse &&
                            shown.background == style->background;
    if (!(shown == *style) && !blankAlike) return;
    bytes += glyphs_[cell.ch].size();
  }
  if (bytes > kGapRewriteBytes) return;
  const TerminalStyle inForce = *style;
  for (int k = from; k < c; ++k) {
    writer_.put(r, k, inForce, glyphs_[cells[static_cast<std::size_t>(k)].ch]);
  }
}

void TerminalOutput::present(const Screen& grid) {
  if (!fullRepaint_ && grid.revision() == shownRevision_) return;
  bool drawn = false;
  std::array<bool, kScreenRows> look{};
  if (fullRepaint_) {
    // A cleared screen shows blanks in white on black where the terminal clears in the colour
    // in force; elsewhere every cell is drawn.
    const Cell blank{};
    writer_.clear(styleOf(blank));
    for (auto& row : shown_) row.fill(writer_.clearsInColour() ? blank : kNeverShownCell);
    look.fill(true);
    drawn = true;
  } else {
    for (int row = 1; row <= kScreenRows; ++row) {
      look[static_cast<std::size_t>(row - 1)] =
          grid.rowRevision(row) != shownRowRevision_[static_cast<std::size_t>(row - 1)];
    }
  }
  if (!fullRepaint_ && worthClearing(grid, look)) {
    const Cell blank = clearingBlank(grid);
    writer_.clear(styleOf(blank));
    for (auto& row : shown_) row.fill(blank);
    look.fill(true);
    drawn = true;
  }
  const int tailRow = blankTailRow(grid);
  if (tailRow < kScreenRows) {
    const Cell last = grid.rowCells(kScreenRows)[kScreenColumns - 1];
    writer_.clearToScreenEnd(tailRow, 0, styleOf(last));
    for (int r = tailRow; r < kScreenRows; ++r) {
      shown_[static_cast<std::size_t>(r)] = grid.rowCells(r + 1);
      look[static_cast<std::size_t>(r)] = false;
    }
    drawn = true;
  }
  for (int row = 1; row <= kScreenRows; ++row) {
    const auto r = static_cast<std::size_t>(row - 1);
    shownRowRevision_[r] = grid.rowRevision(row);
    if (!look[r]) continue;
    drawRow(row - 1, grid.rowCells(row));
    drawn = true;
  }
  shownRevision_ = grid.revision();
  fullRepaint_ = false;

  const int cursorRow = std::clamp(grid.cursorRow(), 1, kScreenRows);
  const int cursorColumn = std::clamp(grid.cursorColumn(), 1, kScreenColumns);
  if (drawn || cursorRow != shownCursorRow_ || cursorColumn != shownCursorColumn_) {
    fillGap(cursorRow - 1, cursorColumn - 1, grid.rowCells(cursorRow));
    writer_.moveTo(cursorRow - 1, cursorColumn - 1);
    shownCursorRow_ = cursorRow;
    shownCursorColumn_ = cursorColumn;
  }
  writer_.showCursor(grid.cursorVisible());
  send();
}

}  // namespace planka
