#pragma once
// The display setup file SETUP.INT: one line of a text item and six colour values. The codec is
// pure; the file steps record a location and go through the error handler.

#include <string>
#include <string_view>

#include "common/ui/colour_scheme.h"
#include "common/ui/error_handler.h"

namespace planka {

inline constexpr const char* kSetupFileName = "SETUP.INT";

// The scheme that the items of a setup file spell: the text item (quoted or not), then NORMAL,
// REVERSED and HIGHLIGHTED foregrounds, NORMAL, REVERSED and HIGHLIGHTED backgrounds. Fewer
// than seven items is Failure{code::InputPastEnd}.
ColourScheme parseSetupFile(std::string content);

// The written form: "text",7,0,15,0,7,0 and CR LF.
std::string setupFileText(const ColourScheme& scheme);

// Records `location`, then reads the file into `colours` (which changes only when the whole file
// has been read). Failures go to the handler, which retries or ends as the location says.
void readSetupFile(ErrorHandler& errors, ColourScheme& colours, int location,
                   const std::string& path = kSetupFileName);

// Records `location`, then writes the file anew: in full or not at all, the old file intact
// until the new one is complete. A failure the location table resumes at `location` for writes
// it again from the start.
void writeSetupFile(ErrorHandler& errors, const ColourScheme& colours, int location,
                    const std::string& path = kSetupFileName);

}  // namespace planka
