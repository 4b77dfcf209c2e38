#pragma once
// The words the option viewer and the option report give an option beside its numbers: the
// cooling of the set, the requirement it meets, how the loads must start, and the note on a set
// loaded beyond 85 %. One place for them, so that the screen, the report and the command line
// say the same.

#include <array>
#include <string>
#include <string_view>

#include "sizing/engine/sizing_option.h"

namespace planka::sizing {

// "AIR COOLED" or "LIQUID COOLED", by the set model's designation.
std::string_view coolingText(std::string_view setModel);

// "THIS GENERATOR MEETS THE MINIMUM REQUIREMENTS FOR A 25% VOLTAGE DIP".
std::string requirementsText(int voltageDip);

// The start mode line: loads started in steps, or all at the same time; empty for neither.
std::string_view startModeText(const SizingOption& option);

// "ACTUAL VOLTAGE DIP IS  12.3 %" for an option whose loads all start at once; empty otherwise.
std::string actualDipText(const SizingOption& option);

// What a sizing says instead of options: when a required entry is missing, and when no set of
// the range carries the job.
inline constexpr std::string_view kRequiredEntryText = "A REQUIRED ENTRY HAS NOT BEEN MADE";
inline constexpr std::string_view kNoGeneratorText =
    "A TARVEK GENERATOR IS NOT AVAILABLE TO MEET THIS CONFIGURATION";

// The two lines of the note on an option above 85 % of its derated kW.
inline constexpr std::array<std::string_view, 2> kOver85Note{
    "N O T E:  WHEN THE AVAILABLE KW'S USED EXCEEDS 85%,",
    "THIS MODEL IS NOT GENERALLY RECOMMENDED"};
bool carriesOver85Note(const SizingOption& option);

}  // namespace planka::sizing
