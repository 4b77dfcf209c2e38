// The motor loads entry screen on a scripted console: its rows as text and their colours, the
// way the cursor moves between fields and lines, the code letter check, deleting a line and what
// the list holds after [End].

#include "sizing/screens/motor_loads_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format/number_format.h"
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

// Runs the motor loads entry on a scripted console and checks row text, cell colours and the load
// list. Keys are queued first. A script without an accepted End stops with ScriptExhausted when
// one more key is asked for, which leaves the entry screen standing to be read; a run to End
// returns with the loads counted and the configuration screen drawn. Colours are compared as
// strings of one role letter per column. Tests that loop over cases build a new console, context
// and program for each, so no keys or loads carry over.
const std::string kTitleRow = rowOf({{16, "G E N E R A T O R   S I Z I N G   S O F T W A R E"}});
const std::string kSubtitleRow = rowOf({{16, "            MOTOR LOADS ENTRY SCREEN"}});
const std::string kHeadingRow =
    fullRow("STEP     QUANTITY    HORSEPOWER    MOTOR CODE    DESCRIPTION");
const std::string kRuleRow =
    fullRow("-----    --------    ----------    ----------    ------------------------------");
// The bytes \x1A, \x1B, \x18 and \x19 are the right, left, up and down arrows of code page 437.
const std::string kLegendRow = rowOf({{2, "\x1A RIGHT"},
                                      {10, "\x1B LEFT"},
                                      {17, "\x18 FLD BACK"},
                                      {28, "\x19 FLD FWD"},
                                      {38, "[PgUp] LINE UP"},
                                      {53, "[PgDn] LINE DN"},
                                      {68, "[Del]"},
                                      {75, "[End]"}});
const std::string kInvalidCodeRow = fullRow("Invalid code letter :: Re-enter");

// The cells of a line that its fields cover: steps, quantity, horsepower, code, description.
struct Run {
  // Counted from 1 as on the screen; the helpers below subtract 1 to get a string index.
  int column;
  int length;
};
constexpr Run kLineFieldRuns[] = {{2, 3}, {12, 3}, {24, 7}, {40, 2}, {50, 30}};
// These cover the legend's words alone, and the blanks between them stay in the normal colours.
constexpr Run kLegendRuns[] = {{2, 7},   {10, 6},  {17, 10}, {28, 9},
                               {38, 14}, {53, 14}, {68, 5},  {75, 5}};

// A row's colours as one letter per cell: N, R or H for the three roles, ? for anything else.
std::string rolesOf(const Screen& screen, int row) {
  std::string roles;
  for (int column = 1; column <= kScreenColumns; ++column) {
    const CellColours c = coloursAt(screen, row, column);
    roles += c == kNormal ? 'N' : c == kReversed ? 'R' : c == kHighlighted ? 'H' : '?';
  }
  return roles;
}

// A run has to lie inside the row, since replace() would otherwise make the string longer than the
// screen is wide.
std::string roleRow(char base, std::initializer_list<Run> runs = {}, char role = 'R') {
  std::string roles(kScreenColumns, base);
  for (const Run& run : runs) roles.replace(run.column - 1, run.length, run.length, role);
  return roles;
}
std::string reversedFieldsRow() {
  std::string roles(kScreenColumns, 'N');
  for (const Run& run : kLineFieldRuns) roles.replace(run.column - 1, run.length, run.length, 'R');
  return roles;
}
std::string legendRolesRow() {
  std::string roles(kScreenColumns, 'N');
  for (const Run& run : kLegendRuns) roles.replace(run.column - 1, run.length, run.length, 'R');
  return roles;
}

// Descriptions are given here without padding; setLoads fills them up to the field's width.
struct Load {
  float step, quantity, horsepower;
  std::string code, description;
};

// A line of the list as the screen shows it.
std::string lineRow(const Load& l) {
  auto number = [](float v, int width, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%*.*f", width, decimals, static_cast<double>(v));
    return std::string(text);
  };
  return rowOf({{2, number(l.step, 3, 0)},
                {12, number(l.quantity, 3, 0)},
                {24, number(l.horsepower, 7, 2)},
                {40, l.code},
                {50, l.description}});
}

class MotorLoadsScreenTest : public ::testing::Test, protected testing::SizingFixture {
 public:
  void setLoads(const std::vector<Load>& loads) {
    for (std::size_t i = 0; i < loads.size(); ++i) {
      sizing::MotorLoad& line = program.loads.lines[i + 1];
      line.step = loads[i].step;
      line.quantity = loads[i].quantity;
      line.horsepower = loads[i].horsepower;
      line.codeLetter = loads[i].code;
      line.description = loads[i].description;
      // Brings the description to exactly 30 characters, the length that the screen stores.
      line.description.resize(30, ' ');
    }
    program.loads.loadCount = static_cast<std::int16_t>(loads.size());
  }
  const sizing::MotorLoad& line(int l) const {
    return program.loads.lines[static_cast<std::size_t>(l)];
  }

  // Keys of the script.
  MotorLoadsScreenTest& key(std::uint8_t scanCode) {
    console.pressExtended(scanCode);
    return *this;
  }
  // With no text this is Enter alone, which hands the field over as it stands.
  MotorLoadsScreenTest& enter(std::string_view typed = "") {
    console.type(typed).pressCharacter(ch::Enter);
    return *this;
  }
  // Passes over the fields of a line without changing them.
  MotorLoadsScreenTest& down(int times) {
    for (int i = 0; i < times; ++i) key(scan::Down);
    return *this;
  }
  // One whole new line typed in, ending on the next line.
  MotorLoadsScreenTest& typeLine(const Load& l) {
    // The cursor must be on the step field when this starts. Five Enters pass the five fields, and
    // the last one opens the next line.
    enter(std::to_string(static_cast<int>(l.step)));
    enter(std::to_string(static_cast<int>(l.quantity)));
    enter(numberText(l.horsepower).substr(1));  // without the blank that stands for the sign
    enter(l.code);
    return enter(l.description);
  }

  // Runs the screen until the script is used up, leaving the screen as the user sees it then.
  void runUntilScriptEnds() { EXPECT_THROW(enterMotorLoads(program), ScriptExhausted); }
  // Runs the screen to its [End], which must use up the script exactly.
  void runToEnd() {
    // End is added behind whatever was queued, so the script has to leave the cursor where End is
    // accepted; on an empty code field it is refused with the message.
    key(scan::End);
    enterMotorLoads(program);
    EXPECT_EQ(console.keysLeft(), 0u);
  }
  std::string roles(int r) const { return rolesOf(console.screen(), r); }
  std::string shown() const { return console.dump(); }
};

TEST_F(MotorLoadsScreenTest, OpeningWithNoLoadsShowsTheFrameTheEmptyFirstLineAndTheLegend) {
  runUntilScriptEnds();
  for (int r = 1; r <= kScreenRows; ++r) {
    // Rows not named below must be blank, so stray text anywhere on the screen fails.
    std::string expected = fullRow("");
    if (r == 1) expected = kTitleRow;
    if (r == 2) expected = kSubtitleRow;
    if (r == 4) expected = kHeadingRow;
    if (r == 5) expected = kRuleRow;
    if (r == 6) expected = rowOf({{2, "  0"}, {12, "  0"}, {24, "   0.00"}});
    if (r == 25) expected = kLegendRow;
    EXPECT_EQ(row(r), expected) << "row " << r << "\n" << shown();
  }
  EXPECT_EQ(roles(1), roleRow('N', {{16, 49}}, 'H'));
  // The run is 36 long because the 12 leading blanks of the subtitle are highlighted too.
  EXPECT_EQ(roles(2), roleRow('N', {{16, 36}}, 'H'));
  EXPECT_EQ(roles(4), roleRow('N', {{1, 60}}, 'H'));
  EXPECT_EQ(roles(5), roleRow('N', {{1, 79}}, 'H'));
  EXPECT_EQ(roles(6), reversedFieldsRow());
  EXPECT_EQ(roles(25), legendRolesRow());
  EXPECT_EQ(console.screen().cursorRow(), 6);
  EXPECT_EQ(console.screen().cursorColumn(), 3);
  EXPECT_TRUE(console.screen().cursorVisible());
}

TEST_F(MotorLoadsScreenTest, LinesInUseAreShownThroughTheLineMaskInNormal) {
  // The values fill the fields to their limits: 99 and 300 are the highest accepted, .01 the
  // lowest horsepower, and 30 letters take up the whole description.
  setLoads(
      {{1, 2, 7.5f, "a", "PUMP"}, {2, 99, 300, "@", std::string(30, 'X')}, {3, 1, 0.01f, "K", ""}});
  runUntilScriptEnds();
  EXPECT_EQ(row(7), lineRow({2, 99, 300, "@", std::string(30, 'X')}));
  EXPECT_EQ(row(8), lineRow({3, 1, 0.01f, "K", ""}));
  EXPECT_EQ(row(9), fullRow(""));
  EXPECT_EQ(roles(7), roleRow('N'));
  // The current line is line 1, written again field by field in REVERSED over the mask's text.
  EXPECT_EQ(row(6), lineRow({1, 2, 7.5f, "a", "PUMP"}));
  EXPECT_EQ(roles(6), reversedFieldsRow());
}

TEST_F(MotorLoadsScreenTest, TwoLoadsTypedInAreStoredAsTypedAndCountedAtEnd) {
  typeLine({1, 2, 7.5f, "a", "PUMP"}).typeLine({2, 1, 15, "G", "FAN"});
  runToEnd();
  ASSERT_EQ(program.loads.loadCount, 2);
  EXPECT_EQ(line(1).step, 1);
  EXPECT_EQ(line(1).quantity, 2);
  EXPECT_EQ(line(1).horsepower, 7.5f);
  EXPECT_EQ(line(1).codeLetter, "a");
  EXPECT_EQ(line(1).description, "PUMP" + std::string(26, ' '));
  EXPECT_EQ(line(2).codeLetter, "G");
  EXPECT_EQ(line(2).horsepower, 15);
  EXPECT_EQ(console.beeps(), 0);
  // Back on the configuration screen, drawn in full.
  EXPECT_EQ(row(2), rowOf({{29, "GENERATOR CONFIGURATION"}}));
  EXPECT_EQ(row(6), rowOf({{7, "VOLTS / PHASE"}, {39, "MAX VOLTAGE DIP"}, {69, "FUEL TYPE"}}));
  EXPECT_EQ(row(25), fullRow(""));
}

TEST_F(MotorLoadsScreenTest, TheLineLeftDownwardsIsShownInNormalAndTheNewCurrentLineReversed) {
  typeLine({1, 2, 7.5f, "a", "PUMP"});
  runUntilScriptEnds();
  EXPECT_EQ(row(6), lineRow({1, 2, 7.5f, "a", "PUMP"}));
  EXPECT_EQ(roles(6), roleRow('N'));
  // The new line shows zeros but no code or description, as it holds only defaults.
  EXPECT_EQ(row(7), rowOf({{2, "  0"}, {12, "  0"}, {24, "   0.00"}}));
  EXPECT_EQ(roles(7), reversedFieldsRow());
  EXPECT_EQ(console.screen().cursorRow(), 7);
}

TEST_F(MotorLoadsScreenTest, PgUpMovesOneLineUpAndShowsTheLineLeftInNormal) {
  setLoads({{1, 1, 5, "A", "ONE"}, {1, 1, 5, "B", "TWO"}, {1, 1, 5, "C", "THREE"}});
  key(scan::PgDn).key(scan::PgDn).key(scan::PgUp);
  runUntilScriptEnds();
  EXPECT_EQ(roles(6), roleRow('N'));
  EXPECT_EQ(roles(7), reversedFieldsRow());
  EXPECT_EQ(roles(8), roleRow('N'));
  EXPECT_EQ(console.screen().cursorRow(), 7);
}

TEST_F(MotorLoadsScreenTest, PgUpOnLineOneStaysOnLineOne) {
  setLoads({{1, 1, 5, "A", "ONE"}, {1, 1, 5, "B", "TWO"}});
  key(scan::PgUp).enter("2");
  runToEnd();
  EXPECT_EQ(line(1).step, 2);
  EXPECT_EQ(line(2).step, 1);
}

TEST_F(MotorLoadsScreenTest, EnterOnAnUntouchedNumberGivesTheRangeErrorOfTheField) {
  struct Case {
    int fieldsPassed;
    std::string message;
  };
  // An untouched field holds 0, which is below each of the three lower limits. The Down keys
  // queued before Enter choose the field, none for the step and two for the horsepower.
  const Case cases[] = {
      {0, "Input range error :: Range is  1  to  2 "},
      {1, "Input range error :: Range is  1  to  99 "},
      {2, "Input range error :: Range is  .01  to  300 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fieldsPassed);
    ScriptedConsole fresh;
    ProgramContext freshContext{fresh, planka02Identity(), InstallationSettings{}};
    freshContext.colours = testing::distinctScheme();
    SizingProgram freshProgram{freshContext, [](const std::string&) {}};
    for (int i = 0; i < c.fieldsPassed; ++i) fresh.pressExtended(scan::Down);
    fresh.pressCharacter(ch::Enter);
    EXPECT_THROW(enterMotorLoads(freshProgram), ScriptExhausted);
    EXPECT_EQ(fresh.screen().rowText(25), fullRow(c.message));
  }
}

TEST_F(MotorLoadsScreenTest, UpArrowOnTheStepFieldStaysOnItAndNeverReachesTheLineAbove) {
  setLoads({{1, 1, 5, "A", "ONE"}, {1, 1, 5, "B", "TWO"}});
  key(scan::PgDn).key(scan::Up).key(scan::Up).enter("2");
  runToEnd();
  EXPECT_EQ(line(1).step, 1);
  EXPECT_EQ(line(2).step, 2);
}

TEST_F(MotorLoadsScreenTest, UpArrowGoesBackOneField) {
  // Two Downs reach the horsepower and Up returns to the quantity. The 40 would be in range for
  // both fields, so both are checked.
  down(2).key(scan::Up).enter("40");  // the quantity again, not the horsepower
  runUntilScriptEnds();
  EXPECT_EQ(line(1).quantity, 40);
  EXPECT_EQ(line(1).horsepower, 0);
}

TEST_F(MotorLoadsScreenTest, PgDnOnTheFirstFreeLineStaysOnItUntilItsDescriptionIsLeft) {
  key(scan::PgDn).enter("1");
  runUntilScriptEnds();
  EXPECT_EQ(line(1).step, 1);
  EXPECT_EQ(console.screen().cursorRow(), 6);
  EXPECT_EQ(row(7), fullRow(""));
}

TEST_F(MotorLoadsScreenTest, LeavingTheDescriptionOfTheFirstFreeLineOpensTheNextLine) {
  down(3).enter("B").down(1).key(scan::PgDn).key(scan::PgDn);
  runUntilScriptEnds();
  EXPECT_EQ(console.screen().cursorRow(), 7);  // one line on, and no further
  EXPECT_EQ(roles(7), reversedFieldsRow());
}

TEST_F(MotorLoadsScreenTest, AValueLeftWithAnEndingKeyIsNotStored) {
  setLoads({{1, 3, 5, "A", "ONE"}});
  // The 7 is above the offered range and still brings no message, because Down drops the typed
  // text before it is checked. The 9 would be a valid quantity and is dropped by PgDn in the same
  // way.
  console.type("7");
  key(scan::Down);
  console.type("9");
  key(scan::PgDn);
  runToEnd();
  EXPECT_EQ(line(1).step, 1);
  EXPECT_EQ(line(1).quantity, 3);
}

TEST_F(MotorLoadsScreenTest, HighestStepOfferedOnOpeningFollowsTheStepsInUse) {
  struct Case {
    std::vector<float> steps;
    std::string message;
  };
  const Case cases[] = {
      {{}, "Input range error :: Range is  1  to  2 "},
      {{1, 3}, "Input range error :: Range is  1  to  4 "},
      {{1, 2}, "Input range error :: Range is  1  to  2 "},
      {{18}, "Input range error :: Range is  1  to  18 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.steps));
    ScriptedConsole fresh;
    ProgramContext freshContext{fresh, planka02Identity(), InstallationSettings{}};
    SizingProgram freshProgram{freshContext, [](const std::string&) {}};
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      freshProgram.loads.lines[i + 1].step = c.steps[i];
      freshProgram.loads.lines[i + 1].codeLetter = "A";
    }
    freshProgram.loads.loadCount = static_cast<std::int16_t>(c.steps.size());
    // 99 is above any step offered, so the range message reveals the highest step on offer.
    fresh.type("99").pressCharacter(ch::Enter);
    EXPECT_THROW(enterMotorLoads(freshProgram), ScriptExhausted);
    EXPECT_EQ(fresh.screen().rowText(25), fullRow(c.message));
  }
}

TEST_F(MotorLoadsScreenTest, PassingTheStepThatEqualsTheOfferRaisesItByOne) {
  setLoads({{1, 1, 5, "A", "ONE"}, {2, 1, 5, "B", "TWO"}});
  key(scan::PgDn).down(1).key(scan::PgUp).enter("3");
  runToEnd();
  EXPECT_EQ(console.beeps(), 0);
  EXPECT_EQ(line(1).step, 3);
}

TEST_F(MotorLoadsScreenTest, TheOfferNeverPassesStep18) {
  setLoads({{18, 1, 5, "A", "ONE"}});
  // Passing the 18 would raise the offer to 19 by the same rule, but it stays at 18 and the 19 is
  // refused.
  down(1).key(scan::Up).enter("19");
  runUntilScriptEnds();
  EXPECT_EQ(row(25), fullRow("Input range error :: Range is  1  to  18 "));
}

TEST_F(MotorLoadsScreenTest, CodeLettersOfTheTableAreStoredAsTyped) {
  for (const char* code : {"a", "A", "@", "v"}) {
    SCOPED_TRACE(code);
    ScriptedConsole fresh;
    ProgramContext freshContext{fresh, planka02Identity(), InstallationSettings{}};
    SizingProgram freshProgram{freshContext, [](const std::string&) {}};
    for (int i = 0; i < 3; ++i) fresh.pressExtended(scan::Down);
    // The Enter moves on to the description, where End is accepted.
    fresh.type(code).pressCharacter(ch::Enter).pressExtended(scan::End);
    enterMotorLoads(freshProgram);
    EXPECT_EQ(freshProgram.loads.lines[1].codeLetter, code);
    EXPECT_EQ(fresh.beeps(), 0);
    // The step and quantity were never filled in, so the count depends on the code alone.
    EXPECT_EQ(freshProgram.loads.loadCount, 1);
  }
}

TEST_F(MotorLoadsScreenTest, ACodeNotInTheTableIsRefusedWithTheMessage) {
  for (const char* code : {"I", "O", "Q", "W", " "}) {
    SCOPED_TRACE(code);
    ScriptedConsole fresh;
    ProgramContext freshContext{fresh, planka02Identity(), InstallationSettings{}};
    freshContext.colours = testing::distinctScheme();
    SizingProgram freshProgram{freshContext, [](const std::string&) {}};
    for (int i = 0; i < 3; ++i) fresh.pressExtended(scan::Down);
    // The script ends here on purpose: the screen is waiting for the key that dismisses the
    // message, so row 25 still shows it.
    fresh.type(code).pressCharacter(ch::Enter);
    EXPECT_THROW(enterMotorLoads(freshProgram), ScriptExhausted);
    EXPECT_EQ(fresh.screen().rowText(25), kInvalidCodeRow);
    // The message is 31 characters long, and only its own cells are checked for the highlight.
    EXPECT_EQ(rolesOf(fresh.screen(), 25).substr(0, 31), std::string(31, 'H'));
    EXPECT_EQ(fresh.beeps(), 1);
  }
}

TEST_F(MotorLoadsScreenTest, AfterTheMessageAKeyBlanksRow25AndTheCodeIsTakenAgain) {
  down(3).enter("W");
  // This blank is used up by the message and does not reach the field, so the k that follows is
  // the whole code.
  console.type(" ");
  enter("k");
  runUntilScriptEnds();
  EXPECT_EQ(line(1).codeLetter, "k");
  EXPECT_EQ(console.beeps(), 1);
  // Row 25 was blanked in NORMAL after the message; the legend comes back on the next line.
  EXPECT_EQ(row(25), fullRow(""));
  EXPECT_EQ(roles(25), roleRow('N'));
  EXPECT_EQ(console.screen().cursorColumn(), 50);  // on to the description
}

TEST_F(MotorLoadsScreenTest, EndOrPgUpOnAnEmptyCodeGivesTheMessageInsteadOfLeaving) {
  // None of these five keys may leave the field while the code is empty. Otherwise a line could be
  // passed without the code by which loads are counted.
  for (std::uint8_t leavingKey : {scan::End, scan::PgUp, scan::Up, scan::Down, scan::Del}) {
    SCOPED_TRACE(int{leavingKey});
    ScriptedConsole fresh;
    ProgramContext freshContext{fresh, planka02Identity(), InstallationSettings{}};
    SizingProgram freshProgram{freshContext, [](const std::string&) {}};
    for (int i = 0; i < 3; ++i) fresh.pressExtended(scan::Down);
    fresh.pressExtended(leavingKey);
    EXPECT_THROW(enterMotorLoads(freshProgram), ScriptExhausted);
    EXPECT_EQ(fresh.screen().rowText(25), kInvalidCodeRow);
    EXPECT_EQ(fresh.screen().rowText(4), kHeadingRow);  // still on the entry screen
  }
}

TEST_F(MotorLoadsScreenTest, DeletingLine2OfThreeMovesLine3UpAndLeavesTwoLoads) {
  setLoads({{1, 1, 5, "A", "ONE"}, {1, 2, 10, "B", "TWO"}, {2, 3, 15, "C", "THREE"}});
  // Del is pressed in the horsepower field, so the cursor has to travel back to the step field as
  // well as the lines moving up.
  key(scan::PgDn).down(2).key(scan::Del);
  runUntilScriptEnds();
  EXPECT_EQ(row(6), lineRow({1, 1, 5, "A", "ONE"}));
  EXPECT_EQ(row(7), lineRow({2, 3, 15, "C", "THREE"}));
  EXPECT_EQ(row(8), fullRow(""));
  EXPECT_EQ(row(25), fullRow(""));  // the legend comes back on the next line arrived on
  // The line that moved up is drawn in the normal colours and is not yet reversed, although the
  // cursor is already on it.
  EXPECT_EQ(roles(7), roleRow('N'));
  EXPECT_EQ(console.screen().cursorRow(), 7);
  EXPECT_EQ(console.screen().cursorColumn(), 3);  // field 1 of the line now in its place
}

TEST_F(MotorLoadsScreenTest, AfterDeletingLine2OfThreeEndCountsTwo) {
  setLoads({{1, 1, 5, "A", "ONE"}, {1, 2, 10, "B", "TWO"}, {2, 3, 15, "C", "THREE"}});
  key(scan::PgDn).key(scan::Del);
  runToEnd();
  EXPECT_EQ(program.loads.loadCount, 2);
  EXPECT_EQ(line(2).codeLetter, "C");
  EXPECT_EQ(line(3).codeLetter, "");
}

TEST_F(MotorLoadsScreenTest, DelOnTheFirstFreeLineIsRefusedAndKeepsEveryLoadShown) {
  setLoads({{1, 1, 5, "A", "ONE"}, {1, 2, 10, "B", "TWO"}});
  key(scan::PgDn).key(scan::PgDn).key(scan::Del).key(scan::Del);
  runUntilScriptEnds();
  EXPECT_EQ(console.beeps(), 2);
  EXPECT_EQ(row(6), lineRow({1, 1, 5, "A", "ONE"}));
  EXPECT_EQ(row(7), lineRow({1, 2, 10, "B", "TWO"}));
  EXPECT_EQ(console.screen().cursorRow(), 8);
  EXPECT_EQ(console.screen().cursorColumn(), 3);
}

TEST_F(MotorLoadsScreenTest, ARefusedDelKeepsTheCursorInItsField) {
  // Unlike an accepted Del, which returns to the step field, a refused one leaves the cursor on
  // the quantity, so the 5 is stored there and the step stays 0.
  down(1).key(scan::Del).enter("5");
  runUntilScriptEnds();
  EXPECT_EQ(console.beeps(), 1);
  EXPECT_EQ(line(1).quantity, 5);
  EXPECT_EQ(line(1).step, 0);
}

TEST_F(MotorLoadsScreenTest, EndCountsOnlyTheLinesWithACodeFromLineOne) {
  setLoads({{1, 1, 5, "A", "ONE"}, {1, 1, 5, "", "NONE"}, {1, 1, 5, "C", "THREE"}});
  runToEnd();
  EXPECT_EQ(program.loads.loadCount, 1);
}

TEST_F(MotorLoadsScreenTest, EndAtOnceLeavesTheListUnchanged) {
  // The lower case code and the fraction would show any change made by drawing the fields or by
  // the recount at End.
  setLoads({{2, 4, 12.5f, "h", "CHILLER"}});
  runToEnd();
  EXPECT_EQ(program.loads.loadCount, 1);
  EXPECT_EQ(line(1).step, 2);
  EXPECT_EQ(line(1).quantity, 4);
  EXPECT_EQ(line(1).horsepower, 12.5f);
  EXPECT_EQ(line(1).codeLetter, "h");
  EXPECT_EQ(console.beeps(), 0);
}

TEST_F(MotorLoadsScreenTest, TheCursorStopsAtLine18) {
  std::vector<Load> loads;
  for (int i = 1; i <= 18; ++i) loads.push_back({1, 1, 5, "A", std::to_string(i)});
  setLoads(loads);
  for (int i = 0; i < 20; ++i) key(scan::PgDn);
  down(4).key(scan::Down);  // the end of the last field keeps it on line 18 as well
  enter("2");
  runToEnd();
  EXPECT_EQ(program.loads.loadCount, 18);
  EXPECT_EQ(line(18).step, 2);
  EXPECT_EQ(line(17).step, 1);
}

}  // namespace
}  // namespace planka
