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
  c.foreground = static_cast<std::uint8_t>(foreground_ & 15);
  c.blink = foreground_ >= 16;
  c.background = static_cast<std::uint8_t>(background_);
  return c;
}

void Screen::clear() {
  const Cell blank = blankCell();
  for (auto& row : cells_) row.fill(blank);
  row_ = 1;
  column_ = 1;
  ++revision_;
}

void Screen::setColours(int foreground, int background) {
  foreground_ = std::clamp(foreground, 0, 31);
  background_ = std::clamp(background, 0, 7);
}

void Screen::locate(int row, int column) {
  row_ = std::clamp(row, 1, kScreenRows);
  column_ = std::clamp(column, 1, kScreenColumns);
  ++revision_;
}

void Screen::locate(int row, int column, bool cursorVisible) {
  locate(row, column);
  cursorVisible_ = cursorVisible;
}

void Screen::scrollUp() {
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  cells_.back().fill(blankCell());
}

void Screen::newLine() {
  column_ = 1;
  if (row_ == kScreenRows) {
    scrollUp();
  } else {
    ++row_;
  }
  ++revision_;
}

void Screen::put(std::uint8_t ch) {
  if (column_ > kScreenColumns) newLine();
  Cell& c = cells_[row_ - 1][column_ - 1];
  c = blankCell();
  c.ch = ch;
  ++column_;
  // After the last cell of a row the cursor stands at column 81 until the next character, so that
  // a full row of 80 characters on row 25 scrolls only when more text follows.
}

void Screen::write(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto ch = static_cast<std::uint8_t>(text[i]);
    if (ch == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      newLine();
    } else if (ch == '\n') {
      newLine();
    } else {
      put(ch);
    }
  }
  ++revision_;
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
