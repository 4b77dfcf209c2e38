#pragma once
// A failure of a file, device or memory operation, carrying the PC error code that the error
// handler dispatches on.

#include <stdexcept>
#include <string>

namespace planka {

namespace code {
inline constexpr int OutOfMemory = 7;
inline constexpr int OutOfStringSpace = 14;
inline constexpr int DeviceTimeout = 24;
inline constexpr int DeviceFault = 25;
inline constexpr int OutOfPaper = 27;
inline constexpr int BadFileNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int DeviceIoError = 57;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int DiskFull = 61;
inline constexpr int BadFileName = 64;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int DiskWriteProtected = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int InputOutOfRange = 200;

// Codes of our own, outside the handler's message table: they end on the fatal screen.
inline constexpr int InputPastEnd = 62;      // a read ran past the end of a file
inline constexpr int FileAlreadyOpen = 55;   // a second data file opened while one is open
inline constexpr int BadImageFile = 240;     // a memory-image file with a wrong header or length
inline constexpr int NoPlaceToResume = 241;  // a recovery named a place that nothing resumes at
// A file that is not a regular file (a pipe, a device, a directory) or is larger than any real
// file of its kind (see file_limits.h): its reader treats it as a damaged or missing file.
inline constexpr int UnusableFile = 242;
}  // namespace code

struct Failure : std::runtime_error {
  int code;
  explicit Failure(int c, const std::string& what = {})
      : std::runtime_error(what.empty() ? "failure " + std::to_string(c) : what), code(c) {}
};

}  // namespace planka
