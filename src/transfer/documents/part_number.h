#pragma once
// The 13-character part number of a transfer switch, "T-4" + voltage, poles, wires and enclosure
// codes + "-" + ampere code, and the pole/wire pairs that cannot be built.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "transfer/documents/switch_options.h"

namespace planka::transfer {

// The chosen option of each column, in column order.
using SwitchOptions = std::array<int, kColumnCount>;

inline constexpr std::string_view kNewSwitchPartNumber = "T-460221-0030";
inline constexpr SwitchOptions kFirstOptions{1, 1, 1, 1, 1};

std::string composePartNumber(const SwitchOptions& options);

// Writes one column's code into a part number, as the screen does when an option changes.
void placeColumnCode(std::string& partNumber, SwitchColumn column, int option);

// The options whose codes make up the part number, as the definition screen composes it; nothing
// when it is not 13 characters, a code is no option of its column, or the fixed characters
// ("T-4", "-") differ. `refusal` then gets the reason, e.g. "no VOLTAGE code 59".
std::optional<SwitchOptions> optionsOfPartNumber(std::string_view partNumber,
                                                 std::string* refusal = nullptr);

// True when characters 6 and 7 of the part number (poles code, wires code) form one of the
// pairs "24", "32", "42", "44", "52", "53".
bool hasInvalidPoleWirePair(std::string_view partNumber);

}  // namespace planka::transfer
