#include "common/ui/destination_question.h"

#include <memory>

#include "common/platform/failure.h"
#include "common/platform/files.h"
#include "common/platform/output_file.h"
#include "common/platform/line_input.h"
#include "common/platform/printer.h"

namespace planka {

namespace {

constexpr std::string_view kFileNamePrompt = "ENTER FILE NAME: ";
constexpr int kFileNameWidth = 10;

bool isAnswer(const std::string& answer, char letter) {
  return answer.size() == 1 && (answer[0] == letter || answer[0] == letter + ('a' - 'A'));
}

// A name whose last part is empty or starts with a dot would become a hidden file such as
// ".TSP": the PC never accepted such names, so they are bad file names here too.
bool isUsableFileName(const std::string& fileName) {
  const std::string base = baseNameOf(fileName);
  return !base.empty() && base.front() != '.';
}

bool refusesWriting(int errorCode) {
  return errorCode == code::DiskWriteProtected || errorCode == code::DiskNotReady;
}

// A file that the name check created empty for this document: if the document never gets
// written into it, it is removed again rather than left behind as an empty document.
class NewFileGuard {
 public:
  NewFileGuard(std::string path, bool created) : path_(std::move(path)), armed_(created) {}
  ~NewFileGuard() {
    if (!armed_) return;
    try {
      removeFile(path_);
    } catch (...) {
      // Best effort while unwinding: the failure that brought us here is the one reported.
    }
  }
  NewFileGuard(const NewFileGuard&) = delete;
  NewFileGuard& operator=(const NewFileGuard&) = delete;
  void keep() { armed_ = false; }

 private:
  std::string path_;
  bool armed_;
};

enum class Stage { Question, FileName, Open };

class DestinationDialogue {
 public:
  DestinationDialogue(ProgramContext& context, const DestinationQuestion& question,
                      std::string_view document)
      : context_(context), question_(question), document_(document) {}

  DestinationOutcome run() {
    Stage stage = Stage::Question;
    for (;;) {
      try {
        if (stage == Stage::Question) {
          const std::string answer = ask();
          if (isAnswer(answer, 'P')) {
            writeToPrinter();
            return DestinationOutcome::Written;
          }
          if (isAnswer(answer, 'A')) {
            if (question_.onAbort) question_.onAbort();
            return DestinationOutcome::Aborted;
          }
          if (!isAnswer(answer, 'D')) continue;
          stage = Stage::FileName;
        }
        if (stage == Stage::FileName) {
          const std::optional<std::string> name = askFileName(context_, question_.extension);
          if (!name) {
            stage = Stage::Question;
            continue;
          }
          fileName_ = *name;
          createdByCheck_ = false;
          reopened_ = false;
          const NameCheck check = checkFileName(context_, fileName_, question_.location,
                                                question_.questionPlace, step(0));
          if (check == NameCheck::Declined) {
            stage = Stage::Question;
            continue;
          }
          createdByCheck_ = check == NameCheck::Free;
          stage = Stage::Open;
        }
        writeToFile();
        return DestinationOutcome::Written;
      } catch (const ResumeAt& resume) {
        stage = stageFor(resume);
        if (stage == Stage::Open) {
          // A file that failed again after it was opened anew would fail for as long as the
          // user presses keys (a missing directory, a disk that stays full): the second time
          // the user gets to choose another name instead.
          if (reopened_) stage = Stage::FileName;
          reopened_ = stage == Stage::Open;
        }
      }
    }
  }

 private:
  int step(int offset) const { return question_.firstStepNumber + offset; }

  Stage stageFor(const ResumeAt& resume) const {
    const int place = resume.place;
    if (place != 0 && place == question_.questionPlace) return Stage::Question;
    if (place != 0 && place == question_.fileNamePlace) return Stage::FileName;
    if (place != 0 && place == question_.reopenPlace) return Stage::Open;
    throw resume;
  }

  std::string ask() {
    context_.select(Role::Normal);
    if (question_.prepareScreen) {
      question_.prepareScreen(context_);
    } else {
      context_.screen().clear();
      context_.screen().locate(question_.questionRow, question_.questionColumn);
    }
    return readLine(context_.console, question_.prompt + "? ");
  }

  void writeToPrinter() {
    // [Esc] at a printer message gives up the printing and asks for the destination again.
    ErrorHandler::EscapeTo giveUp(context_.errors, question_.questionPlace);
    std::unique_ptr<OutputSink> printer;
    // The handler retries a device until it answers; the loop only guards against a failure
    // that the handler lets pass without an open printer. A printer that fails later on opens
    // itself again at the retry (a print command is given the whole job once more), so the
    // same sink is kept for the whole document.
    while (!printer) {
      context_.errors.attempt(step(5), [&] {
        // While the printer takes its time the user may give up with [Esc].
        printer = openPrinter(context_.settings.printer, [this](int fd, short events) {
          return context_.console.waitReady(fd, events);
        });
      });
    }
    writeLinesTo(context_, *printer, document_, step(6), 0);
    context_.errors.attempt(step(7), [&] { printer->close(); });
  }

  void writeToFile() {
    context_.errors.record(question_.location);
    const int refused = question_.questionPlace;
    NewFileGuard guard(fileName_, createdByCheck_);
    {
      std::unique_ptr<OutputFile> file;
      while (!file) {
        attemptStep(context_, step(2), refused,
                    [&] { file = std::make_unique<OutputFile>(fileName_); });
      }
      writeLinesTo(context_, *file, document_, step(3), refused);
      attemptStep(context_, step(4), refused, [&] { file->close(); });
    }
    guard.keep();
  }

  ProgramContext& context_;
  const DestinationQuestion& question_;
  std::string_view document_;
  std::string fileName_;
  bool createdByCheck_ = false;
  bool reopened_ = false;  // the file is being written again after a failure
};

}  // namespace

DestinationOutcome sendDocument(ProgramContext& context, const DestinationQuestion& question,
                                std::string_view document) {
  return DestinationDialogue(context, question, document).run();
}

std::string fileNameFromField(std::string_view fieldText, std::string_view extension) {
  const std::size_t blank = fieldText.find(' ');
  std::string name{fieldText.substr(0, blank)};
  name += extension;
  return name;
}

std::string scratchFilePathFor(const std::string& fileName, FileNameEncoding encoding) {
  const std::size_t slash = fileName.rfind('/');
  std::string directory = slash == std::string::npos ? "" : fileName.substr(0, slash + 1);
  return directory + diskFileName(kScratchFileName, encoding);
}

bool isScratchFileName(std::string_view diskName) {
  return diskName == diskFileName(kScratchFileName, FileNameEncoding::Bytes) ||
         diskName == diskFileName(kScratchFileName, FileNameEncoding::Utf8);
}

std::optional<std::string> askFileName(ProgramContext& context, std::string_view extension) {
  Screen& screen = context.screen();
  screen.newLine();
  context.select(Role::Normal);
  screen.write(kFileNamePrompt);
  FieldEntry& field = context.field;
  field.setText(screen.cursorRow(), screen.cursorColumn(), kFileNameWidth - 1);
  context.select(Role::Reversed);
  screen.write(std::string(kFileNameWidth, ' '));
  context.enter();
  if (field.endingKey != 0) return std::nullopt;
  return diskFileName(fileNameFromField(field.text, extension), context.fileNames);
}

void attemptStep(ProgramContext& context, int stepNumber, int refusedPlace,
                 const std::function<void()>& step) {
  if (refusedPlace == 0) {
    context.errors.attempt(stepNumber, step);
    return;
  }
  // [Esc] at any of its messages abandons the step to the same place.
  ErrorHandler::EscapeTo giveUp(context.errors, refusedPlace);
  // The handler retries a disk that refuses writing after its key; a read-only directory does
  // not change while the user presses keys, so the second try goes back to the question.
  int lastCode = 0;
  context.errors.attempt(stepNumber, [&] {
    if (refusesWriting(lastCode)) throw ResumeAt{refusedPlace};
    try {
      step();
    } catch (const Failure& failure) {
      lastCode = failure.code;
      throw;
    }
  });
}

NameCheck checkFileName(ProgramContext& context, const std::string& fileName, int location,
                        int refusedPlace, int stepNumber) {
  ErrorHandler& errors = context.errors;
  errors.record(location);
  errors.clearFileExistsFlag();
  const std::string scratch = scratchFilePathFor(fileName, context.fileNames);
  attemptStep(context, stepNumber, refusedPlace, [&] {
    if (!isUsableFileName(fileName)) throw Failure(code::BadFileName);
    createScratchFile(scratch);
    renameNoReplace(scratch, fileName);
  });
  if (!errors.fileExistsFlag()) return NameCheck::Free;
  errors.clearFileExistsFlag();
  const char answer = errors.overwriteAnswer();
  if (answer != 'Y' && answer != 'y') return NameCheck::Declined;
  attemptStep(context, stepNumber + 1, refusedPlace, [&] { removeFile(scratch); });
  return NameCheck::Overwrite;
}

void writeLinesTo(ProgramContext& context, OutputSink& sink, std::string_view bytes, int stepNumber,
                  int refusedPlace) {
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::size_t length = end == std::string_view::npos ? bytes.size() : end + 1;
    const std::string_view line = bytes.substr(0, length);
    attemptStep(context, stepNumber, refusedPlace, [&] { sink.write(line); });
    bytes.remove_prefix(length);
  }
}

}  // namespace planka
