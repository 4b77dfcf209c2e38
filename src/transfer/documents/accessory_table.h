#pragma once
// The 23 accessories of an automatic transfer switch: 1 to 9 are standard and always part of a
// specification, 10 to 23 are optional and chosen on the accessory selection screen.

#include <string_view>
#include <vector>

namespace planka::transfer {

inline constexpr int kAccessoryCount = 23;
inline constexpr int kLastStandardAccessory = 9;
inline constexpr int kFirstOptionalAccessory = 10;

// The text lines of an accessory (1 to 4 lines, none empty), numbered 1 to 23.
const std::vector<std::string_view>& accessoryLines(int accessory);

}  // namespace planka::transfer
