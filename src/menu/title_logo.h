#pragma once
// The title screen's block logo: rows 1 to 17, columns 1 to 47, in code page 437 characters.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace planka {

inline constexpr int kLogoRows = 17;
inline constexpr int kLogoColumns = 47;

// Each row exactly kLogoColumns characters wide.
const std::array<std::string, kLogoRows>& titleLogo();

}  // namespace planka
