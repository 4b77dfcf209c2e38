#pragma once
// What "PLANKA02 --help" says: one screen on the program, its keys, files and settings.

#include <string_view>

namespace planka {

std::string_view planka02HelpText();

}  // namespace planka
