#pragma once
// What "PLANKA03 --help" says: one screen on the program, its keys, files and settings.

#include <string_view>

namespace planka {

std::string_view planka03HelpText();

}  // namespace planka
