#pragma once
// One generator set option found by a sizing, and the list of them. All fields are single
// precision, in this order, as the hand-over to the specification program carries them.

#include <algorithm>
#include <array>
#include <cstdint>

namespace planka::sizing {

inline constexpr int MaxOptions = 20;

namespace start_mode {
inline constexpr float InSteps = 1;  // meets the requirements only with the loads started in steps
inline constexpr float AllAtOnce = 2;  // meets them with every load starting at the same time
}  // namespace start_mode

struct SizingOption {
  float modelRow = 0;
  float ratedKw = 0;
  float powerFactor = 0;
  float deratedKw = 0;
  float percentUsed = 0;
  float ratedKva = 0;
  float maxStartingKva = 0;
  float startMode = 0;
  float actualDipPercent = 0;  // set only for start mode 2
  float over85 = 0;            // 1 when the loads use more than 85 % of the derated kW
};

// Entries 1 to optionCount, in model table order; entry 0 is never used.
struct OptionList {
  std::array<SizingOption, MaxOptions + 1> options{};
  std::int16_t optionCount = 0;
};

// How many options the list holds, never more than it has room for: a count read from a file
// or a hand-over may be anything, and every reader of the list walks entries 1 to this.
inline int optionsFound(const OptionList& list) {
  return std::clamp<int>(list.optionCount, 0, MaxOptions);
}

}  // namespace planka::sizing
