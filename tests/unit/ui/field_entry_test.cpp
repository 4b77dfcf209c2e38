// The field entry routine through the scripted console: what is typed shows on the screen, and
// what the screen shows is what the routine reads back.

#include "common/ui/field_entry.h"

#include <gtest/gtest.h>

#include "common/platform/scripted_console.h"
#include "ui/ui_test_support.h"

namespace planka {
namespace {

using testing::CellColours;
using testing::coloursAt;
using testing::fullRow;

constexpr int kRow = 5;
constexpr int kColumn = 10;

class FieldEntryTest : public ::testing::Test {
 protected:
  // A numeric field of `width` characters at row 5, column 10, painted in REVERSED blanks as
  // the callers do.
  void numericField(int width, std::string mask) {
    field.row = kRow;
    field.column = kColumn;
    field.lastOffset = width - 1;
    field.kind = "N";
    field.mask = std::move(mask);
    paint(width);
  }
  void textField(int width) {
    numericField(width, "");
    field.kind = "A";
  }
  void paint(int width) {
    selectRole(console.screen(), colours, Role::Reversed);
    console.screen().locate(kRow, kColumn);
    console.screen().write(std::string(width, ' '));
  }
  void enter() { enterField(console, colours, errors, field); }
  std::string fieldCells(int width) const {
    return console.screen().rowText(kRow).substr(kColumn - 1, width);
  }

  ScriptedConsole console;
  ColourScheme colours = testing::distinctScheme();
  ErrorHandler errors{console, colours, planka01Identity(), "", ""};
  FieldEntry field;
};

TEST_F(FieldEntryTest, TypedNumberIsReadBackAndWrittenThroughTheMaskOneColumnLeft) {
  numericField(3, "####");
  console.type("42").pressCharacter(ch::Enter);
  enter();
  EXPECT_EQ(field.value, 42.0f);
  EXPECT_EQ(field.text, "42");
  EXPECT_EQ(field.endingKey, 0);
  EXPECT_EQ(console.screen().rowText(kRow).substr(kColumn - 2, 4), "  42");
  EXPECT_EQ(coloursAt(console.screen(), kRow, kColumn - 1), (CellColours{3, 4}));
  // The cursor goes to the start of the next row, and NORMAL is in force again.
  EXPECT_EQ(console.screen().cursorRow(), kRow + 1);
  EXPECT_EQ(console.screen().cursorColumn(), 1);
  EXPECT_EQ(console.screen().foreground(), 2);
  EXPECT_EQ(console.beeps(), 0);
}

TEST_F(FieldEntryTest, TypingIntoTheLastPositionDoesNotEndTheEntryButOverwritesIt) {
  numericField(3, "####");
  console.type("1234").pressCharacter(ch::Enter);
  enter();
  EXPECT_EQ(field.text, "124");
  EXPECT_EQ(field.value, 124.0f);
  EXPECT_EQ(console.keysLeft(), 0u);
}

TEST_F(FieldEntryTest, EnterOnAnUntouchedNumericFieldGivesZero) {
  numericField(2, "###");
  field.value = 5;
  console.pressCharacter(ch::Enter);
  enter();
  EXPECT_EQ(field.text, "");
  EXPECT_EQ(field.value, 0.0f);
}

TEST_F(FieldEntryTest, ReadBackStopsBeforeTheCursor) {
  numericField(4, "#####");
  console.type("12").pressExtended(scan::Left).pressCharacter(ch::Enter);
  enter();
  EXPECT_EQ(field.value, 1.0f);
}

TEST_F(FieldEntryTest, SlashIsAcceptedOnTheScreenAndStopsTheValue) {
  numericField(3, "");
  console.type("1/2").pressCharacter(ch::Enter);
  enter();
  EXPECT_EQ(fieldCells(3), "1/2");
  EXPECT_EQ(field.value, 1.0f);
}

TEST_F(FieldEntryTest, BlanksBetweenDigitsAreSkipped) {
  numericField(3, "");
  console.type("1").pressExtended(scan::Right).type("2").pressCharacter(ch::Enter);
  enter();
  EXPECT_EQ(field.text, "1 2");
  EXPECT_EQ(field.value, 12.0f);
}

TEST_F(FieldEntryTest, NumericFieldRefusesLettersSignsAndControlCharactersWithABeep) {
  numericField(3, "");
  console.type("a-+ 7").pressCharacter(ch::Esc).pressCharacter(ch::Backspace);
  console.pressCharacter(ch::Enter);
  enter();
  EXPECT_EQ(console.beeps(), 6);
  EXPECT_EQ(fieldCells(3), "7  ");
  EXPECT_EQ(field.value, 7.0f);
}

TEST_F(FieldEntryTest, TextFieldReturnsTheWholeWidthWithTrailingBlanks) {
  textField(6);
  selectRole(console.screen(), colours, Role::Highlighted);  // whatever the caller left selected
  field.value = 3;
  console.type("Ab-1").pressCharacter(ch::Enter);
  enter();
  EXPECT_EQ(field.text, "Ab-1  ");
  EXPECT_EQ(field.value, 3.0f);  // text entries leave the value alone
  EXPECT_EQ(console.beeps(), 0);
  // Typed in the colours of the field being typed; nothing is written back after a text entry.
  EXPECT_TRUE(testing::runHasColours(console.screen(), kRow, kColumn, 4, {3, 4}));
  EXPECT_EQ(console.screen().cursorRow(), kRow);
  EXPECT_EQ(console.screen().cursorColumn(), kColumn + 4);
}

TEST_F(FieldEntryTest, TextFieldRefusesControlCharactersOnly) {
  textField(3);
  console.pressCharacter(ch::Esc).pressCharacter(ch::Backspace).pressCharacter(9);
  console.pressCharacter(130).pressCharacter(ch::Enter);  // a code page 437 letter is text
  enter();
  EXPECT_EQ(console.beeps(), 3);
  EXPECT_EQ(field.text, "\x82  ");
}

TEST_F(FieldEntryTest, EndingKeysEndAtOnceWithoutReadingBack) {
  for (std::uint8_t key : {scan::Up, scan::PgUp, scan::PgDn, scan::Down, scan::End, scan::Del}) {
    SCOPED_TRACE(int{key});
    console = ScriptedConsole();
    numericField(3, "####");
    field.value = 42;
    field.text = "42";
    field.rangeCheck = true;
    field.minimum = 100;
    field.maximum = 200;
    console.type("9").pressExtended(key);
    enter();
    EXPECT_EQ(field.endingKey, key);
    EXPECT_EQ(field.value, 42.0f);
    EXPECT_EQ(field.text, "42");
    EXPECT_EQ(fieldCells(3), "9  ");  // nothing written back
    EXPECT_FALSE(field.rangeCheck);
    EXPECT_EQ(console.beeps(), 0);
  }
}

TEST_F(FieldEntryTest, OtherExtendedKeysDoNothingSilently) {
  numericField(2, "");
  for (std::uint8_t key : {scan::Home, scan::Ins, scan::F1, scan::F10, scan::AltP}) {
    console.pressExtended(key);
  }
  console.type("5").pressCharacter(ch::Enter);
  enter();
  EXPECT_EQ(console.beeps(), 0);
  EXPECT_EQ(fieldCells(2), "5 ");
  EXPECT_EQ(field.value, 5.0f);
}

TEST_F(FieldEntryTest, CursorStopsAtTheEdgesOfTheFieldWithABeep) {
  numericField(2, "");
  std::vector<int> cursorColumns;
  console.onKey([&](std::size_t) { cursorColumns.push_back(console.screen().cursorColumn()); });
  console.pressExtended(scan::Left)
      .pressExtended(scan::Right)
      .pressExtended(scan::Right)
      .type("8")
      .pressCharacter(ch::Enter);
  enter();
  EXPECT_EQ(console.beeps(), 2);
  EXPECT_EQ(cursorColumns, (std::vector<int>{10, 10, 11, 11, 11}));
  EXPECT_EQ(fieldCells(2), " 8");
  EXPECT_EQ(field.value, 8.0f);  // the last position was typed: it is read back
}

TEST_F(FieldEntryTest, OutOfRangeValueShowsTheRangeMessageAndTheFieldIsEnteredAgain) {
  numericField(2, "###");
  field.rangeCheck = true;
  field.minimum = 1;
  field.maximum = 9;
  std::string messageRow;
  std::vector<int> cursorColumns;
  console.onKey([&](std::size_t index) {
    if (index == 3) messageRow = console.screen().rowText(25);
    cursorColumns.push_back(console.screen().cursorColumn());
  });
  console.type("12").pressCharacter(ch::Enter);  // 12 is out of range
  console.pressCharacter(' ');                    // the key for the message
  console.pressExtended(scan::Up);  // an ending key does not get out of the re-entry
  console.type("5").pressCharacter(ch::Enter);
  enter();
  EXPECT_EQ(messageRow, fullRow("Input range error :: Range is  1  to  9 "));
  EXPECT_EQ(console.screen().rowText(25), std::string(80, ' '));
  EXPECT_EQ(field.value, 5.0f);
  EXPECT_EQ(field.endingKey, 0);
  EXPECT_FALSE(field.rangeCheck);
  EXPECT_EQ(console.beeps(), 2);  // the field's beep and the message's
  // Each new entry starts at the first position of the field.
  EXPECT_EQ(cursorColumns[4], kColumn);
  EXPECT_EQ(cursorColumns[5], kColumn);
}

TEST_F(FieldEntryTest, EnterOnAnUntouchedFieldIsARangeErrorWhenZeroIsOutside) {
  numericField(2, "###");
  field.rangeCheck = true;
  field.minimum = 1;
  field.maximum = 16;
  std::string messageRow;
  console.onKey([&](std::size_t index) {
    if (index == 1) messageRow = console.screen().rowText(25);
  });
  console.pressCharacter(ch::Enter).pressCharacter(' ').type("16").pressCharacter(ch::Enter);
  enter();
  EXPECT_EQ(messageRow, fullRow("Input range error :: Range is  1  to  16 "));
  EXPECT_EQ(field.value, 16.0f);
}

}  // namespace
}  // namespace planka
