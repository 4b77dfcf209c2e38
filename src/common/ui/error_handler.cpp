// The error handler: one message on row 25 per failure, a key, and then the recovery that the
// code and the program's location table call for.

#include "common/ui/error_handler.h"

#include <cmath>
#include <new>
#include <stdexcept>
#include <string_view>

#include "common/format/number_format.h"
#include "common/platform/failure.h"
#include "common/platform/missing_file_note.h"

namespace planka {

namespace {

// What follows a message.
enum class Then {
  End,        // the program ends at once, the message left on row 25
  Device,     // a key, row 25 blanked, the step tried again
  FileGroup,  // a key, then the location table decides
  Overwrite,  // the key is the answer to the overwrite question; the caller goes on
  Range,      // a key, row 25 blanked, the REVERSED colours selected; the caller goes on
};

struct MessageRow {
  int code;
  std::string_view text;
  Then then;
};

// In the order in which the codes are tested.
constexpr MessageRow kMessages[] = {
    {code::OutOfMemory, "Out of memory", Then::End},
    {code::OutOfStringSpace, "Out of string space", Then::End},
    {code::DeviceUnavailable, "Device unavailable :: Press a key to continue", Then::Device},
    {code::DeviceIoError, "Device I/O error :: Press a key to continue", Then::Device},
    {code::OutOfPaper, "Out of paper error :: Press a key to continue", Then::Device},
    {code::DeviceTimeout, "Device timeout :: Press a key to continue", Then::Device},
    {code::DeviceFault, "Device fault :: Press a key to continue", Then::Device},
    {code::FileNotFound, "File not found :: Press a key to continue", Then::FileGroup},
    {code::FileAlreadyExists, "File already exists :: Overwrite (Y or N)? ", Then::Overwrite},
    {code::DiskFull, "Disk full :: Press a key to continue", Then::FileGroup},
    {code::BadFileName, "Bad file name :: Press a key to continue", Then::FileGroup},
    {code::BadFileNumber, "Bad file name :: Press a key to continue", Then::FileGroup},
    {code::DiskWriteProtected, "Disk write protected :: Press a key to continue", Then::Device},
    {code::DiskNotReady, "Disk not ready :: Press a key to continue", Then::Device},
    {code::InputOutOfRange, "Input range error :: Range is ", Then::Range},
};

constexpr std::string_view kDisketteMessage =
    "PUT DISKETTE WITH PROGRAMS IN DEFAULT DRIVE :: Press a key to continue";

constexpr std::string_view kFatalLine8 =
    "AN UNACCEPTABLE PROGRAM ERROR HAS OCCURED.  PROGRAM EXECUTION WILL TERMINATE";
constexpr std::string_view kFatalLine9 =
    "AT THIS POINT.  PLEASE CONTACT THE TARVEK CO., GENERATOR DIVISION, AT ";
constexpr std::string_view kFatalLine10 = ".  REPORT THE ERROR INFORMATION THAT APPEARS BELOW.";

// Row 9 ends before column 80, so that its line end never leaves an extra empty row.
constexpr std::size_t kRow9Width = kScreenColumns - 1;

const MessageRow* messageFor(int errorCode) {
  for (const MessageRow& row : kMessages) {
    if (row.code == errorCode) return &row;
  }
  return nullptr;
}

// The telephone number and its extension over rows 9 and 10: as much of the number's beginning
// as fits on row 9, broken after a blank where there is one (unless only a break at the end of
// row 9 lets the rest fit on row 10); row 10 is cut where its text would reach column 80, so
// that no value from the installation settings can push the rows below it down.
std::pair<std::string, std::string> supportNumberRows(const std::string& phone,
                                                      const std::string& extension) {
  const std::size_t room9 = kRow9Width - kFatalLine9.size();
  const std::size_t room10 = kRow9Width - kFatalLine10.size();
  const auto row10Of = [&](std::string rest) {
    if (!extension.empty()) rest += (rest.empty() ? "" : " ") + extension;
    return rest;
  };
  if (phone.size() <= room9) return {phone, row10Of("").substr(0, room10)};
  std::size_t cut = phone.rfind(' ', room9 - 1);
  cut = (cut == std::string::npos) ? room9 : cut + 1;
  const bool fitsOnlyWhenCutAtTheEdge =
      row10Of(phone.substr(cut)).size() > room10 && row10Of(phone.substr(room9)).size() <= room10;
  if (fitsOnlyWhenCutAtTheEdge) cut = room9;
  return {phone.substr(0, cut), row10Of(phone.substr(cut)).substr(0, room10)};
}

}  // namespace

ErrorHandler::ErrorHandler(Console& console, const ColourScheme& colours,
                           const ProgramIdentity& identity, std::string supportPhone,
                           std::string supportExtension)
    : console_(console),
      colours_(colours),
      identity_(identity),
      supportPhone_(std::move(supportPhone)),
      supportExtension_(std::move(supportExtension)) {}

void ErrorHandler::attempt(int stepNumber, const std::function<void()>& step) {
  for (;;) {
    int errorCode = 0;
    try {
      step();
      return;
    } catch (const Failure& failure) {
      errorCode = failure.code;
    } catch (const std::bad_alloc&) {
      errorCode = code::OutOfMemory;
    } catch (const std::length_error&) {
      errorCode = code::OutOfStringSpace;
    }
    // Handled outside the catch blocks, so that the failed step's exception (and any memory it
    // held) is gone before the handler draws.
    if (!handle(errorCode, stepNumber)) return;
  }
}

void ErrorHandler::selectMessageColours() {
  // Before the setup file has been read every colour is 0: a message then uses white on black.
  if (colours_.unread()) {
    console_.screen().setColours(7, 0);
  } else {
    selectRole(console_.screen(), colours_, Role::Highlighted);
  }
}

// A message is written over whatever row 25 held, a longer earlier message included, so the
// rest of the row is blanked; the cursor stays right behind the message.
void ErrorHandler::writeMessage(std::string_view text) {
  Screen& screen = console_.screen();
  screen.locate(kScreenRows, 1);
  screen.write(text);
  const int behind = screen.cursorColumn();
  if (behind < kScreenColumns) {
    screen.write(std::string(kScreenColumns - behind, ' '));
    screen.locate(kScreenRows, behind);
  }
}

void ErrorHandler::clearMessageRow() {
  Screen& screen = console_.screen();
  screen.locate(kScreenRows, 1);
  screen.write(std::string(kScreenColumns - 1, ' '));
}

bool ErrorHandler::handle(int errorCode, int stepNumber) {
  Screen& screen = console_.screen();
  screen.locate(kScreenRows, 1);
  selectMessageColours();

  const MessageRow* row = messageFor(errorCode);
  if (row == nullptr) fatal(errorCode, stepNumber);

  std::string message(row->text);
  if (row->then == Then::Range) {
    message += freeNumber(rangeMinimum_) + " to " + freeNumber(rangeMaximum_);
  }
  console_.beep();
  writeMessage(message);
  switch (row->then) {
    case Then::End:
      throw ProgramEnd{1, true};
    case Then::Device:
      awaitKey();
      clearMessageRow();
      return true;
    case Then::FileGroup: {
      // The diskette request will stand for one of the program's own files: it is named at the
      // end even when the user ends the program at this first message.
      const LocationRow* row = recordedLocationRow();
      const bool disketteRequest = row != nullptr && row->action != LocationAction::Resume;
      if (disketteRequest && errorCode == code::FileNotFound) reportMissingFileAtEnd();
      awaitKey();
      return followLocationTable(errorCode);
    }
    case Then::Overwrite: {
      const Key answer = console_.waitKey();
      overwriteAnswer_ = answer.extended ? '\0' : static_cast<char>(answer.code);
      if (!answer.extended && answer.code >= ' ') screen.write(std::string(1, overwriteAnswer_));
      fileExists_ = true;
      return false;
    }
    case Then::Range:
      console_.waitKey();
      clearMessageRow();
      selectRole(screen, colours_, Role::Reversed);
      return false;
  }
  return true;
}

Key ErrorHandler::awaitKey() {
  const Key key = console_.waitKey();
  abandonOnEscape(key);
  return key;
}

void ErrorHandler::abandonOnEscape(const Key& key) {
  if (escapePlace_ == 0 || !key.isCharacter(ch::Esc)) return;
  clearMessageRow();
  throw ResumeAt{escapePlace_};
}

const LocationRow* ErrorHandler::recordedLocationRow() const {
  const long recorded = std::lround(location_);
  const LocationRow* row = nullptr;
  for (const LocationRow& candidate : identity_.locations) {
    if (candidate.location == recorded) row = &candidate;
  }
  return row;
}

bool ErrorHandler::followLocationTable(int errorCode) {
  const LocationRow* row = recordedLocationRow();
  if (row == nullptr) return true;

  const bool badName = errorCode == code::BadFileName || errorCode == code::BadFileNumber;
  const int place = (badName && row->badNamePlace != 0) ? row->badNamePlace : row->place;
  switch (row->action) {
    case LocationAction::DisketteRetry:
      showDisketteMessage();
      return true;
    case LocationAction::DisketteResume:
      showDisketteMessage();
      throw ResumeAt{place};
    case LocationAction::Resume:
      throw ResumeAt{place};
  }
  return true;
}

void ErrorHandler::showDisketteMessage() {
  writeMessage(kDisketteMessage);
  awaitKey();
}

void ErrorHandler::fatal(int errorCode, int stepNumber) {
  Screen& screen = console_.screen();
  selectMessageColours();
  screen.clear();
  screen.locate(8, 1);
  const auto [phoneStart, row10] = supportNumberRows(supportPhone_, supportExtension_);
  screen.write(std::string(kFatalLine8) + "\n");
  screen.write(std::string(kFatalLine9) + phoneStart + "\n");
  screen.write(row10 + std::string(kFatalLine10) + "\n");
  screen.write("\n");
  screen.write("THE PROGRAM ID IS   - " + identity_.name + "\n");
  screen.write("THE ERROR NUMBER IS - " + freeNumber(static_cast<float>(errorCode)) + "\n");
  screen.write("THE ERROR LINE IS   - " + freeNumber(static_cast<float>(stepNumber)) + "\n");
  throw ProgramEnd{1, true};
}

void ErrorHandler::rangeError(float minimum, float maximum) {
  rangeMinimum_ = minimum;
  rangeMaximum_ = maximum;
  handle(code::InputOutOfRange, 0);
}

}  // namespace planka
