// Save, retrieve, identify, delete and list: each takes what it needs on the rows below the menu
// and leaves the menu to be drawn again. Every disk step records its location first, so that the
// error handler abandons the action and the menu comes back after a file error.

#include "sizing/screens/file_utility_actions.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/format/number_format.h"
#include "common/platform/failure.h"
#include "common/platform/file_limits.h"
#include "common/platform/files.h"
#include "common/platform/output_file.h"
#include "common/platform/line_input.h"
#include "common/ui/destination_question.h"
#include "common/ui/location_numbers.h"
#include "sizing/documents/configuration_file.h"
#include "sizing/screens/file_utility_listing.h"

namespace planka::file_utility {

namespace {

// Step numbers shown by the fatal screen, one per disk step of the utility.
constexpr int kStepSaveNameCheck = 6080;  // and 6081 for removing the scratch file
constexpr int kStepSaveOpen = 7270;
constexpr int kStepSaveWrite = 7271;
constexpr int kStepSaveClose = 7272;
constexpr int kStepRetrieveOpen = 6150;
constexpr int kStepIdentifyOpen = 6151;
constexpr int kStepListDirectory = 6190;
constexpr int kStepDelete = 6450;

constexpr int kNameRow = 11;
constexpr int kPromptColumn = 11;

struct NameField {
  const char* prompt;
  int column;
  int width;
};

constexpr NameField kSaveField{"FILE NAME TO SAVE TO: ", 33, 10};
constexpr NameField kRetrieveField{"FILE NAME TO RETRIEVE: ", 34, 10};
constexpr NameField kIdentifyField{"FILE NAME TO IDENTIFY: ", 34, 10};
constexpr NameField kDeleteField{"FILE NAME TO DELETE:                   (include file extention)",
                                 32, 14};

constexpr std::string_view kDamagedFile = "Damaged configuration file :: Press a key to continue";

// The prompt, the empty field in REVERSED and the typed text. Nothing when the entry was left
// with a cursor key instead of Enter: the field then holds no name the user meant.
std::optional<std::string> takeName(ProgramContext& context, const NameField& f) {
  context.select(Role::Normal);
  context.writeAt(kNameRow, kPromptColumn, f.prompt);
  context.select(Role::Reversed);
  context.writeAt(kNameRow, f.column, std::string(static_cast<std::size_t>(f.width), ' '));
  context.field.setText(kNameRow, f.column, f.width - 1);
  context.enter();
  context.select(Role::Normal);
  if (context.field.endingKey != 0) return std::nullopt;
  return context.field.text;
}

// The name on disk of the configuration named in the field.
std::optional<std::string> takeConfigurationName(ProgramContext& context, const NameField& f) {
  const std::optional<std::string> typed = takeName(context, f);
  if (!typed) return std::nullopt;
  return diskFileName(fileNameFromField(*typed, kExtension), context.fileNames);
}

std::string withoutTrailingBlanks(std::string text) {
  const std::size_t last = text.find_last_not_of(' ');
  text.erase(last == std::string::npos ? 0 : last + 1);
  return text;
}

void waitForAnyKey(ProgramContext& context) { context.console.waitKey(); }

// A file that opened but does not hold a whole configuration: said on row 25, and nothing of it
// is taken, so the job in memory stays as it was.
void reportDamagedFile(ProgramContext& context) {
  context.console.beep();
  context.select(Role::Highlighted);
  context.writeAt(kScreenRows, 1, kDamagedFile);
  waitForAnyKey(context);
  context.select(Role::Normal);
  context.blankRow(kScreenRows);
}

// The file's bytes. A file that is not a regular file, or is far larger than any configuration,
// comes back empty, so that it is reported as a damaged configuration file.
std::string readConfigurationText(ProgramContext& context, const std::string& fileName,
                                  int stepNumber) {
  context.errors.record(location::SizingOpenConfiguration);
  std::string content;
  attemptStep(context, stepNumber, location::SizingOpenConfiguration, [&] {
    try {
      content = readWholeFile(fileName, file_limits::kConfigurationFile);
    } catch (const Failure& failure) {
      if (failure.code != code::UnusableFile) throw;
      content.clear();
    }
  });
  return content;
}

// A file that the name check created empty for this save is removed again when the save is
// abandoned, rather than left behind looking like a configuration.
class NewFileRemover {
 public:
  NewFileRemover(std::string path, bool created) : path_(std::move(path)), armed_(created) {}
  ~NewFileRemover() {
    if (!armed_) return;
    try {
      removeFile(path_);
    } catch (...) {
      // Best effort while unwinding: the failure already reported is the one that counts.
    }
  }
  NewFileRemover(const NewFileRemover&) = delete;
  NewFileRemover& operator=(const NewFileRemover&) = delete;
  void keep() { armed_ = false; }

 private:
  std::string path_;
  bool armed_;
};

// The user's files among names read from disk, as the screen shows them: our own scratch file is
// left out (our temporary files are hidden names, which the listing never holds).
std::vector<std::string> userFileNames(const std::vector<std::string>& onDisk,
                                       FileNameEncoding encoding) {
  std::vector<std::string> shown;
  for (const std::string& name : onDisk) {
    if (!isScratchFileName(name)) shown.push_back(shownFileName(name, encoding));
  }
  return shown;
}

// The listing below the drive question, a page of rows at a time; each page ends with an empty
// row and the request for a key, so that no name scrolls away unseen.
void showListing(ProgramContext& context, const std::vector<std::string>& rows) {
  constexpr int kFirstRow = 13;
  constexpr int kLastRow = 22;
  int row = kFirstRow;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    context.select(Role::Highlighted);
    context.writeAt(row, 1, rows[i]);
    const bool last = i + 1 == rows.size();
    if (!last && row < kLastRow) {
      ++row;
      continue;
    }
    context.select(Role::Normal);
    context.writeAt(row + 2, 1, "Press any key to continue");
    waitForAnyKey(context);
    if (last) return;
    for (int r = kFirstRow; r <= row + 2; ++r) context.blankRow(r);
    row = kFirstRow;
  }
}

}  // namespace

bool isAbandonPlace(int place) {
  return place == location::SizingSaveNameCheck || place == location::SizingSaveWrite ||
         place == location::SizingOpenConfiguration || place == location::SizingReadConfiguration ||
         place == location::SizingListDirectory || place == location::SizingDeleteFile;
}

void saveConfiguration(SizingProgram& program) {
  ProgramContext& context = program.context;
  const std::optional<std::string> fileName = takeConfigurationName(context, kSaveField);
  if (!fileName) return;
  const int abandon = location::SizingSaveNameCheck;
  const NameCheck check =
      checkFileName(context, *fileName, location::SizingSaveNameCheck, abandon, kStepSaveNameCheck);
  if (check == NameCheck::Declined) return;

  const std::string bytes = sizing::writeConfigurationFile(program.configuration, program.loads);
  context.errors.record(location::SizingSaveWrite);
  NewFileRemover remover(*fileName, check == NameCheck::Free);
  {
    // The old file stays whole until the new one is complete.
    std::unique_ptr<OutputFile> file;
    while (!file) {
      attemptStep(context, kStepSaveOpen, abandon,
                  [&] { file = std::make_unique<OutputFile>(*fileName); });
    }
    writeLinesTo(context, *file, bytes, kStepSaveWrite, abandon);
    attemptStep(context, kStepSaveClose, abandon, [&] { file->close(); });
  }
  remover.keep();
}

void retrieveConfiguration(SizingProgram& program) {
  ProgramContext& context = program.context;
  const std::optional<std::string> fileName = takeConfigurationName(context, kRetrieveField);
  if (!fileName) return;
  std::string content = readConfigurationText(context, *fileName, kStepRetrieveOpen);
  context.errors.record(location::SizingReadConfiguration);
  // The whole file is read before anything is taken: a short or damaged file changes nothing.
  std::optional<sizing::SavedJob> job = sizing::readConfigurationFile(std::move(content));
  if (!job) {
    reportDamagedFile(context);
    return;
  }
  program.configuration = std::move(job->configuration);
  program.loads = std::move(job->loads);
}

void identifyConfiguration(ProgramContext& context) {
  const std::optional<std::string> fileName = takeConfigurationName(context, kIdentifyField);
  if (!fileName) return;
  std::string content = readConfigurationText(context, *fileName, kStepIdentifyOpen);
  const std::optional<sizing::ConfigurationIdentity> identity =
      sizing::identifyConfigurationFile(std::move(content));
  if (!identity) {
    reportDamagedFile(context);
    return;
  }
  const int row = kNameRow + 2;
  context.select(Role::Normal);
  context.writeAt(row, 1, "PROJECT:                                 DATE:             TIME:");
  context.select(Role::Highlighted);
  context.writeAt(row, 10, formatMask("\\                            \\", {identity->project}));
  context.writeAt(row, 48, formatMask("\\        \\", {identity->date}));
  context.writeAt(row, 66, formatMask("\\      \\", {identity->time}));
  context.select(Role::Normal);
  context.writeAt(row + 3, 1, "Press any key to continue");
  waitForAnyKey(context);
}

void deleteFile(ProgramContext& context) {
  const std::optional<std::string> typed = takeName(context, kDeleteField);
  if (!typed) return;
  const std::string fileName = diskFileName(withoutTrailingBlanks(*typed), context.fileNames);
  context.errors.record(location::SizingDeleteFile);
  attemptStep(context, kStepDelete, location::SizingDeleteFile, [&] { removeFile(fileName); });
}

void listFiles(ProgramContext& context) {
  context.errors.record(location::SizingListDirectory);
  context.select(Role::Normal);
  context.screen().locate(12, 1);
  const std::string drive =
      diskFileName(readLine(context.console, "DRIVE DESIGNATOR ? "), context.fileNames);
  std::vector<std::string> names;
  attemptStep(context, kStepListDirectory, location::SizingListDirectory, [&] {
    names = userFileNames(listDirectory("", drive + "*.*"), context.fileNames);
    if (names.empty()) throw Failure(code::FileNotFound, "no file matches " + drive + "*.*");
  });
  showListing(context, directoryListingRows(names));
}

}  // namespace planka::file_utility
