#pragma once
// How a verb of the command line ends when it cannot do its work: the exit status and the one
// line for standard error. A file that cannot be read or written, or is damaged, is status 1
// with "FILE: reason"; an argument that does not fit the job is a usage error, status 2, which
// is followed by the verb's usage line as CLI11's own usage errors are.

#include <stdexcept>
#include <string>

namespace planka::cli {

namespace exit_status {
inline constexpr int Ok = 0;
inline constexpr int FileError = 1;  // missing, unreadable, damaged or unwritable file
inline constexpr int Usage = 2;      // arguments that do not fit the command or the job
}  // namespace exit_status

struct CommandError : std::runtime_error {
  int exitStatus;
  // A usage error is followed by the verb's usage line, unless it is about the content of a
  // file the user wrote (a job file), which the message names.
  bool withUsageLine = true;
  CommandError(int status, const std::string& message)
      : std::runtime_error(message), exitStatus(status) {}
};

// "FILE: reason", status 1.
CommandError fileError(const std::string& file, const std::string& reason);
// A usage error of the verb being run, status 2.
CommandError usageError(const std::string& message);
// "FILE: reason", status 2 without the usage line: a fault in a file the user wrote (a job
// file's syntax error, unknown key, value out of range), which the user mends as an argument.
CommandError inputError(const std::string& file, const std::string& reason);

// The reason of a failed file operation for a message: the system's text when the failure
// carries one ("No such file or directory"), else a text for its error code.
std::string failureReason(const std::exception& failure);

}  // namespace planka::cli
