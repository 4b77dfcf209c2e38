#pragma once
// [F10] on the configuration screen: the required entries checked, the load figures computed,
// the model table searched with the count of options shown as it grows, and the options menu
// when anything was found. The configuration screen is drawn again in full at the end.

#include <chrono>
#include <functional>

#include "sizing/screens/sizing_program.h"

namespace planka {

// How long the final option count stays on the screen before the options menu replaces it.
inline constexpr std::chrono::milliseconds kOptionCountPause{300};

// Waits while the final count is read. Empty: wait kOptionCountPause on the real clock (tests
// give their own, which lets them look at the screen at that moment without waiting).
using CountPause = std::function<void()>;

void sizeGensets(SizingProgram& program, const CountPause& pause = {});

}  // namespace planka
