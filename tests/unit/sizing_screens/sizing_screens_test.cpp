// The sizing run on the screen: the required-entry message, the count of options found, the
// message when no set qualifies, and the configuration screen drawn again at the end.

#include <gtest/gtest.h>

#include "sizing/screens/sizing_run.h"
#include "sizing_screens/sizing_program_test_support.h"

namespace planka {
namespace {

using testing::fullRow;
using testing::kHighlighted;
using testing::kNormal;
using testing::rowOf;
using testing::runHasColours;

constexpr const char* kRequiredEntry =
    "        A REQUIRED ENTRY HAS NOT BEEN MADE :: Press any key to continue";
constexpr const char* kNotAvailable =
    "A TARVEK GENERATOR IS NOT AVAILABLE TO MEET THIS CONFIGURATION :: Press a key";

class SizingRunTest : public ::testing::Test, protected testing::SizingFixture {
 protected:
  SizingRunTest() {
    program.configuration.voltsPhase = 5;  // 277/480 volts, 3 phase
    program.configuration.voltageDip = 6;  // 35 %: the capability is startKvaAt35 itself
    program.configuration.fuel = 1;
    program.configuration.lightingKw = 60;  // 60 kW running and starting, all in step 1
    // Too small; then 92 % used (an option, the search goes on); then the first that starts
    // everything at once within 85 % (the last option); then one never examined.
    addModel(1, 50, 500);
    addModel(2, 65, 100);
    addModel(3, 100, 100);
    addModel(4, 200, 400);
    // Two loads of no power out of step order: a sizing sorts them, a refused one leaves them.
    program.loads.loadCount = 2;
    program.loads.lines[1] = {2, 1, 0, "@", "PUMP", 0, 0};
    program.loads.lines[2] = {1, 1, 0, "@", "FAN", 0, 0};
  }

  void addModel(int r, float kw, float startKvaAt35) {
    program.models->text.mutableRow(r) = {"F" + std::to_string(r), "SET" + std::to_string(r),
                                          "277/480"};
    program.models->table.set(r, 1, kw);
    program.models->table.set(r, 5, 3);
    program.models->table.set(r, 7, 20000);  // no derating at any altitude or temperature
    program.models->table.set(r, 9, 200);
    program.models->table.set(r, 10, startKvaAt35);
  }

  // Runs the sizing; the screen at the moment of the first key is kept.
  void runSizing() {
    console.onKey([this](std::size_t index) {
      if (index == 0) atFirstKey = console.screen();
    });
    sizeGensets(program, [this] { atPause = console.screen(); });
  }

  void expectConfigurationScreen() {
    EXPECT_EQ(row(2), rowOf({{29, "GENERATOR CONFIGURATION"}}));
    EXPECT_EQ(row(25), fullRow(""));
  }

  Screen atFirstKey;
  Screen atPause;
};

TEST_F(SizingRunTest, AMissingChoiceStopsTheSizingWithItsMessage) {
  struct Case {
    std::int16_t voltsPhase, voltageDip, fuel;
  };
  for (const Case c : {Case{0, 0, 0}, Case{0, 6, 1}, Case{5, 0, 1}, Case{5, 6, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.voltsPhase << "," << c.voltageDip << "," << c.fuel);
    program.configuration.voltsPhase = c.voltsPhase;
    program.configuration.voltageDip = c.voltageDip;
    program.configuration.fuel = c.fuel;
    program.options.optionCount = 3;  // the last sizing's list is left alone
    console.pressCharacter('x');
    runSizing();
    EXPECT_EQ(atFirstKey.rowText(25), fullRow(kRequiredEntry));
    EXPECT_TRUE(runHasColours(atFirstKey, 25, 1, 71, kHighlighted));
    expectConfigurationScreen();
    EXPECT_EQ(program.options.optionCount, 3);
    EXPECT_EQ(program.loads.lines[1].description, "PUMP");  // not sorted
  }
}

TEST_F(SizingRunTest, TheFinalCountIsShownBeforeTheMenu) {
  console.type("3").pressCharacter(ch::Enter);
  runSizing();
  EXPECT_EQ(atPause.rowText(12), rowOf({{29, "  2"}, {33, "OPTION(S) GENERATED"}}));
  EXPECT_TRUE(runHasColours(atPause, 12, 1, 80, kHighlighted));  // cleared in HIGHLIGHTED
  EXPECT_EQ(atFirstKey.rowText(3), rowOf({{28, "SIZED GENSET OPTIONS MENU"}}));
  EXPECT_EQ(atFirstKey.cell(1, 1).background, kNormal.background);  // NORMAL again for the menu
  expectConfigurationScreen();
  ASSERT_EQ(program.options.optionCount, 2);
  EXPECT_EQ(program.options.options[1].modelRow, 2);
  EXPECT_EQ(program.options.options[2].modelRow, 3);
  EXPECT_EQ(program.totals.totalRunningKw, 60);
  EXPECT_EQ(program.loads.lines[1].description, "FAN");  // sorted by the load arithmetic
}

TEST_F(SizingRunTest, NoQualifyingSetShowsItsMessageAndNoCount) {
  program.configuration.lightingKw = 300;  // more than any model carries
  program.options.optionCount = 3;
  console.pressCharacter(ch::Enter);
  runSizing();
  EXPECT_EQ(atFirstKey.rowText(12), rowOf({{33, "OPTION(S) GENERATED"}}));
  EXPECT_EQ(atFirstKey.rowText(25), rowOf({{2, kNotAvailable}}));
  EXPECT_TRUE(runHasColours(atFirstKey, 25, 2, 77, kHighlighted));
  expectConfigurationScreen();
  EXPECT_EQ(program.options.optionCount, 0);
}

TEST_F(SizingRunTest, F10OnTheConfigurationScreenRunsTheSizing) {
  program.configuration.fuel = 0;
  console.pressExtended(scan::F10).pressCharacter(' ').pressExtended(scan::End);
  console.onKey([this](std::size_t index) {
    if (index == 1) atFirstKey = console.screen();
  });
  showAndRunUntilEnd();
  EXPECT_EQ(atFirstKey.rowText(25), fullRow(kRequiredEntry));
  expectConfigurationScreen();
  EXPECT_EQ(console.keysLeft(), 0u);
}

}  // namespace
}  // namespace planka
