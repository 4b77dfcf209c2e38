/*
 * Checks the exact bytes TerminalScreenWriter sends for cells, moves, erasures and cursor changes
 * on a terminal described by xterm's strings. The writer remembers the cursor, colours and
 * attributes it has already set, so an expected string holds just what has to change. take() hands
 * over the bytes gathered since the last call, which lets a test look at one step at a time. Rows
 * and columns count from 0 in the calls and from 1 in the sequences.
 */
#include "common/platform/terminal/terminal_screen_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace planka {
namespace {

// The strings of xterm-256color, as its terminfo entry holds them (padding added to one, as
// older entries have it).
TerminalCapabilities xterm() {
  TerminalCapabilities c;
  // %i adds 1 to both parameters, so row 3, column 9 is sent as "4;10".
  c.cursorAddress = "\x1b[%i%p1%d;%p2%dH$<5>";  // the padding is never sent
  c.columnAddress = "\x1b[%i%p1%dG";
  c.rowAddress = "\x1b[%i%p1%dd";
  c.clearScreen = "\x1b[H\x1b[2J";
  c.clearToLineEnd = "\x1b[K";
  c.clearToScreenEnd = "\x1b[J";
  c.eraseCharacters = "\x1b[%p1%dX";
  c.resetAttributes = "\x1b(B\x1b[m";
  // Three ranges: below 8 the number follows a 3, below 16 the number less 8 follows a 9, and from
  // 16 on the 256-colour form is used. Colour 3 gives 33 and colour 15 gives 97; the background
  // uses 4 and 10 in the same way.
  c.foreground = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
  c.background = "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
  c.bold = "\x1b[1m";
  c.reverse = "\x1b[7m";
  c.blink = "\x1b[5m";
  c.cursorHidden = "\x1b[?25l";
  c.cursorNormal = "\x1b[?12l\x1b[?25h";
  c.wrapOff = "\x1b[?7l";
  c.wrapOn = "\x1b[?7h";
  c.autoWrap = true;
  c.wrapGlitch = true;
  c.eraseInColour = true;
  return c;
}

TerminalStyle colours(int foreground, int background) {
  TerminalStyle s;
  s.foreground = foreground;
  s.background = background;
  return s;
}

// A writer whose terminal state is known: cursor at row 1, column 1, white on black.
TerminalScreenWriter knownWriter(TerminalCapabilities caps = xterm()) {
  TerminalScreenWriter w(std::move(caps));
  // The clear brings the writer to a known state, and take() throws its bytes away; otherwise they
  // would stand at the front of the first string a test compares.
  w.clear(colours(7, 0));
  w.take();
  return w;
}

void putText(TerminalScreenWriter& w, int row, int column, const TerminalStyle& style,
             const std::string& text) {
  // One byte goes to one cell, so this suits ASCII text only.
  for (std::size_t i = 0; i < text.size(); ++i) {
    w.put(row, column + static_cast<int>(i), style, text.substr(i, 1));
  }
}

TEST(TerminalScreenWriter, ARunInOneStyleIsOneMoveOneColourChangeAndItsText) {
  TerminalScreenWriter w = knownWriter();
  putText(w, 3, 9, colours(0, 7), "ABC");
  EXPECT_EQ(w.take(), "\x1b[4;10H\x1b[30m\x1b[47mABC");
  putText(w, 3, 12, colours(0, 7), "D");  // colours in force and the cursor in place
  EXPECT_EQ(w.take(), "D");
}

TEST(TerminalScreenWriter, OnlyTheColourThatChangesIsSent) {
  TerminalScreenWriter w = knownWriter();
  putText(w, 0, 0, colours(15, 0), "T");
  EXPECT_EQ(w.take(), "\x1b[97mT");
  putText(w, 0, 1, colours(15, 4), "U");
  EXPECT_EQ(w.take(), "\x1b[44mU");
}

// The capabilities hold no string that ends bold alone. The full reset also loses the colours, so
// both are sent again although neither differs between the two cells.
TEST(TerminalScreenWriter, AnAttributeGoesOffWithAResetAndTheColoursAgain) {
  TerminalScreenWriter w = knownWriter();
  TerminalStyle bold = colours(3, 0);
  bold.bold = true;
  putText(w, 0, 0, bold, "B");
  EXPECT_EQ(w.take(), "\x1b[1m\x1b[33mB");
  putText(w, 0, 1, colours(3, 0), "n");
  EXPECT_EQ(w.take(), "\x1b(B\x1b[m\x1b[33m\x1b[40mn");
}

// "\x1b[31G" takes five bytes where the full address "\x1b[5;31H" takes seven, and a carriage
// return takes one.
TEST(TerminalScreenWriter, MovesTakeTheShortestForm) {
  struct Case {
    const char* what;
    int fromRow, fromColumn, toRow, toColumn;
    const char* expected;
  };
  const Case cases[] = {
      {"along the row", 4, 2, 4, 30, "\x1b[31G"},
      {"to the start of the row", 4, 12, 4, 0, "\r"},
      {"down the column", 2, 7, 9, 7, "\x1b[10d"},
      {"elsewhere", 2, 7, 20, 60, "\x1b[21;61H"},
      {"nowhere", 6, 6, 6, 6, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TerminalScreenWriter w = knownWriter();
    w.moveTo(c.fromRow, c.fromColumn);
    w.take();
    w.moveTo(c.toRow, c.toColumn);
    EXPECT_EQ(w.take(), c.expected);
  }
}

// After a character in the last column, terminals differ on whether the cursor has wrapped yet.
// The next cell is therefore addressed in full, even though it is the one a wrap would lead to.
TEST(TerminalScreenWriter, AfterTheLastColumnThePlaceIsNotReliedOn) {
  TerminalScreenWriter w = knownWriter();
  putText(w, 5, 79, colours(7, 0), "Z");
  putText(w, 6, 0, colours(7, 0), "a");
  EXPECT_EQ(w.take(), "\x1b[6;80HZ\x1b[7;1Ha");
}

TEST(TerminalScreenWriter, TheLastCellOfATerminalThatScrollsThereIsWrittenWithWrappingOff) {
  TerminalCapabilities caps = xterm();
  // Without this flag the terminal wraps as soon as the last column is filled, and in the bottom
  // row that would scroll the whole screen up by a line.
  caps.wrapGlitch = false;
  TerminalScreenWriter w = knownWriter(caps);
  putText(w, 24, 79, colours(7, 0), "X");
  EXPECT_EQ(w.take(), "\x1b[25;80H\x1b[?7lX\x1b[?7h");

  caps.wrapOff.clear();  // and left alone where wrapping cannot be turned off
  TerminalScreenWriter plain = knownWriter(caps);
  putText(plain, 24, 79, colours(7, 0), "X");
  EXPECT_EQ(plain.take(), "");
}

// The terminal fills erased cells with the background in force, so the colour must go out before
// the erasure. Erasing leaves the cursor where it is: the second call needs no colour and just
// "\r" to reach column 0, and the third changes the row alone.
TEST(TerminalScreenWriter, ClearsAndErasuresTakeTheColourFirst) {
  TerminalScreenWriter w = knownWriter();
  w.clearToLineEnd(2, 5, colours(7, 4));
  EXPECT_EQ(w.take(), "\x1b[3;6H\x1b[44m\x1b[K");
  w.eraseCharacters(2, 0, 12, colours(7, 4));
  EXPECT_EQ(w.take(), "\r\x1b[12X");
  w.clearToScreenEnd(10, 0, colours(7, 0));
  EXPECT_EQ(w.take(), "\x1b[11d\x1b[40m\x1b[J");
}

TEST(TerminalScreenWriter, TheCursorIsShownOrHiddenOnlyWhenThatChanges) {
  TerminalScreenWriter w = knownWriter();
  w.showCursor(false);
  w.showCursor(false);
  EXPECT_EQ(w.take(), "\x1b[?25l");
  w.showCursor(true);
  EXPECT_EQ(w.take(), "\x1b[?12l\x1b[?25h");
}

TEST(TerminalScreenWriter, GivingBackResetsTheAttributesAndShowsTheCursor) {
  TerminalScreenWriter w = knownWriter();
  w.showCursor(false);
  putText(w, 0, 0, colours(0, 7), "R");
  w.take();
  w.giveBack();
  EXPECT_EQ(w.take(), "\x1b(B\x1b[m\x1b[?12l\x1b[?25h");
  // Afterwards nothing is taken for granted: the next cell is placed and coloured in full.
  putText(w, 0, 1, colours(0, 7), "S");
  // The full address is sent although the cell lies directly after the "R" written earlier.
  EXPECT_EQ(w.take(), "\x1b[1;2H\x1b(B\x1b[m\x1b[30m\x1b[47mS");
}

TEST(TerminalScreenWriter, MonochromeSendsNoColours) {
  TerminalScreenWriter w = knownWriter();
  w.useColours(false);
  TerminalStyle reversed = colours(7, 0);
  reversed.reverse = true;
  putText(w, 0, 0, reversed, "M");
  EXPECT_EQ(w.take(), "\x1b[7mM");
}

}  // namespace
}  // namespace planka
