#pragma once
// The actions of the file utility menu. Each returns to the menu when it is done; a file error
// that the error handler sends back to the menu unwinds with ResumeAt to the menu's loop.

#include <string_view>

#include "sizing/screens/sizing_program.h"

namespace planka::file_utility {

// The extension of configuration files.
inline constexpr std::string_view kExtension = ".GSC";

void saveConfiguration(SizingProgram& program);
void retrieveConfiguration(SizingProgram& program);
void identifyConfiguration(ProgramContext& context);
void deleteFile(ProgramContext& context);
void listFiles(ProgramContext& context);

// True for the places the handler resumes at when it abandons one of these actions.
bool isAbandonPlace(int place);

}  // namespace planka::file_utility
