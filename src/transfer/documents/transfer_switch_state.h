#pragma once
// What the transfer switch specification keeps in memory for the whole run of PLANKA01: the
// fifteen switch records of the current specification and the accessory choices, which a later
// specification in the same run starts from.

#include <array>
#include <span>
#include <string>

#include "transfer/documents/accessory_table.h"
#include "transfer/documents/part_number.h"

namespace planka::transfer {

inline constexpr int kSwitchPages = 15;

struct SwitchRecord {
  std::string quantityText;  // empty while not committed, else " 3" for a quantity of 3
  std::string partNumber;
  SwitchOptions options{};

  bool committed() const { return !quantityText.empty(); }
};

struct AccessoryChoice {
  bool included = false;
  std::string quantityText;  // " 2"
};

// Index 0 unused: accessories 1 to 23.
using AccessoryChoices = std::array<AccessoryChoice, kAccessoryCount + 1>;

AccessoryChoices initialAccessoryChoices();

// The standard accessories (1 to 9) are wanted once for every switch: each gets the total
// quantity of the committed switches, as the accessory selection sets them when it ends.
void setStandardAccessoryQuantities(AccessoryChoices& accessories,
                                    std::span<const SwitchRecord> committedSwitches);

struct TransferSwitchState {
  std::array<SwitchRecord, kSwitchPages + 1> switches{};  // index 0 unused: switches 1 to 15
  AccessoryChoices accessories = initialAccessoryChoices();
};

// A whole number as the programs turn a value into text: rounded, with a leading blank when not
// negative (" 3", "-2"). Values beyond the 16-bit range are held at its ends.
std::string wholeNumberText(double value);

}  // namespace planka::transfer
