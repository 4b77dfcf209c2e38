#pragma once
// What the terminal shows of the screen grid. Each present sends only what changed since the
// last one, in one write through the console's own writer (terminal_screen_writer.h), choosing
// per row and per screen between drawing cells and clearing runs of blanks, whichever sends
// fewer bytes: typing and moving a highlight then cost a few bytes, not a redraw. It keeps a copy
// of what the terminal shows to compare against; after the terminal was given back or changed
// size, the next present draws every cell.
//
// Curses itself draws only its own blank screen (as it takes the terminal over) and the
// message asking for a larger window.

#include <array>
#include <cstdint>
#include <string>

#include "common/platform/screen.h"
#include "common/platform/terminal/terminal_palette.h"
#include "common/platform/terminal/terminal_screen_writer.h"

namespace planka {

// The characters of code page 437, one glyph each.
inline constexpr int kCodePageCharacters = 256;

class TerminalOutput {
 public:
  // Draws on `fd`, for the terminal curses has loaded; `utf8` says how glyphs are sent.
  TerminalOutput(int fd, ColourDepth depth, bool utf8);

  // Sends what changed on the grid since the last present (the cells of the changed rows that
  // look different, and the cursor) in one write. A screen with neither a changed cell nor a
  // moved cursor costs nothing and sends nothing. The terminal must be held and large enough.
  void present(const Screen& grid);
  // The next present draws every cell: what the terminal shows is not known any more.
  void repaintAll() { fullRepaint_ = true; }
  // The terminal is lines x columns now.
  void setSize(int lines, int columns) { writer_.setSize(lines, columns); }
  // Plain attributes and the cursor shown, before curses or another program writes.
  void handBack();
  // An update by curses itself, of its own screen kept blank (taking the terminal over, the
  // screen after a change of size): curses counts on plain attributes, and afterwards the place
  // of the cursor and the attributes are its. Its screen then matches the terminal's, so that
  // curses never redraws it over the grid by itself.
  void cursesUpdate();
  // The window is too small for the grid: curses asks for a larger one and says the size now.
  void showEnlargeMessage();

 private:
  using Row = std::array<Cell, kScreenColumns>;

  void send();
  TerminalStyle styleOf(const Cell& cell) const;
  bool looksSame(const Cell& a, const Cell& b) const;
  bool exactSize() const;
  int blankTailRow(const Screen& grid) const;
  Cell clearingBlank(const Screen& grid) const;
  bool worthClearing(const Screen& grid, const std::array<bool, kScreenRows>& look) const;
  void drawRow(int r, const Row& cells);
  void fillGap(int r, int c, const Row& cells);

  int fd_;
  ColourDepth depth_;
  TerminalScreenWriter writer_;
  std::array<std::string, kCodePageCharacters> glyphs_;  // what each code page 437 byte is sent as
  bool fullRepaint_ = true;
  bool oursShown_ = false;  // the writer has sent something since curses last wrote
  std::array<Row, kScreenRows> shown_{};
  std::array<std::uint64_t, kScreenRows> shownRowRevision_{};
  std::uint64_t shownRevision_ = 0;
  int shownCursorRow_ = 0;
  int shownCursorColumn_ = 0;
};

}  // namespace planka
