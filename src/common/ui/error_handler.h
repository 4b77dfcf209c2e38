#pragma once
// The one error handler of a program: every file, device and memory failure, and the range
// error of the field entry routine, comes here. It shows its message on row 25, waits for a key
// and recovers: retry the step, continue after it, resume at a place named by the program's
// location table (by unwinding with ResumeAt), or end the program (by unwinding with ProgramEnd).
// A step that would be tried again for as long as it fails can be given up with [Esc] where the
// caller has named a way back that keeps the user's job (EscapeTo).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/console.h"
#include "common/ui/colour_scheme.h"

namespace planka {

// Thrown to resume at a place of the program; the place that catches it checks `place`.
struct ResumeAt {
  int place;
};

// Thrown to end the program; main() catches it, restores the terminal and exits. When
// keepScreen is set the last screen carries information the user must read (the fatal screen,
// "Out of memory"), so the program waits for one key before the terminal is given back.
struct ProgramEnd {
  int exitStatus = 0;
  bool keepScreen = false;
};

// What the location table says about a file-group failure (codes 53, 61, 64, 52).
enum class LocationAction {
  DisketteRetry,   // the diskette message and a key, then the step is tried again
  DisketteResume,  // the diskette message and a key, then resume at `place`
  Resume,          // resume at `place` at once
};

struct LocationRow {
  int location;
  LocationAction action;
  int place;             // where Resume / DisketteResume unwind to (often the location itself)
  int badNamePlace = 0;  // when not 0: the place for codes 64 and 52 instead of `place`
};

struct ProgramIdentity {
  std::string name;  // "PLANKA01", shown on the fatal screen
  std::vector<LocationRow> locations;
};

// The three programs' location tables.
const ProgramIdentity& planka01Identity();
const ProgramIdentity& planka02Identity();
const ProgramIdentity& planka03Identity();

class ErrorHandler {
 public:
  // While one is in force, [Esc] pressed at a message that waits for a key ("... :: Press a key
  // to continue", the diskette message included) abandons the failing step instead of going on
  // as the code and the location table say: row 25 is blanked and the handler resumes at
  // `place`, the way back that keeps the user's job (a document's destination question, the
  // screen a hand-over was started from). Without one, [Esc] is a key like any other. Scopes
  // nest; the innermost is in force, and a place of 0 means none.
  class EscapeTo {
   public:
    EscapeTo(ErrorHandler& errors, int place) : errors_(errors), previous_(errors.escapePlace_) {
      errors.escapePlace_ = place;
    }
    ~EscapeTo() { errors_.escapePlace_ = previous_; }
    EscapeTo(const EscapeTo&) = delete;
    EscapeTo& operator=(const EscapeTo&) = delete;

   private:
    ErrorHandler& errors_;
    int previous_;
  };

  ErrorHandler(Console& console, const ColourScheme& colours, const ProgramIdentity& identity,
               std::string supportPhone, std::string supportExtension);

  // Records the location number before a risky operation; it stays until the next record.
  void record(int location) { location_ = static_cast<float>(location); }
  float location() const { return location_; }

  // Runs a risky step. A Failure (or std::bad_alloc, code 7) goes to the handler, which then
  // runs the step again, returns normally (continue), throws ResumeAt, or throws ProgramEnd.
  // stepNumber identifies the step on the fatal screen.
  void attempt(int stepNumber, const std::function<void()>& step);

  // The handler itself, for a failure caught elsewhere; returns for retry or continue (true =
  // retry), throws for resume and end.
  bool handle(int errorCode, int stepNumber);

  // The fatal screen for a failure the handler does not know; ends the program (throws).
  [[noreturn]] void fatal(int errorCode, int stepNumber);

  // Overwrite protocol of the scratch-file name check (code 58).
  bool fileExistsFlag() const { return fileExists_; }
  void clearFileExistsFlag() { fileExists_ = false; }
  char overwriteAnswer() const { return overwriteAnswer_; }

  // The range error of the field entry routine (code 200): the message, a key, row 25 blanked,
  // the REVERSED colours selected; then the caller continues.
  void rangeError(float minimum, float maximum);

 private:
  void selectMessageColours();
  void writeMessage(std::string_view text);
  void clearMessageRow();
  bool followLocationTable(int errorCode);
  // The row of the location table for the recorded location number, if it has one.
  const LocationRow* recordedLocationRow() const;
  // The key after a message; [Esc] with a way back in force leaves here by throwing ResumeAt.
  Key awaitKey();
  void abandonOnEscape(const Key& key);
  void showDisketteMessage();

  Console& console_;
  const ColourScheme& colours_;
  const ProgramIdentity& identity_;
  std::string supportPhone_;
  std::string supportExtension_;
  float location_ = 0;
  bool fileExists_ = false;
  char overwriteAnswer_ = 0;
  float rangeMinimum_ = 0;
  float rangeMaximum_ = 0;
  int escapePlace_ = 0;
};

}  // namespace planka
