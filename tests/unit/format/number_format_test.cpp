/*
 * Pins down, character by character, how numbers and text are written through masks and in the
 * free format, and how text is read back as a number. The mask tests move from single number
 * fields through text fields to whole screen and report lines, where each field must keep its
 * columns whatever its value. The free format and the reader have tables of their own, and the
 * last test joins them by writing floats and reading them back. The tests share no state, so they
 * may run in any order.
 */
#include "common/format/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace planka {
namespace {

// The texts are string literals, which live as long as the program, so the table can keep bare
// pointers to them.
struct MaskCase {
  const char* mask;
  float value;
  const char* expected;
};

// Every table has a fixture class of its own because the suite is named after it; that is also why
// the prefix "Cases" can be used three times in this file.
class OneNumberMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(OneNumberMask, WritesTheNumberRightAligned) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(formatMask(c.mask, c.value), c.expected)
      << "mask \"" << c.mask << "\" value " << c.value;
}

// 1.005f is stored as about 1.004999995, so rounding the binary value would give 1.00; its
// seven-digit decimal 1.005000 gives 1.01. Rounding also comes before the width check: 999.5 in
// "###" becomes 1000, which needs four positions and so gives asterisks. -0.04 in "####.#" rounds
// to zero and loses its minus sign. 123456 in "##,###" would need seven characters with its comma,
// but the field has six. A percent sign is plain text and does not scale the value.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneNumberMask,
    ::testing::Values(
        MaskCase{"###", 5, "  5"}, MaskCase{"##", 3, " 3"}, MaskCase{"####.#", 66.66667f, "  66.7"},
        MaskCase{"###### %", 84.6f, "    85 %"}, MaskCase{"######", 15000, " 15000"},
        MaskCase{"####.#", 0, "   0.0"}, MaskCase{"####.##", 0, "   0.00"},
        // Half away from zero on the 7-digit decimal, not on the binary value.
        MaskCase{"#", 2.5f, "3"}, MaskCase{"#", -2.5f, "*"}, MaskCase{"##", -2.5f, "-3"},
        MaskCase{"#.##", 0.125f, "0.13"}, MaskCase{"###.# %", 12.25f, " 12.3 %"},
        MaskCase{"#.##", 1.005f, "1.01"}, MaskCase{"####.#", 999.95f, "1000.0"},
        MaskCase{"###", 999.5f, "***"}, MaskCase{"####", 0.4f, "   0"},
        // A value below 1: the "0" before the point only where a position is free.
        MaskCase{"##.##", 0.5f, " 0.50"}, MaskCase{"#.##", -0.5f, "-.50"},
        MaskCase{".##", 0.5f, ".50"}, MaskCase{"####.#", -0.04f, "   0.0"},
        // The minus sign takes a digit position.
        MaskCase{"###", -5, " -5"}, MaskCase{"###", -99, "-99"}, MaskCase{"###", -100, "***"},
        // Thousands grouping; the comma counts as a position.
        MaskCase{"##,###", 1234, " 1,234"}, MaskCase{"##,###", 12, "    12"},
        MaskCase{"##,###", 12345, "12,345"}, MaskCase{"##,###", 123456, "******"},
        MaskCase{"#,###,###.#", 1234567, "1,234,567.0"}, MaskCase{"###,", 5, "  5,"},
        // Too wide for the field, or not a number: the whole field in asterisks.
        MaskCase{"##", 100, "**"}, MaskCase{"#### km", 1e30f, "**** km"},
        MaskCase{"##.#", std::numeric_limits<float>::quiet_NaN(), "****"},
        MaskCase{"###", std::numeric_limits<float>::infinity(), "***"},
        // Literal characters, including a lone backslash and a point with no digit after it.
        MaskCase{"No. ##", 7, "No.  7"}, MaskCase{"x\\ ##", 7, "x\\  7"}));

// Masks as the screens and reports use them, literal text around the fields.
TEST(ScreenAndReportMasks, KeepTheirTextAndColumns) {
  EXPECT_EQ(formatMask("     S T E P ###", 2.0f), "     S T E P   2");
  EXPECT_EQ(formatMask("   ENTER OPTION  ### OPTION(S) ARE AVAILABLE", 12.0f),
            "   ENTER OPTION   12 OPTION(S) ARE AVAILABLE");
  EXPECT_EQ(formatMask("###", 0.0f), "  0");
  // The field is ten wide, the eight blanks and both backslashes, which the date fills exactly.
  EXPECT_EQ(formatMask(" \\        \\", {std::string("12-22-2026")}), " 12-22-2026");
  // The field directly follows the word before it; the blank in the result is the unused first
  // position of "###.#".
  EXPECT_EQ(formatMask("ACTUAL VOLTAGE DIP IS###.# %", 23.25f), "ACTUAL VOLTAGE DIP IS 23.3 %");
}

// Text is left-aligned, cut on the right when too long and filled with blanks when too short. Two
// blanks between the backslashes make a field of four, so "ABCDEF" becomes "ABCD". An empty text
// still fills its field.
TEST(TextMask, FieldIsTwoWiderThanTheBlanksBetweenItsBackslashes) {
  EXPECT_EQ(formatMask("\\  \\", {std::string("ABCDEF")}), "ABCD");
  EXPECT_EQ(formatMask("\\  \\", {std::string("AB")}), "AB  ");
  EXPECT_EQ(formatMask("\\\\", {std::string("X")}), "X ");
  EXPECT_EQ(formatMask("[\\\\]", {std::string("")}), "[  ]");
}

// The motor loads entry screen line: step, quantity, horsepower, motor code and description.
TEST(LoadLineMask, PutsEveryFieldInItsColumns) {
  const std::string mask =
      " ###       ###         ####.##         \\\\        \\                            \\";
  // The column numbers below hold only for a mask of exactly this length, so the test stops here
  // if the mask was changed.
  ASSERT_EQ(mask.size(), 79u);
  std::string expected(79, ' ');
  // Columns count from 1 as on the screen, string positions from 0. The replaced part is as long
  // as the text, so the line stays 79 long as long as the text ends within it.
  auto place = [&expected](int column, const std::string& text) {
    expected.replace(column - 1, text.size(), text);
  };
  place(2, " 12");
  place(12, "  3");
  place(24, "  15.50");
  place(40, "F ");
  place(50, "CHILLED WATER PUMP            ");
  EXPECT_EQ(
      formatMask(mask, {12.0f, 3.0f, 15.5f, std::string("F"), std::string("CHILLED WATER PUMP")}),
      expected);

  // A horsepower too wide for its field must not push the later fields out of their columns.
  const std::string wide =
      formatMask(mask, {1.0f, 1.0f, 123456.0f, std::string("A"), std::string("X")});
  // 123456.00 needs nine characters and its field has seven. Position 23 is column 24, where the
  // horsepower starts; 39 and 49 are columns 40 and 50.
  EXPECT_EQ(wide.size(), 79u);
  EXPECT_EQ(wide.substr(23, 7), "*******");
  EXPECT_EQ(wide.substr(39, 2), "A ");
  EXPECT_EQ(wide.substr(49, 1), "X");
}

TEST(LoadLineMask, ReportLineWithAllSixFields) {
  const std::string mask =
      "    ####  ####.##   \\\\    ####.##   ####.##  \\                            \\";
  EXPECT_EQ(formatMask(mask, {2.0f, 7.5f, std::string("G"), 41.3f, 6.75f, std::string("FAN")}),
            "       2     7.50   G       41.30      6.75  FAN                           ");
}

// The literal text up to the missing field is still written, but nothing after it: " C" does not
// appear. A mask without fields comes out whole.
TEST(SeveralFields, StopBeforeTheFirstFieldWithoutAValue) {
  EXPECT_EQ(formatMask("A ## B ## C", {1.0f}), "A  1 B ");
  EXPECT_EQ(formatMask("A ## B ## C", std::vector<MaskValue>{}), "A ");
  EXPECT_EQ(formatMask("no fields here", std::vector<MaskValue>{}), "no fields here");
}

// A mask without any field is written once even when a value is left over, since starting it again
// would never use the value up.
TEST(SeveralFields, LeftOverValuesStartTheMaskAgain) {
  EXPECT_EQ(formatMask("##;", {1.0f, 2.0f}), " 1; 2;");
  EXPECT_EQ(formatMask("fixed", {1.0f}), "fixed");
}

// A text in a number field counts with its leading number, so "42x" gives 42. A number in a text
// field is written in the free form, with a blank in the sign's place, then left-aligned and
// padded.
TEST(SeveralFields, MismatchedValuesAreConverted) {
  EXPECT_EQ(formatMask("###", {std::string("42x")}), " 42");
  EXPECT_EQ(formatMask("\\    \\", {2.5f}), " 2.5  ");
}

struct FreeCase {
  float value;
  const char* expected;
};

class FreeNumber : public ::testing::TestWithParam<FreeCase> {};

TEST_P(FreeNumber, WritesSevenSignificantDigitsAndBlanks) {
  EXPECT_EQ(freeNumber(GetParam().value), GetParam().expected);
}

// The first position holds the minus sign or a blank, and no zero stands before the point. 9999999
// still fits in seven digits, while 12345678 needs eight and turns to an exponent with its digits
// rounded to 1.234568. On the small side .0000001 is the last plain form and 1E-08 already has an
// exponent.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreeNumber,
    ::testing::Values(FreeCase{3, " 3 "}, FreeCase{0.8f, " .8 "}, FreeCase{-2.5f, "-2.5 "},
                      FreeCase{125, " 125 "}, FreeCase{100, " 100 "}, FreeCase{0, " 0 "},
                      FreeCase{-0.0f, " 0 "}, FreeCase{0.75f, " .75 "}, FreeCase{-0.5f, "-.5 "},
                      FreeCase{1.0f / 3, " .3333333 "}, FreeCase{66.66667f, " 66.66667 "},
                      FreeCase{15000, " 15000 "}, FreeCase{9999999, " 9999999 "},
                      FreeCase{12345678, " 1.234568E+07 "}, FreeCase{1.5e7f, " 1.5E+07 "},
                      FreeCase{-1e7f, "-1E+07 "}, FreeCase{1e-7f, " .0000001 "},
                      FreeCase{1e-8f, " 1E-08 "}, FreeCase{2.5e-20f, " 2.5E-20 "},
                      FreeCase{3e38f, " 3E+38 "},
                      FreeCase{std::numeric_limits<float>::quiet_NaN(), " NaN "},
                      FreeCase{std::numeric_limits<float>::infinity(), " Inf "},
                      FreeCase{-std::numeric_limits<float>::infinity(), "-Inf "}));

TEST(NumberText, IsTheFreeFormatWithoutTheTrailingBlank) {
  EXPECT_EQ(numberText(3), " 3");
  EXPECT_EQ(numberText(-2.5f), "-2.5");
  EXPECT_EQ(numberText(0.8f), " .8");
}

struct ReadCase {
  const char* text;
  double expected;
};

class ReadAsNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadAsNumber, TakesTheLongestLeadingNumber) {
  EXPECT_DOUBLE_EQ(readAsNumber(GetParam().text), GetParam().expected)
      << '"' << GetParam().text << '"';
}

// Reading stops at the first character that cannot continue the number, and text without a leading
// number gives 0. An exponent counts only with digits: "2E" is 2 and "3e+" is 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadAsNumber,
    ::testing::Values(ReadCase{"1/2", 1}, ReadCase{"12abc", 12}, ReadCase{"", 0},
                      ReadCase{"  -.5x", -0.5}, ReadCase{".", 0}, ReadCase{"+3", 3},
                      ReadCase{"\t7 ", 7}, ReadCase{"1.2.3", 1.2}, ReadCase{"--1", 0},
                      ReadCase{"-", 0}, ReadCase{"5.", 5}, ReadCase{"x12", 0}, ReadCase{"007", 7},
                      ReadCase{"1 2", 1}, ReadCase{"1,5", 1}, ReadCase{" 1.5E+07 ", 1.5e7},
                      ReadCase{" 1E-08 ", 1e-8}, ReadCase{"2e3", 2000}, ReadCase{"2E", 2},
                      ReadCase{"3e+", 3}, ReadCase{"4E-x", 4}, ReadCase{"1e-999", 0}));

TEST(ReadAsNumberLimits, AHugeExponentIsInfiniteNotACrash) {
  EXPECT_TRUE(std::isinf(readAsNumber("1e999")));
  EXPECT_LT(readAsNumber("-1e999"), 0);
  EXPECT_DOUBLE_EQ(readAsNumber(std::string(5000, '9').insert(0, "0.")), 1.0);
}

TEST(FreeNumberReadBack, GivesTheSameFloat) {
  for (float value : {3.0f, 0.8f, -2.5f, 1.5e7f, 1e-8f, 999.9f, 0.01f, 12345678.0f}) {
    // The reader returns a double, so the cast is needed: 0.8 as a double differs from 0.8f.
    // 12345678 has one digit too many for the free format, is written as 1.234568E+07 and comes
    // back as 12345680.
    EXPECT_EQ(static_cast<float>(readAsNumber(freeNumber(value))),
              value == 12345678.0f ? 12345680.0f : value)
        << freeNumber(value);
  }
}

}  // namespace
}  // namespace planka
