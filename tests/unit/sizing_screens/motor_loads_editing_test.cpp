// The load list changes behind the motor loads entry: accepted code letters, the steps offered,
// deleting a line and counting the lines in use.

#include "sizing/screens/motor_loads_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace planka::sizing {
namespace {

// Calls the load list functions directly on lists built in memory, with no console. load() makes
// one line and listOf() stores such lines from index 1 upwards with a matching loadCount, so entry
// 0 keeps its defaults. The tests then query or change the list and compare single lines or the
// count.
MotorLoad load(float step, std::string code, std::string description = "") {
  MotorLoad line;
  line.step = step;
  line.quantity = 1;
  line.horsepower = 5;
  line.codeLetter = std::move(code);
  line.description = std::move(description);
  return line;
}

MotorLoadList listOf(const std::vector<MotorLoad>& lines) {
  MotorLoadList list;
  for (std::size_t i = 0; i < lines.size(); ++i) list.lines[i + 1] = lines[i];
  list.loadCount = static_cast<std::int16_t>(lines.size());
  return list;
}

TEST(MotorLoadsEditing, CodeLettersMatchExactlyInEitherCase) {
  for (const char* code : {"A", "a", "V", "v", "K", "@"})
    EXPECT_TRUE(isValidCodeLetter(code)) << code;
  for (const char* code : {"I", "i", "O", "Q", "W", "w", " ", "", "AA", "1"}) {
    EXPECT_FALSE(isValidCodeLetter(code)) << "'" << code << "'";
  }
}

// The offer starts at 2, and a step above the offer so far raises it to that step plus one, up to
// 18. The order matters: 3, 4 gives 4, because 4 is not above the 4 already offered, while 4, 3
// gives 5.
TEST(MotorLoadsEditing, HighestStepOfferedFollowsTheStepsAboveTheOfferSoFar) {
  struct Case {
    std::vector<float> steps;
    int expected;
  };
  const Case cases[] = {
      {{}, 2},     {{1, 3}, 4}, {{1, 2}, 2}, {{3, 4}, 4},
      {{4, 3}, 5}, {{17}, 18},  {{18}, 18},  {{40}, 18},
  };
  for (const Case& c : cases) {
    std::vector<MotorLoad> lines;
    for (float step : c.steps) lines.push_back(load(step, "A"));
    const MotorLoadList list = listOf(lines);
    EXPECT_EQ(highestStepOffered(list, list.loadCount), c.expected)
        << ::testing::PrintToString(c.steps);
  }
}

TEST(MotorLoadsEditing, DeletingMovesTheFollowingLinesUpAndKeepsTheComputedFigures) {
  MotorLoadList list = listOf({load(1, "A", "FAN"), load(2, "B", "PUMP"), load(3, "C", "LIFT")});
  list.lines[2].runningKw = 7;
  list.lines[4].step = 2;  // typed into the first free line, not yet a load
  deleteLoadLine(list, 2, 3);
  EXPECT_EQ(list.lines[1].description, "FAN");
  EXPECT_EQ(list.lines[2].description, "LIFT");
  EXPECT_EQ(list.lines[2].step, 3);
  EXPECT_EQ(list.lines[2].runningKw, 7);
  EXPECT_EQ(list.lines[3].codeLetter, "");
  EXPECT_EQ(list.lines[3].step, 2);  // the incomplete line moved up with the rest
  EXPECT_EQ(list.lines[4].step, 0);  // and does not stand twice
}

// With all 18 lines in use no incomplete line follows to move up, so the last one has to be
// emptied.
TEST(MotorLoadsEditing, DeletingFromAFullListEmptiesLine18) {
  std::vector<MotorLoad> lines;
  for (int i = 1; i <= MaxLoadLines; ++i) lines.push_back(load(1, "A", std::to_string(i)));
  MotorLoadList list = listOf(lines);
  deleteLoadLine(list, 1, MaxLoadLines);
  EXPECT_EQ(list.lines[1].description, "2");
  EXPECT_EQ(list.lines[17].description, "18");
  EXPECT_EQ(list.lines[18].codeLetter, "");
  EXPECT_EQ(list.lines[18].step, 0);
}

TEST(MotorLoadsEditing, DeletingOutsideTheLinesInUseChangesNothing) {
  MotorLoadList list = listOf({load(1, "A", "FAN")});
  for (int line : {0, 2, 19, -1}) deleteLoadLine(list, line, 1);
  EXPECT_EQ(list.lines[1].description, "FAN");
}

TEST(MotorLoadsEditing, RecountTakesTheLinesWithACodeFromLineOne) {
  struct Case {
    std::vector<std::string> codes;
    int expected;
  };
  // Counting stops at the first line without a code, so A, empty, B gives 1 although B has one. A
  // blank or \x01 does not count as a code either.
  const Case cases[] = {
      {{}, 0},         {{"A", "b", "@"}, 3}, {{"A", "", "B"}, 1},
      {{" ", "A"}, 0}, {{"A", "\x01"}, 1},   {std::vector<std::string>(18, "K"), 18},
  };
  for (const Case& c : cases) {
    std::vector<MotorLoad> lines;
    for (const std::string& code : c.codes) lines.push_back(load(1, code));
    MotorLoadList list = listOf(lines);
    // A wrong count beforehand shows that the result comes from the lines and not from the old
    // value.
    list.loadCount = 5;
    recountLoads(list);
    EXPECT_EQ(list.loadCount, c.expected) << ::testing::PrintToString(c.codes);
  }
}

}  // namespace
}  // namespace planka::sizing
