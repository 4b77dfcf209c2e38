// The configuration screen: every text at its place in its colours, the field keys with their
// ranges and masks, the keys that do nothing, and the date and time from the clock.

#include "sizing/screens/configuration_screen.h"

#include <gtest/gtest.h>

#include <functional>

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

// Runs the configuration screen against a scripted console and checks the cells, colours and
// stored job that result. Most tests queue key presses, run the key loop until End and then
// compare; a hook set with onKey can look at the screen in between, while a field still waits for
// a key. Rows and columns count from 1. Tests that loop over cases share one console and one
// program, so a case sets up the state it depends on before the loop runs.
class ConfigurationScreenTest : public ::testing::Test, protected testing::SizingFixture {
 protected:
  void drawWhole() { drawConfigurationScreen(context, program.configuration); }
  // A value row from column 29 on, as many cells as `shown` has.
  std::string valueCells(int r, const std::string& shown) const {
    // Columns count from 1 and string positions from 0, so column 29 is position 28.
    return row(r).substr(28, shown.size());
  }
};

// One byte for one cell. In UTF-8 the sign takes two bytes, and the expected row would no longer
// line up with the screen.
const std::string kDegree = "\xF8";

TEST_F(ConfigurationScreenTest, EmptyJobShowsEveryTextAtItsPlace) {
  drawWhole();
  const std::vector<std::string> expected = {
      rowOf({{16, "G E N E R A T O R   S I Z I N G   S O F T W A R E"}}),
      rowOf({{29, "GENERATOR CONFIGURATION"}}),
      fullRow(""),
      rowOf({{1, "PROJECT:"}, {46, "DATE:"}, {52, "12-22-2026"}, {64, "TIME:"}, {70, "10:30:00"}}),
      fullRow(""),
      rowOf({{7, "VOLTS / PHASE"}, {39, "MAX VOLTAGE DIP"}, {69, "FUEL TYPE"}}),
      rowOf({{7, "-------------"}, {39, "---------------"}, {69, "---------"}}),
      rowOf({{1, "1. 120/240 VOLT  1 PHASE"}, {37, "1. 10% VOLTAGE DIP"}, {67, "1. DIESEL"}}),
      rowOf({{1, "2. 120/240 VOLT  3 PHASE"}, {37, "2. 15% VOLTAGE DIP"}, {67, "2. GASOLINE"}}),
      rowOf({{1, "3. 120/208 VOLT  3 PHASE"}, {37, "3. 20% VOLTAGE DIP"}, {67, "3. LP GAS"}}),
      rowOf({{1, "4. 139/240 VOLT  3 PHASE"}, {37, "4. 25% VOLTAGE DIP"}, {67, "4. NATURAL GAS"}}),
      rowOf({{1, "5. 277/480 VOLT  3 PHASE"}, {37, "5. 30% VOLTAGE DIP"}}),
      rowOf({{1, "6. 347/600 VOLT  3 PHASE"}, {37, "6. 35% VOLTAGE DIP"}}),
      fullRow(""),
      rowOf({{1, "F1-> VOLTAGE/PHASE ........."},
             {29, " 0"},
             {34, "(1 THRU 6)"},
             {50, "F8-> ENTER MOTOR LOADS"}}),
      rowOf({{1, "F2-> MAX VOLTAGE DIP ......."},
             {29, " 0"},
             {34, "(1 THRU 6)"},
             {50, "F9-> PROJECT, DATE & TIME"}}),
      rowOf({{1, "F3-> FUEL TYPE ............."},
             {29, " 0"},
             {34, "(1 THRU 4)"},
             {49, "F10-> SIZE GENSET(S)"}}),
      rowOf({{1, "F4-> ALTITUDE  (in feet)...."}, {29, "     0"}, {49, "SF1-> FILE UTILITY"}}),
      rowOf({{1, "F5-> TEMPERATURE (in F" + kDegree + ") ..."},
             {29, "   0"},
             {49, "SF2-> REFRESH DATE AND TIME"}}),
      rowOf({{1, "F6-> LIGHTING LOAD (in kw) ."}, {29, "   0.0"}}),
      rowOf({{47, "[End]-> END SIZING SESSION"}}),
      fullRow(""),
      fullRow(""),
      fullRow(""),
      fullRow(""),
  };
  for (int r = 1; r <= kScreenRows; ++r) EXPECT_EQ(row(r), expected[r - 1]) << "row " << r;
}

TEST_F(ConfigurationScreenTest, TitlesHighlightedValuesReversedLabelsNormal) {
  drawWhole();
  const Screen& s = console.screen();
  struct Run {
    int row, column, length;
    CellColours colours;
  };
  // In row 4 the runs meet without a gap, so a colour that spills over by one cell is caught. The
  // project field covers columns 9 to 39, a blank and 30 cells of text, with 1 to 8 before it and
  // 40 to 50 after it, and so on up to 78 to 80.
  const Run runs[] = {
      {1, 16, 49, kHighlighted}, {2, 29, 23, kHighlighted}, {21, 47, 26, kHighlighted},
      {4, 9, 31, kReversed},     {4, 51, 11, kReversed},    {4, 69, 9, kReversed},
      {15, 29, 2, kReversed},    {16, 29, 2, kReversed},    {17, 29, 2, kReversed},
      {18, 29, 6, kReversed},    {19, 29, 4, kReversed},    {20, 29, 6, kReversed},
      {4, 1, 8, kNormal},        {4, 40, 11, kNormal},      {4, 62, 7, kNormal},
      {4, 78, 3, kNormal},       {6, 1, 80, kNormal},       {13, 1, 80, kNormal},
      {15, 1, 28, kNormal},      {15, 31, 50, kNormal},     {18, 1, 28, kNormal},
      {18, 35, 46, kNormal},     {20, 1, 28, kNormal},      {21, 1, 46, kNormal},
      {25, 1, 80, kNormal},
  };
  for (const Run& run : runs) {
    EXPECT_TRUE(runHasColours(s, run.row, run.column, run.length, run.colours))
        << "row " << run.row << " column " << run.column << ": "
        << coloursAt(s, run.row, run.column);
  }
}

TEST_F(ConfigurationScreenTest, FieldsBlockIsHighlightedOnlyWhileItsFieldIsEntered) {
  struct Case {
    std::uint8_t key;
    std::vector<std::pair<int, int>> blockCells;  // cells of the field's own block
    std::pair<int, int> otherBlockCell;
  };
  // The cells sample the edges of each block. For F1 they reach down the list to (13,24), the last
  // letter of its sixth choice, and along the prompt row to (15,43), the closing bracket of the
  // range.
  const Case cases[] = {
      {scan::F1, {{6, 7}, {7, 19}, {13, 24}, {15, 1}, {15, 43}}, {6, 39}},
      {scan::F2, {{6, 39}, {8, 37}, {13, 54}, {16, 28}, {16, 34}}, {15, 1}},
      {scan::F3, {{6, 69}, {11, 80}, {17, 1}, {17, 43}}, {16, 1}},
      {scan::F4, {{18, 1}, {18, 28}}, {19, 1}},
      {scan::F5, {{19, 1}, {19, 23}, {19, 28}}, {18, 1}},
      {scan::F6, {{20, 1}, {20, 28}}, {4, 1}},
      {scan::F9, {{16, 50}, {16, 74}, {4, 1}, {4, 46}, {4, 68}}, {20, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.key});
    ScriptedConsole fresh;
    // Assigning keeps the console object in place, so references to it stay valid, while the case
    // starts from the state of a new one.
    console = fresh;
    std::vector<CellColours> whileEntering;
    console.onKey([&](std::size_t index) {
      // Index 0 is the field key and index 1 the Up that ends the field, so at index 1 the field
      // is open and still being entered.
      if (index != 1) return;
      for (auto [r, col] : c.blockCells)
        whileEntering.push_back(coloursAt(console.screen(), r, col));
      whileEntering.push_back(
          coloursAt(console.screen(), c.otherBlockCell.first, c.otherBlockCell.second));
    });
    console.pressExtended(c.key).pressExtended(scan::Up);
    // F9 enters project, date and time one after another, and Up ends just one of them, so three
    // are needed before End can reach the key loop.
    if (c.key == scan::F9) console.pressExtended(scan::Up).pressExtended(scan::Up);
    console.pressExtended(scan::End);
    showAndRunUntilEnd();
    // The last colour recorded belongs to a cell outside the block and must stay normal.
    // Highlighting the whole screen would satisfy the block's cells but fail here.
    std::vector<CellColours> expected(c.blockCells.size(), kHighlighted);
    expected.push_back(kNormal);
    EXPECT_EQ(whileEntering, expected);
    for (auto [r, col] : c.blockCells) EXPECT_EQ(coloursAt(console.screen(), r, col), kNormal);
  }
}

// Returns choices and measures alike as float, so one table column can hold the expected value for
// F1 to F6. Any key other than F1 to F5 gives the lighting load.
float storedValueOf(const sizing::SizingConfiguration& job, std::uint8_t key) {
  switch (key) {
    case scan::F1:
      return job.voltsPhase;
    case scan::F2:
      return job.voltageDip;
    case scan::F3:
      return job.fuel;
    case scan::F4:
      return job.altitudeFt;
    case scan::F5:
      return job.temperatureF;
    default:
      return job.lightingKw;
  }
}

// The six values stand in rows 15 to 20 in key order, and the scan codes of F1 to F6 are
// consecutive: F4 gives 15 + 3 = 18.
int valueRowOf(std::uint8_t key) { return 15 + (key - scan::F1); }

TEST_F(ConfigurationScreenTest, ValuesInRangeAreStoredAndShownThroughTheirMasks) {
  struct Case {
    std::uint8_t key;
    std::string typed;
    float stored;
    std::string shown;  // from column 29 on, as wide as the mask
  };
  // Enter on an empty field counts as 0, which is in range for F4 to F6. The mask shortens what is
  // shown and not what is stored: 12.34 is kept in full and appears as 12.3.
  const Case cases[] = {
      {scan::F1, "6", 6, " 6"},
      {scan::F2, "1", 1, " 1"},
      {scan::F3, "4", 4, " 4"},
      {scan::F4, "15000", 15000, " 15000"},
      {scan::F4, "", 0, "     0"},
      {scan::F4, "0", 0, "     0"},
      {scan::F5, "125", 125, " 125"},
      {scan::F5, "", 0, "   0"},
      {scan::F6, "999.9", 999.9f, " 999.9"},
      {scan::F6, "", 0, "   0.0"},
      {scan::F6, "12.34", 12.34f, "  12.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.key});
    SCOPED_TRACE(c.typed);
    program.configuration.altitudeFt = 77;  // so that a stored 0 is seen to be stored
    program.configuration.temperatureF = 77;
    program.configuration.lightingKw = 77;
    ScriptedConsole fresh;
    console = fresh;
    console.pressExtended(c.key).type(c.typed).pressCharacter(ch::Enter).pressExtended(scan::End);
    showAndRunUntilEnd();
    EXPECT_EQ(storedValueOf(job(), c.key), c.stored);
    EXPECT_EQ(valueCells(valueRowOf(c.key), c.shown), c.shown);
    EXPECT_EQ(console.beeps(), 0);
    EXPECT_EQ(row(25), fullRow(""));
  }
}

TEST_F(ConfigurationScreenTest, ValueOutOfRangeIsRefusedAndTheFieldEnteredAgain) {
  struct Case {
    std::uint8_t key;
    std::string refused;
    std::string message;
    std::string accepted;
    float stored;
  };
  const Case cases[] = {
      {scan::F1, "0", "Input range error :: Range is  1  to  6 ", "2", 2},
      {scan::F1, "", "Input range error :: Range is  1  to  6 ", "5", 5},
      {scan::F2, "7", "Input range error :: Range is  1  to  6 ", "6", 6},
      {scan::F2, "", "Input range error :: Range is  1  to  6 ", "3", 3},
      {scan::F3, "5", "Input range error :: Range is  1  to  4 ", "1", 1},
      {scan::F3, "", "Input range error :: Range is  1  to  4 ", "2", 2},
      {scan::F4, "15001", "Input range error :: Range is  0  to  15000 ", "1", 1},
      {scan::F5, "126", "Input range error :: Range is  0  to  125 ", "99", 99},
      {scan::F6, "1000", "Input range error :: Range is  0  to  999.9 ", "5", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.key});
    SCOPED_TRACE(c.refused);
    program.configuration = {};
    ScriptedConsole fresh;
    console = fresh;
    std::string message;
    // Starts at a value the reset job does not hold, so the later comparison with 0 also proves
    // that the hook ran.
    float storedDuringMessage = -1;
    // Index of the blank that dismisses the message: the field key, the typed characters and Enter
    // come before it. For 15001 that is 1 + 5 + 1 = 7, for an empty entry 2.
    const std::size_t messageKey = 1 + c.refused.size() + 1;
    console.onKey([&](std::size_t index) {
      if (index != messageKey) return;
      message = row(25);
      storedDuringMessage = storedValueOf(job(), c.key);
    });
    console.pressExtended(c.key).type(c.refused).pressCharacter(ch::Enter).pressCharacter(' ');
    console.type(c.accepted).pressCharacter(ch::Enter).pressExtended(scan::End);
    showAndRunUntilEnd();
    EXPECT_EQ(message, fullRow(c.message));
    EXPECT_EQ(storedDuringMessage, 0);
    EXPECT_EQ(console.beeps(), 2);  // the field's and the handler's
    EXPECT_EQ(storedValueOf(job(), c.key), c.stored);
    EXPECT_EQ(row(25), fullRow(""));
  }
}

TEST_F(ConfigurationScreenTest, EndingKeyLeavesTheValueAndTheScreenShowsIt) {
  for (std::uint8_t ending : {scan::Up, scan::Down, scan::PgUp, scan::PgDn, scan::End, scan::Del}) {
    SCOPED_TRACE(int{ending});
    program.configuration.voltsPhase = 3;
    program.configuration.altitudeFt = 250;
    ScriptedConsole fresh;
    console = fresh;
    // 5 is in range here, as 9999 is for the altitude, and Enter would store them. The old values
    // therefore survive because of the ending key and not because of a range check.
    console.pressExtended(scan::F1).type("5").pressExtended(ending);
    // When the ending key is End itself, the first End closes the altitude field and the second
    // one ends the session.
    console.pressExtended(scan::F4).type("9999").pressExtended(ending).pressExtended(scan::End);
    showAndRunUntilEnd();
    EXPECT_EQ(job().voltsPhase, 3);
    EXPECT_EQ(job().altitudeFt, 250);
    EXPECT_EQ(valueCells(15, " 3"), " 3");
    EXPECT_EQ(valueCells(18, "   250"), "   250");
    EXPECT_TRUE(runHasColours(console.screen(), 15, 1, 28, kNormal));
    EXPECT_EQ(console.keysLeft(), 0u);  // End inside a field ends the field, not the session
  }
}

TEST_F(ConfigurationScreenTest, CharactersCursorKeysAndTheKeysOfOtherFunctionsDoNothing) {
  drawWhole();
  // The keys are handled one call at a time without the key loop, so the flag is set by hand. It
  // has to be true first for the later check to show that no key cleared it.
  program.running = true;
  const Screen before = console.screen();
  const Key keys[] = {
      Key::character('a'),           Key::character('5'),           Key::character(ch::Enter),
      Key::character(ch::Esc),       Key::character(ch::Backspace), Key::extendedKey(scan::F7),
      Key::extendedKey(scan::Up),    Key::extendedKey(scan::Down),  Key::extendedKey(scan::Left),
      Key::extendedKey(scan::Right), Key::extendedKey(scan::Home),  Key::extendedKey(scan::PgUp),
      Key::extendedKey(scan::PgDn),  Key::extendedKey(scan::Ins),   Key::extendedKey(scan::Del),
      Key::extendedKey(scan::AltP),
  };
  for (const Key& key : keys) console.press(key);
  for (std::size_t i = 0; i < std::size(keys); ++i) handleConfigurationKey(program);
  EXPECT_TRUE(program.running);
  EXPECT_EQ(console.beeps(), 0);
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int col = 1; col <= kScreenColumns; ++col) {
      // ASSERT stops at the first differing cell; a shifted screen would otherwise report a
      // failure for cell after cell.
      ASSERT_EQ(console.screen().cell(r, col), before.cell(r, col)) << r << "," << col;
    }
  }
  EXPECT_EQ(console.screen().cursorRow(), 25);
  EXPECT_EQ(console.screen().cursorColumn(), 1);
  EXPECT_FALSE(console.screen().cursorVisible());
}

TEST_F(ConfigurationScreenTest, ProjectDateAndTimeAreStoredAsReadBackFromTheScreen) {
  console.pressExtended(scan::F9).type("LONG PROJECT NAME").pressCharacter(ch::Enter);
  console.type("01-01-1999X").pressCharacter(ch::Enter);
  console.type("23:59:59Y").pressCharacter(ch::Enter);
  // Typing overwrites cells and does not clear the rest: SHORT replaces LONG and its blank, and
  // PROJECT NAME stays. Reading the field back gives its 30 cells, here 17 characters and 13
  // blanks.
  console.pressExtended(scan::F9).type("SHORT").pressCharacter(ch::Enter);
  console.pressCharacter(ch::Enter).pressCharacter(ch::Enter).pressExtended(scan::End);
  showAndRunUntilEnd();
  EXPECT_EQ(job().project, "SHORTPROJECT NAME" + std::string(13, ' '));
  // The cell after the shown date and time is typed into and stored.
  EXPECT_EQ(job().jobDate, "01-01-1999X");
  EXPECT_EQ(job().jobTime, "23:59:59Y");
  EXPECT_EQ(row(4), rowOf({{1, "PROJECT:"},
                           {10, "SHORTPROJECT NAME"},
                           {46, "DATE:"},
                           {52, "01-01-1999X"},
                           {64, "TIME:"},
                           {70, "23:59:59Y"}}));
  EXPECT_TRUE(runHasColours(console.screen(), 4, 1, 8, kNormal));
  EXPECT_TRUE(runHasColours(console.screen(), 16, 50, 25, kNormal));
}

TEST_F(ConfigurationScreenTest, EndingKeyInATextFieldKeepsItsItemAndGoesOnToTheNext) {
  program.configuration.project = "OLD";
  console.pressExtended(scan::F9).type("NEW").pressExtended(scan::Down);
  // The 0 replaces the first digit of 12-22-2026. Enter reads back 11 cells, the date and the one
  // after it, which is why the stored text ends in a blank. The time is left with Up, so it is not
  // read back and keeps its eight characters.
  console.type("0").pressCharacter(ch::Enter);
  console.type("9").pressExtended(scan::Up).pressExtended(scan::End);
  showAndRunUntilEnd();
  EXPECT_EQ(job().project, "OLD");
  EXPECT_EQ(job().jobDate, "02-22-2026 ");
  EXPECT_EQ(job().jobTime, "10:30:00");
  EXPECT_EQ(row(4).substr(8, 31), " OLD" + std::string(27, ' '));
  EXPECT_EQ(row(4).substr(68, 9), " 10:30:00");
}

TEST_F(ConfigurationScreenTest, ShiftF2TakesTimeAndDateFromTheClockAndRedrawsTheWholeScreen) {
  console.setClock("01-05-2027", "07:08:09");
  console.pressExtended(scan::F9).pressCharacter(ch::Enter);
  // Puts a date and time into the job that differ from the clock, so that Shift+F2 has something
  // to replace.
  console.type("03-03-2003").pressCharacter(ch::Enter).type("11:11:11").pressCharacter(ch::Enter);
  console.pressExtended(scan::ShiftF2).pressExtended(scan::End);
  console.onKey([&](std::size_t index) {
    // F9 and Enter are keys 0 and 1, the date takes 2 to 11 and its Enter 12, the time 13 to 20
    // and its Enter 21. Row 23 is blank in the drawn screen, so redrawing just the date and time
    // would leave this text standing.
    if (index == 22) context.writeAt(23, 1, "LEFT OVER");  // just before Shift+F2
  });
  showAndRunUntilEnd();
  EXPECT_EQ(job().jobDate, "01-05-2027");
  EXPECT_EQ(job().jobTime, "07:08:09");
  EXPECT_EQ(row(4).substr(50, 27), " 01-05-2027  TIME: 07:08:09");
  EXPECT_EQ(row(23), fullRow(""));
  EXPECT_TRUE(runHasColours(console.screen(), 23, 1, 80, kNormal));
}

TEST_F(ConfigurationScreenTest, EndClearsTheRunningFlagAndLeavesTheJobAlone) {
  // Differs from the 0 of a fresh job, so a reset of the job on End would be noticed.
  program.configuration.fuel = 2;
  console.pressExtended(scan::End);
  showAndRunUntilEnd();
  EXPECT_FALSE(program.running);
  EXPECT_EQ(job().fuel, 2);
  EXPECT_TRUE(handOvers.empty());  // the hand-over follows the key loop, not the key
}

}  // namespace
}  // namespace planka
