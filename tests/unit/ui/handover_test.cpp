// The hand-over: a missing program is a file-not-found failure that leaves the running program
// and its terminal alone; a present one replaces the process.

#include "common/ui/handover.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/platform/failure.h"
#include "common/platform/scripted_console.h"
#include "ui/ui_test_support.h"

namespace planka {
namespace {

class CountingConsole : public ScriptedConsole {
 public:
  void prepareHandOver() override { ++handOvers; }
  int handOvers = 0;
};

class HandOverTest : public ::testing::Test {
 protected:
  void expectNotFound() {
    try {
      handOver(console, directory.path().string(), "PLANKA02");
      ADD_FAILURE() << "the hand-over should have failed";
    } catch (const Failure& f) {
      EXPECT_EQ(f.code, code::FileNotFound);
    }
    EXPECT_EQ(console.handOvers, 0);
  }

  CountingConsole console;
  testing::WorkingDirectory directory;
};

TEST_F(HandOverTest, MissingProgramIsFileNotFoundAndTheTerminalIsLeftAlone) { expectNotFound(); }

TEST_F(HandOverTest, ADirectoryOrAFileThatCannotRunIsNotAProgram) {
  std::filesystem::create_directory(directory.path() / "PLANKA02");
  expectNotFound();
  std::filesystem::remove(directory.path() / "PLANKA02");
  testing::writeFile(directory.path() / "PLANKA02", "#!/bin/sh\nexit 7\n");
  ::chmod((directory.path() / "PLANKA02").c_str(), 0644);
  expectNotFound();
}

// An executable file that the system cannot start (no program format it knows) fails only at
// the exec itself, after the terminal was made ready for the next program: it is file not found
// too, and this program goes on.
TEST_F(HandOverTest, ProgramThatCannotBeStartedIsFileNotFoundAndTheProgramGoesOn) {
  testing::writeFile(directory.path() / "PLANKA02", std::string("\x01\x02 not a program\n"));
  ::chmod((directory.path() / "PLANKA02").c_str(), 0755);
  try {
    handOver(console, directory.path().string(), "PLANKA02");
    ADD_FAILURE() << "the hand-over should have failed";
  } catch (const Failure& f) {
    EXPECT_EQ(f.code, code::FileNotFound);
  }
  EXPECT_EQ(console.handOvers, 1);
}

TEST_F(HandOverTest, PresentProgramReplacesTheRunningOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The death test's child makes a working directory of its own and then becomes this program,
  // so no destructor removes that directory: the program removes it itself.
  testing::writeFile(directory.path() / "PLANKA02", "#!/bin/sh\nrm -rf -- \"${0%/*}\"\nexit 7\n");
  ::chmod((directory.path() / "PLANKA02").c_str(), 0755);
  // Started from the named directory, not from the current one or PATH.
  std::filesystem::current_path("/");
  EXPECT_EXIT(handOver(console, directory.path().string(), "PLANKA02"),
              ::testing::ExitedWithCode(7), "");
}

}  // namespace
}  // namespace planka
