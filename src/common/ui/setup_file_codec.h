#pragma once
// The text of the display setup file SETUP.INT: one line of a text item and six colour values,
// read and written without a file or a screen, so that the command line and the fuzz target take
// the same codec as the programs. setup_file.h reads and writes the file itself.

#include <optional>
#include <string>

#include "common/ui/colour_scheme.h"

namespace planka {

inline constexpr const char* kSetupFileName = "SETUP.INT";

// The scheme that the items of a setup file spell: the text item (quoted or not), then NORMAL,
// REVERSED and HIGHLIGHTED foregrounds, NORMAL, REVERSED and HIGHLIGHTED backgrounds. Nothing
// when the content is not that: fewer than seven items, or a colour item that is not a decimal
// number. Items after the seventh are not looked at.
std::optional<ColourScheme> parseSetupFile(std::string content);

// The colours of the SETUP.INT shipped with the system (data/SETUP.INT): what a program goes on
// with when the file it finds cannot be read.
ColourScheme shippedColourScheme();

// The written form: "text",7,0,15,0,7,0 and CR LF.
std::string setupFileText(const ColourScheme& scheme);

}  // namespace planka
