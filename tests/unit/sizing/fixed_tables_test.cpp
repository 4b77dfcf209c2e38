/*
 * Pins the sizing engine's constant tables, its model lookups and its interpolation to literal
 * values. Choices and table rows count from 1, so 0 stands for no match, and a number outside the
 * range must give 0 or an empty text. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "sizing/engine/builtin_tables.h"
#include "sizing/engine/interpolate.h"
#include "sizing/engine/model_lookup.h"

namespace planka::sizing {
namespace {

// The row is the letter's place in the alphabet less the skipped letters before it: V is 22nd,
// less I, O and Q, so 19. "KK" must fail because the whole text is compared, not its first
// character.
TEST(CodeLetters, MatchInEitherCaseAndSkipTheLettersThatAreNoCodes) {
  EXPECT_EQ(findCodeLetter("K"), 10);
  EXPECT_EQ(findCodeLetter("k"), 10);
  EXPECT_EQ(codeLetterRow(10).kvaPerHp, "8.50");
  EXPECT_EQ(findCodeLetter("V"), 19);
  EXPECT_EQ(findCodeLetter("@"), 20);
  EXPECT_EQ(codeLetterRow(20).kvaPerHp, "1");
  for (const char* notACode : {"I", "o", "Q", "W", "", "KK", " "}) {
    EXPECT_EQ(findCodeLetter(notACode), 0) << notACode;
  }
  EXPECT_EQ(codeLetterRow(21).upper, "");
}

TEST(SelectionTexts, VoltageAndPhaseSitAtCharacters1To7And17) {
  const char* expectedKeys[] = {"",         "120/2401", "120/2403", "120/2083",
                                "139/2403", "277/4803", "347/6003"};
  for (int choice = 1; choice <= 6; ++choice) {
    const std::string_view text = voltsPhaseText(choice);
    // Must stop the test here: text[16] below is undefined on a shorter view.
    ASSERT_EQ(text.size(), 23u);
    EXPECT_EQ(std::string(text.substr(0, 7)) + text[16], expectedKeys[choice]);
    EXPECT_EQ(wireCount(choice), choice == 1 ? "3" : "4");
  }
  EXPECT_EQ(voltsPhaseText(0), "");
  EXPECT_EQ(voltsPhaseText(7), "");
  EXPECT_EQ(fuelText(4), "NATURAL GAS");
  EXPECT_EQ(fuelText(5), "");
}

// Choice 1 is 10 %, choice 6 is 35 %. The formula alone would give 5 for choice 0 and 40 for
// choice 7, so the range has to be checked as well.
TEST(SelectionTexts, DipPercentIsFiveTimesChoicePlusOne) {
  for (int choice = 1; choice <= 6; ++choice) {
    EXPECT_EQ(voltageDipPercent(choice), 5 * (choice + 1)) << voltageDipText(choice);
  }
  EXPECT_EQ(voltageDipPercent(0), 0);
  EXPECT_EQ(voltageDipPercent(7), 0);
}

TEST(ModelLookup, AirCooledOnlyWithAnUpperCaseMInFourthPlace) {
  EXPECT_TRUE(isAirCooled("20XMKA"));
  EXPECT_TRUE(isAirCooled("25XMA"));
  EXPECT_FALSE(isAirCooled("25XmA"));
  EXPECT_FALSE(isAirCooled("27.5XKA"));
  // Too short to have a fourth character, whatever its letters.
  EXPECT_FALSE(isAirCooled("MMM"));
  EXPECT_FALSE(isAirCooled(""));
}

TEST(ModelLookup, KwOfAFuelIsItsColumnAndNothingOutsideTheTable) {
  ModelTable table;
  for (int fuel = 1; fuel <= 4; ++fuel) table.set(3, fuel, 10.0f * fuel);
  EXPECT_EQ(kwForFuel(table, 3, 1), 10.0f);
  EXPECT_EQ(kwForFuel(table, 3, 4), 40.0f);
  EXPECT_EQ(kwForFuel(table, 3, 0), 0.0f);
  EXPECT_EQ(kwForFuel(table, 3, 5), 0.0f);  // column 5 is the phase count, not a fuel
  EXPECT_EQ(kwForFuel(table, 168, 1), 0.0f);
  EXPECT_EQ(kwForFuel(table, -1, 1), 0.0f);
}

TEST(Interpolate, EndsAreExactAndTheMiddleIsOnTheLine) {
  EXPECT_EQ(interpolate(5, 1, 4.6f, 1.0f, 5), 4.6f);
  EXPECT_EQ(interpolate(5, 1, 4.6f, 1.0f, 1), 1.0f);
  EXPECT_EQ(interpolate(5, 1, 4.6f, 1.0f, 3), 2.8f);
  EXPECT_EQ(interpolate(10, 0, 20, 0, 2.5f), 5.0f);
  // y2 - (x2 - x) x (y2 - y1) / (x2 - x1) in that order; y1 + (x - x1) x (y2 - y1) / (x2 - x1)
  // gives 6.61356783, one bit lower.
  EXPECT_EQ(interpolate(10, 7.5f, 8.135f, 6.101f, 8.13f), 0x1.a744b4p+1f * 2);
  EXPECT_EQ(interpolate(3, 3, 7, 1, 3), 7.0f);  // no division by zero for a repeated point
}

}  // namespace
}  // namespace planka::sizing
