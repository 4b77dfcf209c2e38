#pragma once
// Sending a document or report to the printer LPT1: or to a disk file: the destination question
// ("P, D or A"), the file name field, the scratch-file name check that leads to the overwrite
// question when the chosen name exists, and the output itself, line by line under the error
// handler. Every report of the three programs goes through here with its own settings.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/platform/output_file.h"
#include "common/text/file_name_text.h"
#include "common/ui/program_context.h"

namespace planka {

// The scratch file's name as the PC character set spells it: three characters of code 242,
// "≥≥≥". On disk it is named as a typed name would be (diskFileName).
inline constexpr std::string_view kScratchFileName = "\xF2\xF2\xF2";

struct DestinationQuestion {
  // Clears what needs clearing and places the cursor where the question is asked; the colours
  // are NORMAL when it runs. When empty, the screen is cleared and the question asked at
  // questionRow, questionColumn.
  std::function<void(ProgramContext&)> prepareScreen;
  int questionRow = 10;
  int questionColumn = 10;
  std::string prompt = "SEND SPEC TO PRINTER OR DISK FILE OR ABORT (P, D or A)";
  std::string extension;  // ".TSP"
  // Recorded before the name check and in force while the file is written.
  int location = 0;
  // Places of ResumeAt that this dialogue resumes at; 0 for none. questionPlace asks the
  // question again; fileNamePlace asks only for the file name again; reopenPlace opens the
  // chosen file again and writes the document from its start; when that fails once more the
  // file name is asked for again, so that a failure that lasts cannot hold the user for ever.
  int questionPlace = 0;
  int fileNamePlace = 0;
  int reopenPlace = 0;
  // Run when the user answers A, before the dialogue returns (a program may hand over here).
  std::function<void()> onAbort;
  // The first of the step numbers that the fatal screen shows for this dialogue's steps.
  int firstStepNumber = 0;
};

enum class DestinationOutcome { Written, Aborted };

// Asks for the destination and sends the document's bytes there. Returns when the document is
// written or the user answered A; failures take the error handler's ways, and [Esc] at a message
// of the handler while the document goes out (to the printer or a file) asks the question again.
DestinationOutcome sendDocument(ProgramContext& context, const DestinationQuestion& question,
                                std::string_view document);

// The name from a file name field: the text up to its first blank, then the extension.
std::string fileNameFromField(std::string_view fieldText, std::string_view extension);

// The scratch file beside the chosen file (a name on disk), so that renaming it never crosses
// file systems.
std::string scratchFilePathFor(const std::string& fileName, FileNameEncoding encoding);

// Whether a name on disk is the scratch file's, in either encoding of names: a listing of the
// user's files leaves it out.
bool isScratchFileName(std::string_view diskName);

// The file name field: an empty line, "ENTER FILE NAME: ", ten REVERSED blanks and a text entry
// there; the name on disk for what was typed. Nothing when the entry was left with a navigation
// key instead of Enter: the field then holds no name the user typed.
std::optional<std::string> askFileName(ProgramContext& context, std::string_view extension);

enum class NameCheck {
  Free,       // the name was free: it now exists as an empty file
  Overwrite,  // the name was taken and the user answered Y: the old file is still there
  Declined,   // the name was taken and the user answered anything else
};

// Records `location`, creates the scratch file and renames it to the chosen name (a name on
// disk). Anything else found under the scratch file's name is left alone and is a bad file name,
// so that the user can choose another directory. A name that
// the file system refuses goes to the error handler, as does an empty or directory-only name
// (bad file name, 64). A disk that refuses writing (write protected, not ready) is reported and
// then resumes at `refusedPlace` instead of being retried: the user gets to choose another name.
NameCheck checkFileName(ProgramContext& context, const std::string& fileName, int location,
                        int refusedPlace, int stepNumber);

// Runs a step under the error handler. With a refusedPlace other than 0 it is a disk step: it
// follows the refusal rule of checkFileName, and [Esc] at any message of the handler abandons
// it to refusedPlace.
void attemptStep(ProgramContext& context, int stepNumber, int refusedPlace,
                 const std::function<void()>& step);

// Writes bytes to a sink one line at a time, each line a step of its own, so that a line that
// failed is written again after the handler's key.
void writeLinesTo(ProgramContext& context, OutputSink& sink, std::string_view bytes, int stepNumber,
                  int refusedPlace);

}  // namespace planka
