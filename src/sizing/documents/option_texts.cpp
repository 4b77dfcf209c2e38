/*
 * Chooses the wording for an option from its model, start mode and dip, returning an empty text
 * where a line does not apply.
 */
#include "sizing/documents/option_texts.h"

#include "common/format/number_format.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/engine/model_lookup.h"

namespace planka::sizing {

std::string_view coolingText(std::string_view setModel) {
  return isAirCooled(setModel) ? "AIR COOLED" : "LIQUID COOLED";
}

// The ending comes from the voltage dip table by choice number, not by percentage: choice 4 gives
// 25% VOLTAGE DIP.
std::string requirementsText(int voltageDip) {
  return "THIS GENERATOR MEETS THE MINIMUM REQUIREMENTS FOR A " +
         std::string(voltageDipText(voltageDip));
}

std::string_view startModeText(const SizingOption& option) {
  if (option.startMode == start_mode::InSteps) {
    return "I F   L O A D S   A R E   S T A R T E D   I N   S T E P S";
  }
  if (option.startMode == start_mode::AllAtOnce) {
    return "WITH ALL LOADS STARTING   A T   T H E   S A M E   T I M E";
  }
  return {};
}

// The dip figure is read only when all loads start at once.
std::string actualDipText(const SizingOption& option) {
  if (option.startMode != start_mode::AllAtOnce) return {};
  return "ACTUAL VOLTAGE DIP IS" + formatMask("###.# %", option.actualDipPercent);
}

bool carriesOver85Note(const SizingOption& option) { return option.over85 == 1; }

}  // namespace planka::sizing
