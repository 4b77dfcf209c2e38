/*
 * Builds the errors that end a verb and words the cause of a failed file operation. The three
 * makers differ in exit status and in whether a usage line follows, and failureReason yields text
 * short enough to stand after a file name.
 */
#include "cli/arguments/command_error.h"

#include "common/platform/failure.h"

namespace planka::cli {

CommandError fileError(const std::string& file, const std::string& reason) {
  return CommandError(exit_status::FileError, file + ": " + reason);
}

CommandError usageError(const std::string& message) {
  return CommandError(exit_status::Usage, message);
}

CommandError inputError(const std::string& file, const std::string& reason) {
  CommandError error(exit_status::Usage, file + ": " + reason);
  error.withUsageLine = false;
  return error;
}

namespace {

std::string reasonOfCode(int failureCode) {
  switch (failureCode) {
    case code::FileNotFound:
      return "No such file or directory";
    case code::DiskFull:
      return "No space left on device";
    case code::DiskWriteProtected:
      return "Permission denied";
    case code::BadFileName:
      return "bad file name";
    case code::FileAlreadyExists:
      return "File exists";
    default:
      return "input/output error";
  }
}

}  // namespace

std::string failureReason(const std::exception& failure) {
  // The platform's messages end in the system's own text after the last ": ".
  const std::string what = failure.what();
  const auto colon = what.rfind(": ");
  // The size test keeps a text that ends in ": " from giving an empty reason: in "open a: " the
  // colon is at 6, and 6 + 2 equals the size 8, so the error code is tried next.
  if (colon != std::string::npos && colon + 2 < what.size()) return what.substr(colon + 2);
  if (const auto* known = dynamic_cast<const Failure*>(&failure)) return reasonOfCode(known->code);
  return what;
}

}  // namespace planka::cli
