/*
 * Puts a Screen of 25 rows by 80 columns, both counted from 1, through writes, cursor moves,
 * colour changes, clears and scrolling, and reads the result back from cells, row texts and the
 * cursor. The revision counters, one for the screen and one for each row, are compared before and
 * after a step, since only a difference has meaning. The last two tests turn to ScriptedConsole,
 * where keys are queued first and then taken by readLine or waitKey.
 */
#include "common/platform/screen.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "common/platform/line_input.h"
#include "common/platform/scripted_console.h"

namespace planka {
namespace {

TEST(Screen, WritesAdvanceTheCursorAndKeepTheirColours) {
  Screen s;
  s.setColours(14, 1);
  s.locate(3, 78);
  s.write("ABCD");  // runs past column 80 onto the next row
  EXPECT_EQ(s.charAt(3, 78), 'A');
  EXPECT_EQ(s.charAt(3, 80), 'C');
  EXPECT_EQ(s.charAt(4, 1), 'D');
  // A, B and C fill columns 78 to 80 of row 3 and D takes row 4, column 1, which leaves the cursor
  // one further on, at column 2.
  EXPECT_EQ(s.cursorRow(), 4);
  EXPECT_EQ(s.cursorColumn(), 2);
  EXPECT_EQ(s.cell(3, 79).foreground, 14);
  EXPECT_EQ(s.cell(3, 79).background, 1);
  EXPECT_FALSE(s.cell(3, 79).blink);
}

TEST(Screen, BlinkingForegroundIsColourPlusSixteen) {
  Screen s;
  // Colour 20 is split when it is stored: the cell keeps foreground 4 and a separate blink flag.
  s.setColours(16 + 4, 2);
  s.write("x");
  EXPECT_EQ(s.cell(1, 1).foreground, 4);
  EXPECT_TRUE(s.cell(1, 1).blink);
  EXPECT_EQ(s.cell(1, 1).background, 2);
}

TEST(Screen, ClearFillsWithTheCurrentBackgroundAndHomesTheCursor) {
  Screen s;
  s.write("hello");
  s.setColours(7, 3);
  s.clear();
  EXPECT_EQ(s.charAt(1, 1), ' ');
  // Nothing was ever written to this corner, so background 3 can only come from the clear, which
  // fills the whole grid and not just the cells in use.
  EXPECT_EQ(s.cell(25, 80).background, 3);
  EXPECT_EQ(s.cursorRow(), 1);
  EXPECT_EQ(s.cursorColumn(), 1);
}

TEST(Screen, LineEndOnTheLastRowScrollsUp) {
  Screen s;
  s.locate(2, 1);
  s.write("second");
  s.locate(25, 1);
  // The line end on row 25 moves everything up by one: "second" goes from row 2 to row 1, "last"
  // from 25 to 24, and "new" starts on the emptied row 25.
  s.write("last\r\nnew");
  EXPECT_EQ(s.rowText(1).substr(0, 6), "second");
  EXPECT_EQ(s.rowText(24).substr(0, 4), "last");
  EXPECT_EQ(s.rowText(25).substr(0, 3), "new");
}

TEST(Screen, SeventyNineBlanksOnRowTwentyFiveDoNotScroll) {
  Screen s;
  s.locate(1, 1);
  s.write("top");
  s.locate(25, 1);
  // The last blank fills column 79 and the cursor stops on column 80 of the same row, so row 1
  // keeps its text.
  s.write(std::string(79, ' '));
  EXPECT_EQ(s.rowText(1).substr(0, 3), "top");
  EXPECT_EQ(s.cursorColumn(), 80);
}

// What a field reads back from its cells is exactly what was written there, code page 437
// characters above 127 included (the phase sign, the degree sign, the arrows).
TEST(Screen, EveryCharacterReadsBackFromItsCell) {
  Screen s;
  std::string written;
  for (int code = 1; code < 256; ++code) {
    // Carriage return and line feed are left out because write acts on them as a line end. The
    // other 253 codes fill rows 2 to 4 and the first 13 columns of row 5.
    if (code != '\r' && code != '\n') written.push_back(static_cast<char>(code));
  }
  s.locate(2, 1);
  s.write(written);
  std::string readBack;
  for (std::size_t i = 0; i < written.size(); ++i) {
    readBack.push_back(
        static_cast<char>(s.charAt(2 + static_cast<int>(i) / 80, 1 + static_cast<int>(i) % 80)));
  }
  EXPECT_EQ(readBack, written);
}

// Consoles skip a redraw when nothing changed; showing or hiding the cursor is a change.
TEST(Screen, ShowingOrHidingTheCursorIsAChangeToShow) {
  Screen s;
  const auto before = s.revision();
  s.setCursorVisible(false);
  EXPECT_NE(s.revision(), before);
  const auto hidden = s.revision();
  // Hiding a cursor that is already hidden must leave the revision alone, or consoles would redraw
  // for nothing.
  s.setCursorVisible(false);
  EXPECT_EQ(s.revision(), hidden);
  s.setCursorVisible(true);
  EXPECT_NE(s.revision(), hidden);
}

// A console pushes only the rows whose revision moved, and nothing when the screen's revision
// stands: each case says which rows a step marks changed, and whether the screen changed at all.
TEST(Screen, OnlyRealChangesMarkTheScreenAndTheirRows) {
  struct Case {
    const char* what;
    void (*step)(Screen&);
    // In ascending order, as the loop below collects the rows from 1 to 25.
    std::vector<int> changedRows;
    bool screenChanged;
  };
  // Each step starts with a lone X at row 3, column 5 and the cursor on it. Writing the same X
  // again leaves row 3 unmarked, but the cursor moves to column 6, so the screen still counts as
  // changed.
  const Case cases[] = {
      {"the cursor placed where it stands", [](Screen& s) { s.locate(3, 5); }, {}, false},
      {"the cursor placed and hidden as it is", [](Screen& s) { s.locate(3, 5, true); }, {}, false},
      {"the cursor moved", [](Screen& s) { s.locate(4, 5); }, {}, true},
      {"nothing written", [](Screen& s) { s.write(""); }, {}, false},
      {"a cell written as it stands", [](Screen& s) { s.write("X"); }, {}, true},
      {"a cell written anew, cursor back",
       [](Screen& s) {
         s.write("Y");
         s.locate(3, 5);
       },
       {3},
       true},
      {"a cell in new colours",
       [](Screen& s) {
         // The character stays X; the new colours alone are enough to mark the row.
         s.setColours(0, 7);
         s.write("X");
       },
       {3},
       true},
      {"text over a row end",
       [](Screen& s) {
         s.locate(3, 79);
         s.write("ABC");
       },
       {3, 4},
       true},
      {"a clear, then a clear of the clear screen",
       [](Screen& s) {
         // Only row 3 holds text, so it is the only row a clear alters; rows already blank in the
         // same colours keep their revision.
         s.clear();
         s.clear();
       },
       {3},
       true},
      {"a line end on row 25 scrolls every row",
       [](Screen& s) {
         s.locate(25, 1);
         // A scroll marks blank rows too, even where they look the same afterwards.
         s.newLine();
       },
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen s;
    s.locate(3, 5);
    s.write("X");
    s.locate(3, 5);
    // Indexed by row number, so element 0 stays unused.
    std::array<std::uint64_t, kScreenRows + 1> rowsBefore{};
    for (int row = 1; row <= kScreenRows; ++row) rowsBefore[row] = s.rowRevision(row);
    const auto before = s.revision();
    c.step(s);
    std::vector<int> changed;
    for (int row = 1; row <= kScreenRows; ++row) {
      if (s.rowRevision(row) != rowsBefore[row]) changed.push_back(row);
    }
    EXPECT_EQ(changed, c.changedRows);
    EXPECT_EQ(s.revision() != before, c.screenChanged);
  }
}

TEST(Screen, PositionsOutsideTheGridAreClipped) {
  Screen s;
  s.locate(0, 0);
  EXPECT_EQ(s.cursorRow(), 1);
  EXPECT_EQ(s.cursorColumn(), 1);
  s.locate(99, 99);
  EXPECT_EQ(s.cursorRow(), 25);
  EXPECT_EQ(s.cursorColumn(), 80);
  // A read outside the grid gives a blank, while locate moves to the nearest edge.
  EXPECT_EQ(s.charAt(0, 5), ' ');
  EXPECT_EQ(s.charAt(26, 81), ' ');
  // Foregrounds stop at 31, which is 15 plus the 16 for blinking; a negative background becomes 0.
  s.setColours(99, -4);
  EXPECT_EQ(s.foreground(), 31);
  EXPECT_EQ(s.background(), 0);
}

TEST(LineInput, EchoesEditsWithBackspaceAndEndsWithEnter) {
  ScriptedConsole console;
  // Backspace takes back the X and F1 adds nothing, so P, X, Backspace, d and F1 leave "Pd".
  console.type("PX").pressCharacter(ch::Backspace).type("d").pressExtended(scan::F1);
  console.pressCharacter(ch::Enter);
  console.screen().locate(10, 10);
  const std::string text = readLine(console, "ASK? ");
  EXPECT_EQ(text, "Pd");
  // The prompt takes columns 10 to 14 and "Pd" columns 15 and 16; the blank in column 17 shows
  // that F1 echoed nothing.
  EXPECT_EQ(console.screen().rowText(10).substr(9, 8), "ASK? Pd ");
  EXPECT_EQ(console.screen().cursorRow(), 11);
  EXPECT_EQ(console.screen().cursorColumn(), 1);
}

TEST(ScriptedConsole, ThrowsWhenTheScriptIsUsedUp) {
  ScriptedConsole console;
  console.type("a");
  console.discardTypeAhead();  // counted; the scripted key is a later press and stays
  EXPECT_EQ(console.discards(), 1);
  EXPECT_EQ(console.waitKey(), Key::character('a'));
  // An empty script throws instead of waiting, so a test that asks for one key too many ends
  // rather than hangs.
  EXPECT_THROW(console.waitKey(), ScriptExhausted);
}

}  // namespace
}  // namespace planka
