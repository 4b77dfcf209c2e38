// The day tank answer: a choice number or a capacity the document lists, never a fraction or
// another spelling of a number.

#include "cli/arguments/day_tank_argument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cli/arguments/number_arguments.h"

namespace planka::cli {
namespace {

// A bare number is a choice and a number with a unit is a capacity, so "8" is choice 8 (150
// gallons) while "8gal" is choice 1.
TEST(DayTankArgument, AChoiceNumberOrACapacityInGallonsAsTheDocumentListsIt) {
  // The refusal for text that is neither a bare whole number from 1 to 16 nor a number with its
  // unit; "gal" alone falls here too.
  const std::string notAChoice = "not one of 1 to 16 or a capacity in gallons such as 150gal";
  // The refusal once a unit follows a number but the table has no such capacity. The position in
  // this list is the choice: 275 stands tenth, so "275Gallon" gives 10.
  const std::string notListed =
      "no day tank of that capacity; they are 8, 10, 20, 25, 50, 75, 100, 150, 200, 275, 350, "
      "400, 450, 500, 550 or 600 gallons";
  const struct {
    const char* typed;
    std::optional<int> choice;
    std::string refusal;
  } cases[] = {
      {"1", 1, ""},
      {"8", 8, ""},  // a choice number: 150 gallons
      {"16", 16, ""},
      {"007", 7, ""},
      {"8gal", 1, ""},  // a capacity: the first choice
      {"150gal", 8, ""},
      {"150 GAL", 8, ""},
      {"600gallons", 16, ""},
      {"275Gallon", 10, ""},
      {"0", std::nullopt, notAChoice},
      {"17", std::nullopt, notAChoice},
      {"7.5", std::nullopt, notAChoice},  // the README's example once: silently choice 8
      {"2.5", std::nullopt, notAChoice},
      {"1e0", std::nullopt, notAChoice},
      {"1e308", std::nullopt, notAChoice},
      {"0x10", std::nullopt, notAChoice},
      {"+3", std::nullopt, notAChoice},
      {"-1", std::nullopt, notAChoice},
      {" 3", std::nullopt, notAChoice},
      {"", std::nullopt, notAChoice},
      {"gal", std::nullopt, notAChoice},
      {"30gal", std::nullopt, notListed},
      {"7.5gal", std::nullopt, notListed},
      {"150  gal", std::nullopt, notListed},
  };
  // Both fields are compared each time: an accepted answer must leave the refusal empty, and a
  // refused one must leave no choice.
  for (const auto& c : cases) {
    const DayTankReading reading = dayTankChoiceOf(c.typed);
    EXPECT_EQ(reading.choice, c.choice) << c.typed;
    EXPECT_EQ(reading.refusal, c.refusal) << c.typed;
  }
}

// Leading zeros are allowed, but a plus sign, a space, a comma or an exponent refuses the whole
// text rather than ending the number early.
TEST(WholeNumberArgument, IsDecimalDigitsWithAMinusForANegativeOneAndNothingElse) {
  // An empty value means refused, which keeps it apart from a typed 0. The eleven-digit case is
  // beyond a 32-bit int and must be refused, not wrapped or clamped.
  const struct {
    const char* typed;
    std::optional<int> value;
  } cases[] = {
      {"0", 0},      {"12", 12},           {"007", 7},           {"-3", -3},
      {"", {}},      {"+3", {}},           {"0x10", {}},         {"0x1p3", {}},
      {"1e0", {}},   {"1.0", {}},          {"1e308", {}},        {" 1", {}},
      {"1 ", {}},    {"99999999999", {}},  {"-", {}},            {"1,000", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(wholeNumberOf(c.typed), c.value) << c.typed;
}

}  // namespace
}  // namespace planka::cli
