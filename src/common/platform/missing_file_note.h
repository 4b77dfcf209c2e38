#pragma once
// The file a program asked the user for and did not find. The screens show only the old PC
// messages ("File not found", the diskette request), which name neither the file nor the folder;
// this note keeps both, so that once the program has ended and the terminal is given back, one
// line on stderr can tell the user what was missing and where it was looked for.
//
// The file operations note every file they do not find; the error handler keeps the note for the
// end of the run only when it answered the failure with the diskette request (the program's own
// files: the display setup, the model data, a sibling program). A file the user named and
// mistyped is not reported.

#include <optional>
#include <string>

namespace planka {

struct MissingFile {
  std::string name;       // "SETUP.INT"
  std::string directory;  // where it was looked for, absolute when the system can tell
};

// Notes that `path` (absolute, or relative to the current directory) was not found.
void noteMissingFile(const std::string& path);

// Marks the last noted file as one the user was asked for: it is reported at the end of the run.
void reportMissingFileAtEnd();

// The file to report at the end of the run: the one asked for, when it is still missing now.
std::optional<MissingFile> missingFileToReport();

// Forgets both notes (tests).
void forgetMissingFile();

// The line for stderr, without its line end. A missing program is in the programs' own folder
// and needs the installation repaired; any other file belongs in the job folder, which
// "planka start" fills with the shipped files.
std::string missingFileAdvice(const std::string& programName, const MissingFile& missing);

}  // namespace planka
