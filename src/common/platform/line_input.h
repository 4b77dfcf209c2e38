#pragma once
// Line input: the prompt at the cursor, the typed characters echoed, Backspace editing, Enter
// ends; the text comes back without the Enter and the cursor moves to the start of the next row.

#include <string>
#include <string_view>

#include "common/platform/console.h"

namespace planka {

std::string readLine(Console& console, std::string_view prompt);

}  // namespace planka
