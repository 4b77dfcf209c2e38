#pragma once
// The 25 x 80 character screen in memory. This grid is the screen: consoles display it, and the
// field entry routine reads typed characters back from it. Rows and columns are 1-based;
// positions outside the grid are clipped.
//
// The screen keeps count of its changes, by row, so that a console pushes only the rows that
// changed since it last looked, and nothing at all when neither a cell nor the cursor changed.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace planka {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

struct Cell {
  std::uint8_t ch = ' ';        // code page 437
  std::uint8_t foreground = 7;  // 0-15
  bool blink = false;
  std::uint8_t background = 0;  // 0-7
  friend bool operator==(const Cell&, const Cell&) = default;
};

class Screen {
 public:
  Screen();

  // Every cell becomes a blank in the current background; the cursor goes home.
  void clear();
  // Foreground 0-31 (16 and above blinks), background 0-7; values outside are clamped.
  void setColours(int foreground, int background);
  void locate(int row, int column);
  void locate(int row, int column, bool cursorVisible);
  void setCursorVisible(bool visible) {
    if (visible == cursorVisible_) return;
    cursorVisible_ = visible;
    ++revision_;
  }
  // Code page 437 bytes into consecutive cells from the cursor. A line end ('\n', or "\r\n")
  // moves to column 1 of the next row; on row 25 it scrolls the grid up one row. A character
  // written past column 80 continues on the next row: after the 80th cell of a row the cursor
  // stands at column 81 until the next character (so a full row 25 does not scroll by itself).
  void write(std::string_view text);
  void newLine();

  std::uint8_t charAt(int row, int column) const;
  const Cell& cell(int row, int column) const;
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }
  bool cursorVisible() const { return cursorVisible_; }
  int foreground() const { return foreground_; }  // 0-31
  int background() const { return background_; }

  // The characters of a row as bytes (80 of them), for tests and diagnostics.
  std::string rowText(int row) const;
  // Counts every change to the grid or the cursor, so a console can skip redrawing. Writing what
  // a cell already holds, or placing the cursor where it stands, is no change.
  std::uint64_t revision() const { return revision_; }
  // The revision at which a cell of the row (1 to 25) last changed.
  std::uint64_t rowRevision(int row) const { return rowRevision_[rowIndex(row)]; }
  // The 80 cells of a row (1 to 25; outside that, the nearest row), for a console to compare.
  const std::array<Cell, kScreenColumns>& rowCells(int row) const { return cells_[rowIndex(row)]; }

 private:
  static std::size_t rowIndex(int row) {
    return static_cast<std::size_t>(row < 1 ? 0 : (row > kScreenRows ? kScreenRows - 1 : row - 1));
  }
  void put(std::uint8_t ch);
  void scrollUp();
  void rowChanged(std::size_t index) { rowRevision_[index] = ++revision_; }
  void cursorTo(int row, int column);
  Cell blankCell() const;

  std::array<std::array<Cell, kScreenColumns>, kScreenRows> cells_{};
  int row_ = 1;
  int column_ = 1;
  bool cursorVisible_ = true;
  int foreground_ = 7;
  int background_ = 0;
  std::uint64_t revision_ = 0;
  std::array<std::uint64_t, kScreenRows> rowRevision_{};
};

}  // namespace planka
