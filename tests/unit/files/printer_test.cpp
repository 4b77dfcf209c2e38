#include "common/platform/printer.h"

#include <gtest/gtest.h>

#include "failure_code.h"
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/write_all.h"

#include "files/temp_directory.h"

namespace planka {
namespace {

using planka::testing::TempDirectory;

using planka::testing::failureCodeOf;

// Runs a step the way the error handler does with a device failure: again after each failure,
// here up to a few times. The codes of the failures come back.
std::vector<int> retried(const std::function<void()>& step) {
  std::vector<int> codes;
  for (int attempt = 0; attempt < 4; ++attempt) {
    const int code = failureCodeOf(step);
    if (code == 0) return codes;
    codes.push_back(code);
  }
  ADD_FAILURE() << "the step still fails after " << codes.size() << " tries";
  return codes;
}

// A print command that fails its first job in the given way and prints the next one to
// printed.txt: a script in the test's directory.
std::string commandFailingOnce(const TempDirectory& dir, const std::string& firstJob) {
  dir.put("print.sh",
          "#!/bin/sh\n"
          "if [ -e \"$1/failed-once\" ]; then exec cat > \"$1/printed.txt\"; fi\n"
          ": > \"$1/failed-once\"\n" +
              firstJob + "\n");
  std::filesystem::permissions(dir / "print.sh", std::filesystem::perms::owner_all);
  return "|" + (dir / "print.sh") + " " + dir.path();
}

TEST(Printer, FilePathIsWrittenAtItsEnd) {
  TempDirectory dir;
  dir.put("LPT1.TXT", "before\r\n");
  for (const char* page : {"page 1\r\n\f", "page 2\r\n\f"}) {
    auto printer = openPrinter(dir / "LPT1.TXT");
    printer->write(page);
    printer->close();
  }
  EXPECT_EQ(dir.get("LPT1.TXT"), "before\r\npage 1\r\n\fpage 2\r\n\f");
}

TEST(Printer, CommandReadsTheOutputOnItsInput) {
  TempDirectory dir;
  auto printer = openPrinter("|tee " + (dir / "printed.txt"));
  printer->write("TRANSFER SWITCH\r\n");
  printer->write(std::string(200000, 'x'));  // more than a pipe holds at once
  printer->close();
  EXPECT_EQ(dir.get("printed.txt"), "TRANSFER SWITCH\r\n" + std::string(200000, 'x'));
}

TEST(Printer, UnreachablePrinterIsDeviceUnavailable) {
  TempDirectory dir;
  EXPECT_EQ(failureCodeOf([] { openPrinter("|no-such-command-xyz"); }), code::DeviceUnavailable);
  EXPECT_EQ(failureCodeOf([] { openPrinter("|"); }), code::DeviceUnavailable);
  EXPECT_EQ(failureCodeOf([] { openPrinter(""); }), code::DeviceUnavailable);
  EXPECT_EQ(failureCodeOf([&] { openPrinter(dir / "NO-DIR/LPT1"); }), code::DeviceUnavailable);
}

TEST(Printer, MissingDeviceIsNotMadeUpAsAFile) {
  const std::string device = "/dev/planka-no-such-printer";
  EXPECT_EQ(failureCodeOf([&] { openPrinter(device); }), code::DeviceUnavailable);
  EXPECT_FALSE(std::filesystem::exists(device));
}

TEST(Printer, PipeWithoutAReaderIsUnavailableNotAHang) {
  TempDirectory dir;
  ASSERT_EQ(::mkfifo((dir / "lp").c_str(), 0600), 0);
  EXPECT_EQ(failureCodeOf([&] { openPrinter(dir / "lp"); }), code::DeviceUnavailable);
}

TEST(Printer, CommandThatStopsReadingIsAnIoErrorNotASignal) {
  auto printer = openPrinter("|true");
  // Whenever the command ends, the pipe breaks; the program must live on and see code 57.
  int code = failureCodeOf([&] {
    for (int i = 0; i < 100; ++i) printer->write(std::string(65536, 'x'));
  });
  EXPECT_EQ(code, code::DeviceIoError);
}

TEST(Printer, CommandThatFailsIsAnIoErrorAtClose) {
  auto printer = openPrinter("|false");
  EXPECT_EQ(failureCodeOf([&] { printer->close(); }), code::DeviceIoError);
}

// The whole document is in the job that finally prints, once, whichever step found the printer
// broken: a write (the command died without reading) or the close (it ended with a failure).
TEST(Printer, CommandThatFailedStartsAfreshWithTheWholeJob) {
  const std::string bigLine = std::string(100000, 'x') + "\r\n";  // more than a pipe buffers
  const std::vector<std::string> lines{"TRANSFER SWITCH\r\n", bigLine, "page 1 of 1\r\n\f"};
  std::string document;
  for (const std::string& line : lines) document += line;

  for (const char* firstJob : {"exit 3", "cat > /dev/null; exit 1"}) {
    SCOPED_TRACE(firstJob);
    TempDirectory dir;
    auto printer = openPrinter(commandFailingOnce(dir, firstJob));
    std::vector<int> codes;
    for (const std::string& line : lines) {
      for (int code : retried([&] { printer->write(line); })) codes.push_back(code);
    }
    for (int code : retried([&] { printer->close(); })) codes.push_back(code);
    EXPECT_EQ(codes, std::vector<int>{code::DeviceIoError});
    const std::string printed = dir.get("printed.txt");
    EXPECT_EQ(printed.size(), document.size());
    EXPECT_TRUE(printed == document) << "the printed job differs from the document";
  }
}

WriteCall realWrite = nullptr;
bool failNextWrite = false;

int failsOnceHalfwayImpl(int fd, const void* data, std::size_t size) {
  if (!failNextWrite) return static_cast<int>(realWrite(fd, data, size));
  failNextWrite = false;
  if (size > 1) realWrite(fd, data, size / 2);
  errno = EIO;
  return -1;
}

TEST(Printer, DeviceThatFailedIsOpenedAgainAndGoesOnFromTheFailedLine) {
  TempDirectory dir;
  dir.put("LPT1.TXT", "before\r\n");
  auto printer = openPrinter(dir / "LPT1.TXT");
  printer->write("line 1\r\n");
  realWrite = replaceWriteCallForTesting([](int fd, const void* data, std::size_t size) -> ssize_t {
    return failsOnceHalfwayImpl(fd, data, size);
  });
  failNextWrite = true;
  const std::vector<int> codes = retried([&] { printer->write("line 2\r\n"); });
  replaceWriteCallForTesting(realWrite);
  EXPECT_EQ(codes, std::vector<int>{code::DeviceIoError});
  printer->write("line 3\r\n");
  printer->close();
  EXPECT_EQ(dir.get("LPT1.TXT"), "before\r\nline 1\r\nline 2\r\nline 3\r\n");
  EXPECT_EQ(failureCodeOf([&] { printer->write("late"); }), code::BadFileNumber);
}

TEST(Printer, FullDeviceIsAnIoError) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  auto printer = openPrinter("/dev/full");
  EXPECT_EQ(failureCodeOf([&] { printer->write("page\f"); }), code::DeviceIoError);
}

}  // namespace
}  // namespace planka
