#pragma once
// The display setup file SETUP.INT read and written by the programs: the file steps record a
// location and go through the error handler. Its text is setup_file_codec.h.

#include <string>

#include "common/ui/colour_scheme.h"
#include "common/ui/error_handler.h"
#include "common/ui/setup_file_codec.h"

namespace planka {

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
