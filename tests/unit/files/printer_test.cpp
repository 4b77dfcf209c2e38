#include "common/platform/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "files/temp_directory.h"

namespace planka {
namespace {

using planka::testing::TempDirectory;

int failureCodeOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const Failure& failure) {
    return failure.code;
  }
  return 0;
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
  EXPECT_EQ(failureCodeOf([&] { printer->close(); }), 0) << "true exits with 0";
}

TEST(Printer, CommandThatFailsIsAnIoErrorAtClose) {
  auto printer = openPrinter("|false");
  EXPECT_EQ(failureCodeOf([&] { printer->close(); }), code::DeviceIoError);
}

TEST(Printer, FullDeviceIsAnIoError) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  auto printer = openPrinter("/dev/full");
  EXPECT_EQ(failureCodeOf([&] { printer->write("page\f"); }), code::DeviceIoError);
}

}  // namespace
}  // namespace planka
