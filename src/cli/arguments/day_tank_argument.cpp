/*
 * Turns the typed day tank answer into a choice number. The text first loses its gallon unit, if
 * it has one, and the rest must be a whole number. That number is then taken as the choice itself,
 * or, when a unit was found, looked up among the capacities of all choices. The same capacity
 * function feeds the lookup and the refusal's list, so the two agree.
 */
#include "cli/arguments/day_tank_argument.h"

#include <cctype>

#include "cli/arguments/number_arguments.h"
#include "common/ui/entry_ranges.h"
#include "genspec/pages/genset_values.h"

namespace planka::cli {
namespace {

// The choices of the request (1 to 16).
constexpr int kChoices = static_cast<int>(kDayTankChoiceRange.maximum);

std::string_view withoutGallons(std::string_view text, bool& inGallons) {
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::string_view unit : {"gallons", "gallon", "gal"}) {
    // The strict comparison leaves a bare "gal" whole, so it is refused as a choice instead of
    // becoming an empty number.
    if (lower.size() > unit.size() && std::string_view(lower).ends_with(unit)) {
      inGallons = true;
      text.remove_suffix(unit.size());
      // Just one blank is dropped: "8  gal" with two leaves "8 ", which is no whole number.
      if (text.ends_with(' ')) text.remove_suffix(1);
      return text;
    }
  }
  inGallons = false;
  return text;
}

int gallonsOfChoice(int choice) {
  return static_cast<int>(genspec::dayTankGallons(static_cast<float>(choice)));
}

}  // namespace

std::string dayTankCapacities() {
  std::string list;
  for (int choice = 1; choice <= kChoices; ++choice) {
    if (choice > 1) list += choice == kChoices ? " or " : ", ";
    list += std::to_string(gallonsOfChoice(choice));
  }
  return list;
}

DayTankReading dayTankChoiceOf(std::string_view text) {
  bool inGallons = false;
  const std::string_view number = withoutGallons(text, inGallons);
  const std::optional<int> value = wholeNumberOf(number);
  if (!inGallons) {
    if (value && *value >= 1 && *value <= kChoices) return {*value, {}};
    return {std::nullopt, "not one of 1 to " + std::to_string(kChoices) +
                              " or a capacity in gallons such as 150gal"};
  }
  // Without a value the loop does not run, so "7.5gal" ends in the refusal below.
  for (int choice = 1; value && choice <= kChoices; ++choice) {
    if (gallonsOfChoice(choice) == *value) return {choice, {}};
  }
  return {std::nullopt, "no day tank of that capacity; they are " + dayTankCapacities() +
                            " gallons"};
}

}  // namespace planka::cli
