#pragma once
// What "PLANKA01 --help" says: one screen on the program, its keys, files and settings.

#include <string_view>

namespace planka {

std::string_view planka01HelpText();

}  // namespace planka
