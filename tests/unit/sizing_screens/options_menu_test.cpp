// The sized genset options menu: its layout, the one-digit selection and the keys it refuses.

#include "sizing/screens/options_menu.h"

#include <gtest/gtest.h>

#include <map>

#include "sizing_screens/sizing_program_test_support.h"

namespace planka {
namespace {

using testing::CellColours;
using testing::coloursAt;
using testing::fullRow;
using testing::kHighlighted;
using testing::kNormal;
using testing::kReversed;
using testing::rowOf;
using testing::runHasColours;

// Runs the sized genset options menu against scripted keys and checks what it drew. The keys are
// all queued before the menu starts, and the hook set in the constructor stores a copy of the
// screen as each key is taken. A snapshot therefore shows the effect of the keys before its index,
// not of that key itself: index 0 is the menu as first drawn. Each script ends with choice 3 and
// Enter, which makes the menu return.
class OptionsMenuTest : public ::testing::Test, protected testing::SizingFixture {
 protected:
  OptionsMenuTest() {
    // Options are numbered from 1, so entry 1 is the one filled in; the viewer test needs it when
    // it enters option number 1.
    program.options.optionCount = 1;
    program.options.options[1].modelRow = 1;
    console.onKey([this](std::size_t index) { atKey[index] = console.screen(); });
  }

  // The selection cell as it stood when key `index` was taken.
  std::uint8_t selectionCellAt(std::size_t index) { return atKey.at(index).charAt(17, 41); }

  std::map<std::size_t, Screen> atKey;
};

TEST_F(OptionsMenuTest, MenuLayoutAndColours) {
  console.type("3").pressCharacter(ch::Enter);
  runOptionsMenu(program);
  const Screen& s = atKey.at(0);
  std::map<int, std::string> expected = {
      {1, rowOf({{16, " G E N E R A T O R   S I Z I N G   S O F T W A R E"}})},
      {3, rowOf({{28, "SIZED GENSET OPTIONS MENU"}})},
      {8, rowOf({{22, "1. VIEW GENSET OPTIONS"}})},
      {11, rowOf({{22, "2. PRINT SPECIFICATIONS"}})},
      {14, rowOf({{22, "3. RETURN TO CONFIGURATION SCREEN"}})},
      {17, rowOf({{22, "ENTER SELECTION:"}})},
  };
  // Every row is compared, so stray text on a row that should be blank fails too. The count check
  // comes first because indexing the map would add an empty entry.
  for (int r = 1; r <= kScreenRows; ++r) {
    EXPECT_EQ(s.rowText(r), expected.count(r) ? expected[r] : fullRow("")) << "row " << r;
  }
  EXPECT_TRUE(runHasColours(s, 1, 16, 50, kHighlighted));
  EXPECT_TRUE(runHasColours(s, 3, 28, 25, kHighlighted));
  EXPECT_TRUE(runHasColours(s, 8, 1, 80, kNormal));
  EXPECT_TRUE(runHasColours(s, 17, 1, 80, kNormal));
  EXPECT_EQ(s.cursorRow(), 17);
  // The prompt takes columns 22 to 37, and the digit goes to column 41 after three blanks.
  EXPECT_EQ(s.cursorColumn(), 41);
  EXPECT_TRUE(s.cursorVisible());
}

TEST_F(OptionsMenuTest, ALaterDigitReplacesTheFirstAndEnterTakesIt) {
  console.type("23").pressCharacter(ch::Enter);
  runOptionsMenu(program);  // returns: 3 was selected, not 2
  // Key 1 is the 3, so its snapshot still holds the 2 typed as key 0.
  EXPECT_EQ(selectionCellAt(1), '2');
  EXPECT_EQ(console.screen().charAt(17, 41), '3');
  EXPECT_EQ(coloursAt(console.screen(), 17, 41), kReversed);
  EXPECT_EQ(coloursAt(console.screen(), 17, 42), kNormal);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(console.beeps(), 0);
}

TEST_F(OptionsMenuTest, RefusedKeysBeepAndEnterWithoutADigitOrChoiceTwoDrawTheMenuAgain) {
  console.type("x04").pressCharacter(ch::Esc).pressExtended(scan::F1).pressExtended(scan::Home);
  console.pressCharacter(ch::Enter);            // key 6: nothing shown, nothing done
  console.type("2").pressCharacter(ch::Enter);  // keys 7, 8
  console.type("N").pressCharacter(ch::Enter);  // keys 9, 10: the request declined
  console.type("3").pressCharacter(ch::Enter);  // keys 11, 12
  runOptionsMenu(program);
  // Keys 0 to 5 beep once each; the Enter without a digit and the declined request add none.
  EXPECT_EQ(console.beeps(), 6);
  EXPECT_EQ(selectionCellAt(6), ' ');  // no refused key wrote anything
  EXPECT_EQ(atKey.at(7).rowText(3), rowOf({{28, "SIZED GENSET OPTIONS MENU"}}));
  EXPECT_EQ(selectionCellAt(8), '2');
  EXPECT_EQ(selectionCellAt(11), ' ');  // the menu was drawn afresh after choice 2
  EXPECT_EQ(atKey.at(11).rowText(3), rowOf({{28, "SIZED GENSET OPTIONS MENU"}}));
}

TEST_F(OptionsMenuTest, ChoiceOneOpensTheViewerAndEndComesBackToTheMenu) {
  console.type("1").pressCharacter(ch::Enter);  // keys 0, 1
  console.type("1").pressCharacter(ch::Enter);  // keys 2, 3: the option number
  console.pressExtended(scan::End);             // key 4
  console.type("3").pressCharacter(ch::Enter);  // keys 5, 6
  runOptionsMenu(program);
  // Key 2 is taken by the viewer, so its snapshot shows the viewer's heading in place of the
  // menu's.
  EXPECT_EQ(atKey.at(2).rowText(3).substr(0, 12), "O P T I O N:");
  EXPECT_EQ(atKey.at(5).rowText(3), rowOf({{28, "SIZED GENSET OPTIONS MENU"}}));
  EXPECT_EQ(selectionCellAt(5), ' ');
  EXPECT_EQ(console.keysLeft(), 0u);
}

}  // namespace
}  // namespace planka
