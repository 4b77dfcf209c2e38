#pragma once
// The bytes that draw changed cells on a terminal, from its terminfo strings, written by the
// console itself rather than by curses: curses ends every update by resetting the colours and
// attributes (for other programs that might write to the screen), which the next update then
// has to send again, so that one typed character would cost three times the bytes it needs. The
// writer knows what the terminal shows now (cursor place, colours and attributes) and sends only
// what changes it: nothing for colours already in force, the shortest move to a cell, and no
// reset until the terminal is given back.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/platform/screen.h"
#include "common/platform/terminal/terminal_palette.h"

namespace planka {

// What the writer needs of a terminal description; an empty text is a capability the terminal
// lacks. Parameterised ones are in terminfo form (as tigetstr gives them).
struct TerminalCapabilities {
  std::string cursorAddress;     // cup
  std::string columnAddress;     // hpa
  std::string rowAddress;        // vpa
  std::string clearScreen;       // clear
  std::string clearToLineEnd;    // el
  std::string clearToScreenEnd;  // ed
  std::string eraseCharacters;   // ech
  std::string resetAttributes;   // sgr0
  std::string foreground;        // setaf
  std::string background;        // setab
  std::string bold;
  std::string reverse;  // rev
  std::string blink;
  std::string cursorHidden;    // civis
  std::string cursorNormal;    // cnorm
  std::string wrapOff;         // rmam
  std::string wrapOn;          // smam
  bool autoWrap = false;       // am
  bool wrapGlitch = false;     // xenl: a character in the last column does not wrap at once
  bool eraseInColour = false;  // bce: clearing fills with the background colour in force

  // The capabilities of the terminal curses has loaded (after newterm).
  static TerminalCapabilities ofLoadedTerminal();
};

class TerminalScreenWriter {
 public:
  explicit TerminalScreenWriter(TerminalCapabilities capabilities)
      : caps_(std::move(capabilities)) {}

  // The terminal is rows x columns now (for the bottom-right cell, which can scroll it).
  void setSize(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
  }
  // Someone else wrote to the terminal: its cursor place and attributes are unknown, and whether
  // it shows the cursor unless it is known to show it.
  void forget(bool cursorShown = false);
  // Whether colours are sent at all (not on a terminal taken as monochrome).
  void useColours(bool use) { colours_ = use; }
  // Clearing fills cells with the background in force (so that blanks need not be written).
  bool clearsInColour() const { return caps_.eraseInColour; }
  bool canClearToLineEnd() const { return !caps_.clearToLineEnd.empty(); }
  bool canClearToScreenEnd() const { return !caps_.clearToScreenEnd.empty(); }
  bool canEraseCharacters() const { return !caps_.eraseCharacters.empty(); }
  // Clears the screen, or from a cell to the end of its line or of the screen, in the style.
  void clear(const TerminalStyle& style);
  void clearToLineEnd(int row, int column, const TerminalStyle& style);
  void clearToScreenEnd(int row, int column, const TerminalStyle& style);
  // Blanks `count` cells from a cell on, in the style; the cursor stays where it is.
  void eraseCharacters(int row, int column, int count, const TerminalStyle& style);
  // One cell, 0-based: the glyph's bytes in the style.
  void put(int row, int column, const TerminalStyle& style, std::string_view glyph);
  void moveTo(int row, int column);
  void showCursor(bool visible);
  // Plain attributes and the cursor shown, as the terminal is given back.
  void giveBack();

  bool cursorShown() const { return cursorShown_ == 1; }
  // Where the terminal's cursor stands (0-based), -1 when that is not known.
  int row() const { return row_; }
  int column() const { return column_; }
  // The style in force, or nothing when that is not known.
  const TerminalStyle* style() const { return styleKnown_ ? &style_ : nullptr; }
  // The bytes gathered since the last call.
  std::string take();

 private:
  void setStyle(const TerminalStyle& style);
  // The filled-in forms of the parameterised capabilities, made once each (filling one in costs
  // far more than the cells it serves), for the cells of the grid.
  const std::string& cursorAddress(int row, int column);
  const std::string& columnAddress(int column);
  const std::string& rowAddress(int row);
  const std::string& colour(bool foreground, int colour);

  TerminalCapabilities caps_;
  std::string out_;
  int rows_ = 25;
  int columns_ = 80;
  // What the terminal shows now; -1 for unknown.
  int row_ = -1;
  int column_ = -1;
  bool styleKnown_ = false;
  TerminalStyle style_;
  int cursorShown_ = -1;
  bool colours_ = true;
  std::array<std::optional<std::string>, kScreenRows * kScreenColumns> cursorAddresses_;
  std::array<std::optional<std::string>, kScreenColumns> columnAddresses_;
  std::array<std::optional<std::string>, kScreenRows> rowAddresses_;
  std::array<std::optional<std::string>, 2 * 256> colourSettings_;
};

}  // namespace planka
