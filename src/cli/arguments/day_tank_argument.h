#pragma once
// The day tank answer of "planka spec": the choice number of the specification request (1 to
// 16), or the capacity in gallons as the document lists it ("150gal"), which is the form a user
// can check against the document without the list at hand. The request takes 2.5 and the
// document rounds it; on the command line a fraction is refused, as "--day-tank 7.5" would
// silently have become choice 8 (150 gallons).

#include <optional>
#include <string>
#include <string_view>

namespace planka::cli {

struct DayTankReading {
  std::optional<int> choice;  // 1 to 16
  std::string refusal;        // when there is no choice: why ("not one of 1 to 16 or ...")
};

// "8" is choice 8 (150 gallons), "8gal" (or "8 GAL", "8gallons") choice 1 (8 gallons). The
// number is a whole number as number_arguments.h reads it.
DayTankReading dayTankChoiceOf(std::string_view text);

// "8, 10, 20, ... or 600": the capacities offered, for the messages and the help.
std::string dayTankCapacities();

}  // namespace planka::cli
