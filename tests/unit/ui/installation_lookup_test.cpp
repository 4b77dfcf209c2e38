// A program that cannot tell where it is installed does not start and hands over to nothing: it
// never takes the current directory (a job folder anyone may fill) for its installation.

#include <gtest/gtest.h>

#include "cli/arguments/command_error.h"
#include "cli/jobs/data_location.h"
#include "common/platform/failure.h"
#include "common/platform/scripted_console.h"
#include "common/platform/settings.h"
#include "common/platform/terminal/terminal_main.h"
#include "common/ui/handover.h"
#include "ui/ui_test_support.h"

namespace planka {
namespace {

OwnPath noProc() { return {std::nullopt, "/proc/self/exe: No such file or directory"}; }

class WithoutOwnPath : public ::testing::Test {
 protected:
  void SetUp() override { previous = replaceOwnPathLookupForTesting(&noProc); }
  void TearDown() override { replaceOwnPathLookupForTesting(previous); }
  OwnPathLookup previous = nullptr;
  testing::WorkingDirectory directory;  // holds a program and settings of its own
};

constexpr const char* kReason = "cannot find the installation: /proc/self/exe: No such file or directory";

TEST_F(WithoutOwnPath, AProgramRefusesToStartBeforeTheTerminal) {
  testing::writeFile(directory.path() / "planka.ini", "PLANKA_PRINTER=/tmp/planted\n");
  bool ran = false;
  ::testing::internal::CaptureStderr();
  const int status = runInstalledOnTerminal("PLANKA01", [&ran](Console&, const std::string&) {
    ran = true;
    return 0;
  });
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), std::string("PLANKA01: ") + kReason + "\n");
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(ran);
}

TEST_F(WithoutOwnPath, AHandOverStartsNothingFromTheCurrentDirectory) {
  testing::writeFile(directory.path() / "PLANKA02", "#!/bin/sh\nexit 7\n");
  std::filesystem::permissions(directory.path() / "PLANKA02", std::filesystem::perms::owner_all);
  ScriptedConsole console;
  try {
    handOver(console, "PLANKA02");
    ADD_FAILURE() << "the hand-over should have failed";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code, code::FileNotFound);
    EXPECT_EQ(std::string(failure.what()), kReason);
  }
}

TEST_F(WithoutOwnPath, TheCommandLineNamesWhatIsMissing) {
  for (auto lookup : {+[] { return cli::installationDirectory(); },
                      +[] { return cli::shippedDataDirectory(); },
                      +[] { return cli::modelDataDirectory(""); }}) {
    try {
      lookup();
      ADD_FAILURE() << "no installation should have been found";
    } catch (const cli::CommandError& error) {
      EXPECT_EQ(error.exitStatus, cli::exit_status::FileError);
      EXPECT_EQ(std::string(error.what()), std::string("planka: ") + kReason);
    }
  }
  // Data given where it is needs no installation.
  EXPECT_EQ(cli::modelDataDirectory("/somewhere"), "/somewhere");
}

}  // namespace
}  // namespace planka
