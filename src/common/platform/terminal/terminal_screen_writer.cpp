/*
 * Builds up terminal bytes in one string while keeping a model of the cursor place, style and
 * cursor visibility that those bytes lead to. Drawing and clearing calls normally pass through
 * moveTo and setStyle, which compare the request with the model, append the difference and update
 * the model. Nothing is written to the terminal here: take hands the bytes to the caller. The
 * model is only as good as its last news, so forget has to follow any output from elsewhere, or
 * needed bytes are left out.
 */
#include "common/platform/terminal/terminal_screen_writer.h"

#include <optional>
#include <utility>

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace planka {
namespace {

// A capability without its padding ("$<5>"): delays for terminals of serial lines, which a
// terminal program has no use for (curses leaves them out at any speed a pty reports, too).
std::string withoutPadding(const char* text) {
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      // An unterminated "$<" is kept as ordinary text: "ab$<5>c" gives "abc", but "ab$<5" stays as
      // it is.
      const char* end = p + 2;
      while (*end != '\0' && *end != '>') ++end;
      if (*end == '>') {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

std::string stringCapability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr answers null for a capability the terminal lacks and -1 for a name that is no string
  // capability; both become the empty text.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return withoutPadding(value);
}

// tigetflag gives -1 for a name that is no flag, so a plain test for non-zero would take that as
// present.
bool flagCapability(const char* name) { return tigetflag(name) > 0; }

// A parameterised capability with its numbers filled in; empty when the terminal lacks it.
std::string withParameters(const std::string& capability, int first, int second = 0) {
  if (capability.empty()) return {};
  // The result lies in a buffer that curses reuses, so it is copied out before the next call.
  const char* text = tiparm(capability.c_str(), first, second);
  return text == nullptr ? std::string() : withoutPadding(text);
}

}  // namespace

TerminalCapabilities TerminalCapabilities::ofLoadedTerminal() {
  TerminalCapabilities c;
  c.cursorAddress = stringCapability("cup");
  c.columnAddress = stringCapability("hpa");
  c.rowAddress = stringCapability("vpa");
  c.clearScreen = stringCapability("clear");
  c.clearToLineEnd = stringCapability("el");
  c.clearToScreenEnd = stringCapability("ed");
  c.eraseCharacters = stringCapability("ech");
  c.resetAttributes = stringCapability("sgr0");
  c.foreground = stringCapability("setaf");
  c.background = stringCapability("setab");
  c.bold = stringCapability("bold");
  c.reverse = stringCapability("rev");
  c.blink = stringCapability("blink");
  c.cursorHidden = stringCapability("civis");
  c.cursorNormal = stringCapability("cnorm");
  c.wrapOff = stringCapability("rmam");
  c.wrapOn = stringCapability("smam");
  c.autoWrap = flagCapability("am");
  c.wrapGlitch = flagCapability("xenl");
  c.eraseInColour = flagCapability("bce");
  return c;
}

void TerminalScreenWriter::forget(bool cursorShown) {
  // -1 equals no row or column of the grid, so the next move to a cell is sent in full.
  row_ = -1;
  column_ = -1;
  styleKnown_ = false;
  cursorShown_ = cursorShown ? 1 : -1;
}

namespace {

const std::string& filledIn(std::optional<std::string>& slot, const std::string& capability,
                            int first, int second = 0) {
  // An engaged but empty slot means the terminal lacks the capability, so it is not tried again.
  if (!slot) slot = withParameters(capability, first, second);
  return *slot;
}

}  // namespace

// The three below take only cells of the grid (moveTo sees to that).
const std::string& TerminalScreenWriter::cursorAddress(int row, int column) {
  return filledIn(cursorAddresses_[static_cast<std::size_t>(row * kScreenColumns + column)],
                  caps_.cursorAddress, row, column);
}

const std::string& TerminalScreenWriter::columnAddress(int column) {
  return filledIn(columnAddresses_[static_cast<std::size_t>(column)], caps_.columnAddress, column);
}

const std::string& TerminalScreenWriter::rowAddress(int row) {
  return filledIn(rowAddresses_[static_cast<std::size_t>(row)], caps_.rowAddress, row);
}

const std::string& TerminalScreenWriter::colour(bool foreground, int number) {
  // Foregrounds take slots 0-255 and backgrounds 256-511: background 4 is slot 260. The mask keeps
  // any number inside its half.
  const int index = (foreground ? 0 : 256) + (number & 255);
  return filledIn(colourSettings_[static_cast<std::size_t>(index)],
                  foreground ? caps_.foreground : caps_.background, number & 255);
}

void TerminalScreenWriter::moveTo(int row, int column) {
  if (row == row_ && column == column_) return;
  const int fromRow = row_;
  const int fromColumn = column_;
  row_ = row;
  column_ = column;
  // Outside the grid the tables of filled-in moves would be indexed out of bounds.
  if (row < 0 || row >= kScreenRows || column < 0 || column >= kScreenColumns) {
    out_ += withParameters(caps_.cursorAddress, row, column);  // no cell of the grid
    return;
  }
  // The view points into a cached slot or a literal, both of which outlive it. The shorter forms
  // compete only when the row or the column stays the same: from row 3, column 40 to row 3, column
  // 0, a one-byte "\r" wins.
  std::string_view best = cursorAddress(row, column);
  const auto consider = [&best](std::string_view candidate) {
    if (!candidate.empty() && (best.empty() || candidate.size() < best.size())) best = candidate;
  };
  if (row == fromRow) {
    if (column == 0) consider("\r");
    consider(columnAddress(column));
  }
  if (column == fromColumn) consider(rowAddress(row));
  out_ += best;
}

void TerminalScreenWriter::setStyle(const TerminalStyle& style) {
  if (styleKnown_ && style == style_) return;
  // An attribute goes off only with all of them, the colours included.
  const bool reset = !styleKnown_ || (style_.bold && !style.bold) ||
                     (style_.reverse && !style.reverse) || (style_.blink && !style.blink);
  bool coloursKnown = styleKnown_;
  TerminalStyle now = style_;
  if (reset) {
    out_ += caps_.resetAttributes;
    now = TerminalStyle{};
    // A reset brings back the terminal's own default colours, which need not be the 7 on 0 of a
    // default TerminalStyle, so both are sent even when they look equal.
    coloursKnown = false;
  }
  if (style.bold && !now.bold) out_ += caps_.bold;
  if (style.reverse && !now.reverse) out_ += caps_.reverse;
  if (style.blink && !now.blink) out_ += caps_.blink;
  if (colours_) {
    if (!coloursKnown || style.foreground != now.foreground) {
      out_ += colour(true, style.foreground);
    }
    if (!coloursKnown || style.background != now.background) {
      out_ += colour(false, style.background);
    }
  }
  style_ = style;
  styleKnown_ = true;
}

void TerminalScreenWriter::put(int row, int column, const TerminalStyle& style,
                               std::string_view glyph) {
  // Measured against the size from setSize, not the grid: on a larger terminal the grid's last
  // cell is drawn like any other.
  const bool lastCell = row == rows_ - 1 && column == columns_ - 1;
  if (lastCell && caps_.autoWrap && !caps_.wrapGlitch) {
    // This terminal scrolls as soon as its last cell is written, unless wrapping is off.
    if (caps_.wrapOff.empty() || caps_.wrapOn.empty()) return;
    moveTo(row, column);
    setStyle(style);
    out_ += caps_.wrapOff;
    out_ += glyph;
    out_ += caps_.wrapOn;
    row_ = column_ = -1;
    return;
  }
  moveTo(row, column);
  setStyle(style);
  out_ += glyph;
  if (++column_ >= columns_) row_ = column_ = -1;  // wrapped, or waiting to: not to be relied on
}

void TerminalScreenWriter::clear(const TerminalStyle& style) {
  // The style comes first because a terminal that clears in colour fills with the background in
  // force at that moment.
  setStyle(style);
  out_ += caps_.clearScreen;
  // The clear capability also homes the cursor, so no move is sent.
  row_ = 0;
  column_ = 0;
}

void TerminalScreenWriter::clearToLineEnd(int row, int column, const TerminalStyle& style) {
  moveTo(row, column);
  setStyle(style);
  // The cursor does not move, so the place recorded by moveTo still holds.
  out_ += caps_.clearToLineEnd;
}

void TerminalScreenWriter::clearToScreenEnd(int row, int column, const TerminalStyle& style) {
  moveTo(row, column);
  setStyle(style);
  out_ += caps_.clearToScreenEnd;
}

void TerminalScreenWriter::eraseCharacters(int row, int column, int count,
                                           const TerminalStyle& style) {
  moveTo(row, column);
  setStyle(style);
  out_ += withParameters(caps_.eraseCharacters, count);  // seldom: not kept
}

void TerminalScreenWriter::showCursor(bool visible) {
  const int wanted = visible ? 1 : 0;
  if (cursorShown_ == wanted) return;
  out_ += visible ? caps_.cursorNormal : caps_.cursorHidden;
  cursorShown_ = wanted;
}

void TerminalScreenWriter::giveBack() {
  out_ += caps_.resetAttributes;
  // This has to come before forget(true), which marks the cursor as shown and would make the call
  // send nothing.
  showCursor(true);
  forget(true);
}

// The model is not rolled back, so bytes taken but never sent would leave it out of step with the
// terminal.
std::string TerminalScreenWriter::take() { return std::exchange(out_, {}); }

}  // namespace planka
