#pragma once
// The display setup file SETUP.INT: one line of a text item and six colour values. The codec is
// pure; the file steps record a location and go through the error handler.

#include <optional>
#include <string>
#include <string_view>

#include "common/ui/colour_scheme.h"
#include "common/ui/error_handler.h"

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

// Records `location`, then reads the file into `colours`. A missing file goes to the handler,
// which asks for it and tries again as the location says. A file that is there but cannot be
// read as the seven items (damaged, short, refused by the reading, unreadable) gives the shipped
// colours without a message: the screens stay usable, and [F3] in PLANKA01 writes a good file.
void readSetupFile(ErrorHandler& errors, ColourScheme& colours, int location,
                   const std::string& path = kSetupFileName);

// Records `location`, then writes the file anew: in full or not at all, the old file intact
// until the new one is complete. A failure the location table resumes at `location` for writes
// it again from the start.
void writeSetupFile(ErrorHandler& errors, const ColourScheme& colours, int location,
                    const std::string& path = kSetupFileName);

}  // namespace planka
