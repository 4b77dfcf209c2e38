/*
 * Sets up the starting accessory choices, gives the summed switch quantity to the standard
 * accessories and turns numbers into quantity texts: switches with " 2" and " 3" give each of
 * accessories 1 to 9 the text " 5".
 */
#include "transfer/documents/transfer_switch_state.h"

#include <algorithm>
#include <cmath>

#include "common/format/number_format.h"

namespace planka::transfer {

AccessoryChoices initialAccessoryChoices() {
  AccessoryChoices choices{};
  for (int a = 1; a <= kLastStandardAccessory; ++a)
    choices[static_cast<std::size_t>(a)].included = true;
  return choices;
}

void setStandardAccessoryQuantities(AccessoryChoices& accessories,
                                    std::span<const SwitchRecord> committedSwitches) {
  double total = 0;
  for (const SwitchRecord& record : committedSwitches) total += readAsNumber(record.quantityText);
  const std::string totalText = wholeNumberText(total);
  for (int a = 1; a <= kLastStandardAccessory; ++a) {
    accessories[static_cast<std::size_t>(a)].quantityText = totalText;
  }
}

std::string wholeNumberText(double value) {
  // NaN would pass through clamp, and casting it to long is undefined; infinities become 0 here
  // too, not an end of the range.
  if (!std::isfinite(value)) value = 0;
  // Halves go to the even neighbour, as the PC's integer conversion does.
  const double rounded = std::nearbyint(std::clamp(value, -32768.0, 32767.0));
  const long whole = static_cast<long>(rounded);
  return (whole < 0 ? "" : " ") + std::to_string(whole);
}

}  // namespace planka::transfer
