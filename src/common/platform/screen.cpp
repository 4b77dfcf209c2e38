/*
 * Turns text into changes of a cell grid, a cursor and the current colours. Text goes through
 * write, which sends line ends to newLine and other bytes to put; put wraps through newLine, and
 * newLine scrolls on the last row. Changes to cells and cursor pass through rowChanged and
 * cursorTo, which advance one shared revision count, so a cell must not be altered without
 * rowChanged.
 */
#include "common/platform/screen.h"

#include <algorithm>

namespace planka {

namespace {
Cell kOutside{};  // what a read outside the grid sees: a blank
}

Screen::Screen() { clear(); }

Cell Screen::blankCell() const {
  Cell c;
  c.ch = ' ';
  // The low four bits are the colour and 16 is the blink: foreground 20 is stored as colour 4,
  // blinking.
  c.foreground = static_cast<std::uint8_t>(foreground_ & 15);
  c.blink = foreground_ >= 16;
  c.background = static_cast<std::uint8_t>(background_);
  return c;
}

void Screen::clear() {
  const Cell blank = blankCell();
  for (std::size_t r = 0; r < cells_.size(); ++r) {
    auto& row = cells_[r];
    // A row that is blank already keeps its revision, so clearing an empty screen does not make a
    // console redraw it.
    if (std::all_of(row.begin(), row.end(), [&](const Cell& c) { return c == blank; })) continue;
    row.fill(blank);
    rowChanged(r);
  }
  cursorTo(1, 1);
}

void Screen::cursorTo(int row, int column) {
  if (row == row_ && column == column_) return;
  row_ = row;
  column_ = column;
  ++revision_;
}

void Screen::setColours(int foreground, int background) {
  foreground_ = std::clamp(foreground, 0, 31);
  background_ = std::clamp(background, 0, 7);
}

void Screen::locate(int row, int column) {
  // Clamping to 80 means that only put can leave the cursor at column 81.
  cursorTo(std::clamp(row, 1, kScreenRows), std::clamp(column, 1, kScreenColumns));
}

void Screen::locate(int row, int column, bool cursorVisible) {
  locate(row, column);
  setCursorVisible(cursorVisible);
}

void Screen::scrollUp() {
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  cells_.back().fill(blankCell());
  // Every row now holds its neighbour's cells, so all 25 count as changed without being compared.
  for (std::size_t r = 0; r < cells_.size(); ++r) rowChanged(r);
}

void Screen::newLine() {
  if (row_ == kScreenRows) {
    scrollUp();
    cursorTo(row_, 1);
  } else {
    cursorTo(row_ + 1, 1);
  }
}

void Screen::put(std::uint8_t ch) {
  // The wrap held back by the previous character happens here, before the column is used as an
  // index; column 81 would lie outside the row.
  if (column_ > kScreenColumns) newLine();
  const std::size_t r = static_cast<std::size_t>(row_ - 1);
  Cell& c = cells_[r][static_cast<std::size_t>(column_ - 1)];
  Cell written = blankCell();
  written.ch = ch;
  if (c != written) {
    c = written;
    rowChanged(r);
  }
  cursorTo(row_, column_ + 1);
  // After the last cell of a row the cursor stands at column 81 until the next character, so that
  // a full row of 80 characters on row 25 scrolls only when more text follows.
}

void Screen::write(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto ch = static_cast<std::uint8_t>(text[i]);
    if (ch == '\r') {
      // "\r\n" is one line end, and a lone '\r' moves down a row as well.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      newLine();
    } else if (ch == '\n') {
      newLine();
    } else {
      put(ch);
    }
  }
}

std::uint8_t Screen::charAt(int row, int column) const { return cell(row, column).ch; }

const Cell& Screen::cell(int row, int column) const {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) return kOutside;
  return cells_[row - 1][column - 1];
}

std::string Screen::rowText(int row) const {
  std::string text;
  if (row < 1 || row > kScreenRows) return text;
  for (const Cell& c : cells_[row - 1]) text.push_back(static_cast<char>(c.ch));
  return text;
}

}  // namespace planka
