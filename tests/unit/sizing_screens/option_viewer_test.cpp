// The option viewer: the whole screen of one option, the option-number prompt and its range,
// keys that end the number field, and one option shown over another without stray text.

#include "sizing/screens/option_viewer.h"

#include <gtest/gtest.h>

#include <map>

#include "sizing_screens/sizing_program_test_support.h"

namespace planka {
namespace {

using testing::coloursAt;
using testing::fullRow;
using testing::kHighlighted;
using testing::kNormal;
using testing::kReversed;
using testing::rowOf;
using testing::runHasColours;

// Exactly 79 characters, the width of the highlighted run checked on row 24.
const std::string kLegend =
    "[ALT]+[P]-> PRINT OPTION    [Home]-> VIEW ANOTHER OPTION    [End]-> END VIEWING";

// Two options chosen to differ in every part of the screen that varies: cooling, way of starting,
// voltage dip line and 85 % note. Text left over from one is therefore visible when the other is
// shown.
class OptionViewerTest : public ::testing::Test, protected testing::SizingFixture {
 protected:
  OptionViewerTest() {
    program.configuration.voltsPhase = 5;
    program.configuration.voltageDip = 4;
    program.configuration.fuel = 1;
    program.configuration.altitudeFt = 1500;
    program.configuration.temperatureF = 95;
    program.models->text.mutableRow(7) = {"F45A", "TG-M045", "277/480"};  // air cooled
    program.models->text.mutableRow(9) = {"F100", "TG-L100", "277/480"};  // liquid cooled
    program.options.optionCount = 2;
    // Started in steps, above 85 %.
    program.options.options[1] = {7, 45, 0.8f, 43.2f, 92.6f, 56.25f, 71.4f, 1, 0, 1};
    // All at once; 84.6 % shows as 85 but is not above 85 %.
    program.options.options[2] = {9, 100, 0.8f, 96, 84.6f, 125, 250, 2, 12.34f, 0};
    // The copy for a key is taken before the key acts, so the result of key n is found at n + 1.
    console.onKey([this](std::size_t index) { atKey[index] = console.screen(); });
  }

  // Uses one key index for each digit and one for Enter, so a one-digit choice takes two. The key
  // numbers in the tests' comments count on this.
  void chooseOption(const char* number) { console.type(number).pressCharacter(ch::Enter); }

  std::map<std::size_t, Screen> atKey;
};

TEST_F(OptionViewerTest, OneOptionOnTheWholeScreen) {
  chooseOption("2");
  console.pressExtended(scan::End);
  viewOptions(program);
  const std::string dots = "..........";
  // One entry for each screen row, row r being expected[r - 1]. The figures come from option 2 in
  // the fixture: 12.34 is shown as 12.3 and 84.6 as 85, while the test for the 85 % note uses the
  // unrounded value.
  const std::vector<std::string> expected = {
      rowOf({{16, " G E N E R A T O R   S I Z I N G   S O F T W A R E"}}),
      fullRow(""),
      rowOf({{1, "O P T I O N:"}, {14, "  2"}}),
      fullRow(std::string(74, '*')),
      rowOf({{1, "TARVEK GENERATOR SET ............................."},
             {52, "TG-L100 "},
             {60, "LIQUID COOLED"}}),
      rowOf({{1, "GENERATOR MODEL .................................."}, {52, "F100"}}),
      rowOf({{1, "VOLTAGE AND PHASE SELECTED ......................."},
             {52, "277/480 VOLTS   3 PHASE"}}),
      rowOf({{1, "FUEL SELECTED ...................................."}, {52, "DIESEL"}}),
      rowOf({{1, "ALTITUDE (in feet) ..............................."}, {52, " 1,500"}}),
      rowOf({{1, "TEMPERATURE (F\xF8) ................................."}, {52, "    95"}}),
      rowOf({{1, "GENERATOR'S KW STANDBY RATING ...................."}, {52, "   100.0"}}),
      rowOf({{1, "GENERATOR'S DERATED RUNNING KW'S ................."}, {52, "    96.0"}}),
      rowOf({{1, "PERCENT OF AVAILABLE KW'S USED ..................."}, {52, "    85 %"}}),
      rowOf({{1, "GENERATOR'S KVA STANDBY RATING ..................."}, {52, "   125.0"}}),
      rowOf(
          {{1, "MAXIMUM STARTING KVA AT"}, {25, "25% VOLTAGE DIP"}, {41, dots}, {52, "   250.0"}}),
      rowOf({{1, "GENERATOR'S P.F. STANDBY RATING .................."}, {52, "     0.8"}}),
      fullRow(std::string(74, '*')),
      fullRow("THIS GENERATOR MEETS THE MINIMUM REQUIREMENTS FOR A 25% VOLTAGE DIP"),
      fullRow("WITH ALL LOADS STARTING   A T   T H E   S A M E   T I M E"),
      fullRow("ACTUAL VOLTAGE DIP IS 12.3 %"),
      fullRow(""),
      fullRow(""),  // no 85 % note: 84.6 % is not above 85 %
      fullRow(""),
      fullRow(kLegend),
      fullRow(""),
  };
  // The last option stays on the screen after viewOptions returns, so the console's own screen can
  // be checked without a copy.
  const Screen& s = console.screen();
  for (int r = 1; r <= kScreenRows; ++r) EXPECT_EQ(s.rowText(r), expected[r - 1]) << "row " << r;
  EXPECT_TRUE(runHasColours(s, 1, 16, 50, kHighlighted));
  EXPECT_TRUE(runHasColours(s, 3, 1, 12, kHighlighted));
  // The number is right-aligned in three reversed columns, which is why the expected text is two
  // blanks and a 2.
  EXPECT_TRUE(runHasColours(s, 3, 14, 3, kReversed));
  EXPECT_TRUE(runHasColours(s, 3, 17, 60, kNormal));
  for (int r = 4; r <= 23; ++r) EXPECT_TRUE(runHasColours(s, r, 1, 78, kNormal)) << "row " << r;
  EXPECT_TRUE(runHasColours(s, 24, 1, 79, kHighlighted));
  EXPECT_FALSE(atKey.at(2).cursorVisible());  // waiting at row 25, hidden
  EXPECT_EQ(atKey.at(2).cursorRow(), 25);
}

TEST_F(OptionViewerTest, PromptShowsTheCountAndTheRangeRefusesOthers) {
  // Option 2 is still filled in by the fixture, so only the count can make the program refuse it.
  program.options.optionCount = 1;
  chooseOption("2");  // keys 0, 1; key 2 answers the range message
  console.pressCharacter(' ');
  chooseOption("1");  // keys 3, 4
  console.pressExtended(scan::End);
  viewOptions(program);
  const Screen& prompt = atKey.at(0);
  // The entry field starts at column 15, one column to the right of where the chosen number is
  // shown later. The count is right-aligned in the text that follows the field, and that text is
  // 44 characters long.
  EXPECT_EQ(prompt.rowText(3),
            rowOf({{1, "O P T I O N:"}, {18, "   ENTER OPTION    1 OPTION(S) ARE AVAILABLE"}}));
  EXPECT_TRUE(runHasColours(prompt, 3, 15, 3, kReversed));
  EXPECT_TRUE(runHasColours(prompt, 3, 18, 44, kHighlighted));
  EXPECT_EQ(prompt.cursorRow(), 3);
  EXPECT_EQ(prompt.cursorColumn(), 15);
  EXPECT_EQ(atKey.at(2).rowText(25), fullRow("Input range error :: Range is  1  to  1 "));
  // substr counts from 0, so 51 is screen column 52, where the model name begins.
  EXPECT_EQ(console.screen().rowText(5).substr(51, 8), "TG-M045 ");
  EXPECT_EQ(console.keysLeft(), 0u);
}

TEST_F(OptionViewerTest, AnEndingKeyInTheNumberFieldNeverUsesAStaleNumber) {
  // A field left with a key other than Enter has no new number. If the viewer used the value
  // regardless, this 2 would bring up option 2, which is within the range and would raise no
  // error.
  context.field.value = 2;                      // left over from an earlier field
  console.pressExtended(scan::Up);              // key 0: no option shown yet, asked again
  console.pressExtended(scan::Del);             // key 1
  chooseOption("1");                            // keys 2, 3
  console.pressExtended(scan::Home);            // key 4
  // Here a digit has been typed but not entered. Down leaves the field, so the 2 is dropped and
  // option 1 remains the one on view.
  console.type("2").pressExtended(scan::Down);  // keys 5, 6: the shown option stays
  console.pressExtended(scan::End);             // key 7
  viewOptions(program);
  // Compares only from column 18 on, which leaves the field itself out and checks that the same
  // prompt is up again.
  EXPECT_EQ(atKey.at(1).rowText(3).substr(17), atKey.at(0).rowText(3).substr(17));
  EXPECT_EQ(atKey.at(2).rowText(5).substr(51), fullRow("").substr(51));  // nothing shown
  const Screen& s = console.screen();
  // The whole row is compared, so this also shows that the prompt text beside the number has been
  // removed.
  EXPECT_EQ(s.rowText(3), rowOf({{1, "O P T I O N:"}, {14, "  1"}}));
  EXPECT_TRUE(runHasColours(s, 3, 14, 3, kReversed));
  // The text takes 21 characters and the 8 blanks fill the row up to column 80.
  EXPECT_EQ(s.rowText(5).substr(51), "TG-M045 AIR COOLED   " + std::string(8, ' '));
  EXPECT_EQ(s.rowText(19), fullRow("I F   L O A D S   A R E   S T A R T E D   I N   S T E P S"));
  EXPECT_EQ(s.rowText(24), fullRow(kLegend));
}

// Goes from option 2 to 1 and back, since each has lines the other lacks: option 2 the voltage dip
// on row 20, option 1 the note on rows 22 and 23. One change alone would test the clearing in one
// direction only.
TEST_F(OptionViewerTest, AnotherOptionLeavesNoStrayText) {
  chooseOption("2");                  // keys 0, 1
  console.pressExtended(scan::Home);  // key 2: option 2 on the screen
  chooseOption("1");                  // keys 3, 4
  console.pressExtended(scan::Home);  // key 5: option 1 on the screen
  chooseOption("2");                  // keys 6, 7
  console.pressExtended(scan::End);   // key 8
  viewOptions(program);

  const Screen& afterSecond = atKey.at(2);
  const Screen& first = atKey.at(5);
  // AIR COOLED is padded to 13 characters, the length of LIQUID COOLED; without the three blanks
  // the end of the longer text would remain behind it.
  EXPECT_EQ(first.rowText(5), rowOf({{1, "TARVEK GENERATOR SET ............................."},
                                     {52, "TG-M045 "},
                                     {60, "AIR COOLED   "}}));
  // 92.6 is rounded to 93 and is above 85, so the note is expected on rows 22 and 23.
  EXPECT_EQ(first.rowText(13).substr(51), "    93 %" + std::string(21, ' '));
  EXPECT_EQ(first.rowText(19),
            fullRow("I F   L O A D S   A R E   S T A R T E D   I N   S T E P S"));
  EXPECT_EQ(first.rowText(20), fullRow(""));  // option 2's dip is gone
  EXPECT_EQ(first.rowText(22), fullRow("N O T E:  WHEN THE AVAILABLE KW'S USED EXCEEDS 85%,"));
  EXPECT_EQ(first.rowText(23), rowOf({{11, "THIS MODEL IS NOT GENERALLY RECOMMENDED"}}));

  const Screen& s = console.screen();
  // Option 2 must look the same the second time as the first, although option 1 was shown in
  // between.
  for (int r = 5; r <= 20; ++r) EXPECT_EQ(s.rowText(r), afterSecond.rowText(r)) << "row " << r;
  // Rows 22 and 23 held option 1's note and must be blank again.
  for (int r = 21; r <= 23; ++r) EXPECT_EQ(s.rowText(r), fullRow("")) << "row " << r;
}

TEST_F(OptionViewerTest, PrintKeyShowsTheSameOptionAgainAndOtherKeysAreIgnored) {
  chooseOption("1");  // keys 0, 1
  // Keys 2 to 5 mean nothing to the viewer and must neither change the screen nor end the viewing.
  // Only key 6, [ALT]+[P], opens the report question, which the "a" then abandons.
  console.pressCharacter('x').pressCharacter(ch::Enter).pressExtended(scan::F1);
  console.pressExtended(scan::PgDn).pressExtended(scan::AltP);  // keys 2 to 6
  console.type("a").pressCharacter(ch::Enter);                  // the report abandoned: keys 7, 8
  console.pressExtended(scan::End);                             // key 9
  viewOptions(program);
  const Screen& s = console.screen();
  // Compares the final screen with the one before key 2, cell by cell, so both the ignored keys
  // and the abandoned report have to leave no trace.
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenColumns; ++c) {
      ASSERT_EQ(s.cell(r, c), atKey.at(2).cell(r, c)) << r << "," << c;
    }
  }
  // The ignored keys are passed over silently, without a beep.
  EXPECT_EQ(console.beeps(), 0);
  EXPECT_EQ(console.keysLeft(), 0u);
}

}  // namespace
}  // namespace planka
