#include "common/platform/printer.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/printer_failure_note.h"
#include "common/platform/write_all.h"
#include "failure_code.h"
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

// Whether a process still runs (a zombie waiting for its parent has ended).
bool running(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const std::size_t end = line.rfind(')');
  return end != std::string::npos && end + 2 < line.size() && line[end + 2] != 'Z';
}

// Until the process has ended, for at most a few seconds.
bool ends(pid_t pid) {
  for (int i = 0; i < 200 && running(pid); ++i) ::usleep(10000);
  return !running(pid);
}

pid_t pidIn(const TempDirectory& dir, const std::string& name) {
  for (int i = 0; i < 500 && dir.get(name).empty(); ++i) ::usleep(10000);
  return static_cast<pid_t>(std::stol("0" + dir.get(name)));
}

// A wait that the user gives up at once, counting how often it was asked to wait.
struct GivingUp {
  int* waits;
  bool operator()(int, short) const {
    ++*waits;
    return false;
  }
};

// A print command that never ends, or never takes its input, is given up when the user says so:
// the step fails as a printer that does not answer, and the command and what it started in its
// process group are ended.
TEST(Printer, ACommandThatNeverEndsIsGivenUpAndEndedWithItsGroup) {
  TempDirectory dir;
  // A command line is split on blanks, without a shell: the command's script is a file.
  dir.put("print.sh", "sleep 30 & echo $! > " + (dir / "child") + "\nexec sleep 30\n");
  const std::string command = "|sh " + (dir / "print.sh");
  for (bool fillThePipe : {false, true}) {
    SCOPED_TRACE(fillThePipe ? "waiting to write" : "waiting for the end");
    std::remove((dir / "child").c_str());
    int waits = 0;
    auto printer = openPrinter(command, GivingUp{&waits});
    const pid_t child = pidIn(dir, "child");
    const auto started = std::chrono::steady_clock::now();
    const int code = failureCodeOf([&] {
      printer->write(std::string(fillThePipe ? 1 << 20 : 100, 'x'));
      printer->close();
    });
    EXPECT_EQ(code, code::DeviceTimeout);
    EXPECT_EQ(waits, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_TRUE(ends(child)) << "the command's own child runs on";
  }
}

// Given up once, the job goes out whole to the command started for the retry.
TEST(Printer, AJobGivenUpGoesOutWholeAtTheRetry) {
  TempDirectory dir;
  dir.put("print.sh", "if [ -e " + (dir / "stuck") + " ]; then exec sleep 30; fi\nexec cat > " +
                          (dir / "printed") + "\n");
  dir.put("stuck", "");
  bool giveUp = true;
  auto printer = openPrinter("|sh " + (dir / "print.sh"), [&](int fd, short events) {
    if (giveUp) return false;
    pollfd watched{fd, events, 0};
    return ::poll(&watched, 1, -1) == 1;
  });
  printer->write("line 1\r\n");
  printer->write("line 2\r\n");
  EXPECT_EQ(failureCodeOf([&] { printer->close(); }), code::DeviceTimeout);
  std::remove((dir / "stuck").c_str());
  giveUp = false;
  printer->close();
  EXPECT_EQ(dir.get("printed"), "line 1\r\nline 2\r\n");
}

// A command that ends by itself is waited for through the same wait, and prints as before.
TEST(Printer, ACommandThatEndsIsWaitedForAndPrintsAsBefore) {
  TempDirectory dir;
  int waits = 0;
  auto printer = openPrinter("|tee " + (dir / "printed"), [&](int fd, short events) {
    ++waits;
    pollfd watched{fd, events, 0};
    return ::poll(&watched, 1, -1) == 1;
  });
  printer->write(std::string(300000, 'x'));
  printer->close();
  EXPECT_EQ(dir.get("printed"), std::string(300000, 'x'));
  EXPECT_GE(waits, 1);  // at least for the end of the command
}

// A printer dropped while its command still runs (the program ends, a signal) ends the command
// at once: it neither holds the program up nor prints a part of the job.
TEST(Printer, ACommandStillRunningWhenThePrinterIsDroppedIsEnded) {
  TempDirectory dir;
  dir.put("print.sh", "echo $$ > " + (dir / "pid") + "\nexec sleep 30\n");
  auto printer = openPrinter("|sh " + (dir / "print.sh"));
  const pid_t command = pidIn(dir, "pid");
  printer->write("half a job\r\n");
  const auto started = std::chrono::steady_clock::now();
  printer.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  EXPECT_TRUE(ends(command));
}

// In a directory anyone may write to, the printer path is never a door to another file: a link
// planted there is not followed, another user's file or pipe does not take the output. In the
// user's own directory a link is the user's own choice and is followed.
TEST(Printer, APathInASharedDirectoryIsNotFollowedNorAnotherUsersFile) {
  TempDirectory dir;
  std::filesystem::create_directory(dir / "shared");
  ::chmod((dir / "shared").c_str(), 01777);
  dir.put("victim", "another file\r\n");
  const std::string lpt = dir / "shared/LPT1.TXT";
  struct Planted {
    const char* what;
    std::function<void()> plant;
  };
  const Planted planted[] = {
      {"a link to a file", [&] { ::symlink((dir / "victim").c_str(), lpt.c_str()); }},
      {"a link to nothing", [&] { ::symlink((dir / "gone").c_str(), lpt.c_str()); }},
      {"another user's file",
       [&] {
         dir.put("shared/LPT1.TXT", "");
         ASSERT_EQ(::chown(lpt.c_str(), 65534, 65534), 0);
       }},
      {"another user's pipe",
       [&] {
         ::mkfifo(lpt.c_str(), 0666);
         ASSERT_EQ(::chown(lpt.c_str(), 65534, 65534), 0);
       }},
  };
  if (::geteuid() != 0) GTEST_SKIP() << "planting another user's file needs root";
  for (const Planted& p : planted) {
    SCOPED_TRACE(p.what);
    std::remove(lpt.c_str());
    p.plant();
    EXPECT_EQ(failureCodeOf([&] { openPrinter(lpt); }), code::DeviceUnavailable);
    EXPECT_EQ(dir.get("victim"), "another file\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
  }
  // A file of this user there takes the output; so does a link in the user's own directory.
  std::remove(lpt.c_str());
  for (const std::string& path : {lpt, dir / "own-link"}) {
    if (path != lpt) ::symlink((dir / "victim").c_str(), path.c_str());
    auto printer = openPrinter(path);
    printer->write("page\f");
    printer->close();
  }
  EXPECT_EQ(dir.get("shared/LPT1.TXT"), "page\f");
  EXPECT_EQ(dir.get("victim"), "another file\r\npage\f");
}

TEST(Printer, FullDeviceIsAnIoError) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  auto printer = openPrinter("/dev/full");
  EXPECT_EQ(failureCodeOf([&] { printer->write("page\f"); }), code::DeviceIoError);
}

}  // namespace
}  // namespace planka

namespace planka {
namespace {

TEST(Printer, APartInDoubleQuotesKeepsItsBlanks) {
  TempDirectory dir;
  std::filesystem::create_directory(dir / "my tools");
  dir.put("my tools/print", "#!/bin/sh\ncat > \"$1\"\n");
  std::filesystem::permissions(dir / "my tools/print", std::filesystem::perms::owner_all);
  auto printer = openPrinter("|\"" + (dir / "my tools/print") + "\" \"" + (dir / "the job") + "\"");
  printer->write("page\r\n\f");
  printer->close();
  EXPECT_EQ(dir.get("the job"), "page\r\n\f");
}

// The screens say only "Device unavailable"; the note keeps which printer failed and why, for
// the line at the end of the run, until a job goes out whole.
TEST(Printer, EveryFailureIsNotedUntilAJobGoesOutWhole) {
  TempDirectory dir;
  forgetPrinterFailure();
  EXPECT_EQ(failureCodeOf([] { openPrinter("|no-such-print-command"); }), code::DeviceUnavailable);
  ASSERT_TRUE(printerFailureToReport());
  EXPECT_EQ(printerFailureToReport()->printer, "|no-such-print-command");
  EXPECT_EQ(printerFailureToReport()->reason,
            "print command no-such-print-command: No such file or directory");

  // A command that takes the whole job and then fails (never one that is gone before the job is
  // written, which would fail the write instead).
  dir.put("refuse.sh", "#!/bin/sh\ncat > /dev/null\nexit 3\n");
  std::filesystem::permissions(dir / "refuse.sh", std::filesystem::perms::owner_all);
  auto failing = openPrinter("|" + (dir / "refuse.sh"));
  failing->write("page\r\n\f");
  EXPECT_EQ(failureCodeOf([&] { failing->close(); }), code::DeviceIoError);
  EXPECT_EQ(printerFailureToReport()->printer, "|" + (dir / "refuse.sh"));
  EXPECT_EQ(printerFailureToReport()->reason, "print command " + (dir / "refuse.sh") + " failed");

  EXPECT_EQ(failureCodeOf([&] { openPrinter(dir / "NO-DIR/LPT1"); }), code::DeviceUnavailable);
  EXPECT_EQ(printerFailureToReport()->printer, dir / "NO-DIR/LPT1");

  auto printer = openPrinter(dir / "LPT1.TXT");
  printer->write("page\r\n\f");
  EXPECT_TRUE(printerFailureToReport());  // not whole yet
  printer->close();
  EXPECT_FALSE(printerFailureToReport());

  EXPECT_EQ(printerFailureAdvice("PLANKA02", {"|lp", "print command lp: No such file or directory"},
                                 "/usr/share/planka/planka.ini"),
            "PLANKA02: printing to |lp failed (print command lp: No such file or directory); set "
            "PLANKA_PRINTER in /usr/share/planka/planka.ini or the environment to a print "
            "command (|lp -d QUEUE), a device or file, or |planka pdf --out-dir DIR - for PDF "
            "files");
  forgetPrinterFailure();
}

// The note crosses a hand-over, and nothing else is passed on in its variable.
TEST(Printer, TheNoteOfAFailureCrossesAHandOver) {
  forgetPrinterFailure();
  EXPECT_EQ(failureCodeOf([] { openPrinter("|no-such-print-command"); }), code::DeviceUnavailable);
  passPrinterFailureOn();
  forgetPrinterFailure();  // the program is replaced
  takePrinterFailureOver();
  ASSERT_TRUE(printerFailureToReport());
  EXPECT_EQ(printerFailureToReport()->printer, "|no-such-print-command");
  EXPECT_EQ(printerFailureToReport()->reason,
            "print command no-such-print-command: No such file or directory");
  EXPECT_EQ(::getenv(PrinterFailureVariable), nullptr);

  forgetPrinterFailure();
  ::setenv(PrinterFailureVariable, "left over", 1);
  passPrinterFailureOn();  // nothing to say: the variable goes
  EXPECT_EQ(::getenv(PrinterFailureVariable), nullptr);
  ::setenv(PrinterFailureVariable, "no line end", 1);
  takePrinterFailureOver();
  EXPECT_FALSE(printerFailureToReport());
  EXPECT_EQ(::getenv(PrinterFailureVariable), nullptr);
}

}  // namespace
}  // namespace planka
