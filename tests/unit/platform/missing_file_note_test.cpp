// The note of a missing file: what the line after the end of a program says, and when it says
// anything at all.

#include "common/platform/missing_file_note.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/platform/failure.h"
#include "common/platform/files.h"
#include "common/platform/scripted_console.h"
#include "common/ui/error_handler.h"
#include "common/ui/location_numbers.h"
#include "common/ui/setup_file.h"
#include "ui/ui_test_support.h"

namespace planka {
namespace {

namespace fs = std::filesystem;

class MissingFileNoteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forgetMissingFile();
    char pattern[] = "/tmp/planka-missing-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    forgetMissingFile();
    fs::remove_all(folder);
  }

  // A failed read of `path`, as the programs' file steps meet it.
  static void readMissing(const std::string& path) {
    EXPECT_THROW(readWholeFile(path, 1024), Failure);
  }

  std::string folder;
};

TEST_F(MissingFileNoteTest, TheFolderIsAbsoluteWhateverFormThePathHad) {
  struct Case {
    std::string path;
    std::string name;
    std::string directory;
  };
  const std::string here = fs::current_path().string();
  const Case cases[] = {
      {folder + "/SETUP.INT", "SETUP.INT", folder},
      {"SETUP.INT", "SETUP.INT", here},
      {"no-such-sub/MODEL.BIN", "MODEL.BIN", here + "/no-such-sub"},
      {"/MODEL.BIN", "MODEL.BIN", "/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    forgetMissingFile();
    noteMissingFile(c.path);
    reportMissingFileAtEnd();
    const auto missing = missingFileToReport();
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->name, c.name);
    EXPECT_EQ(missing->directory, c.directory);
  }
}

TEST_F(MissingFileNoteTest, OnlyAFileAskedForAndStillMissingIsReported) {
  const std::string path = folder + "/SETUP.INT";
  readMissing(path);
  EXPECT_FALSE(missingFileToReport()) << "noted, but never asked for";

  reportMissingFileAtEnd();
  ASSERT_TRUE(missingFileToReport());

  std::ofstream(path) << "x";
  EXPECT_FALSE(missingFileToReport()) << "put in place before the end";
}

TEST_F(MissingFileNoteTest, TheLineNamesTheFileTheFolderAndTheRemedy) {
  EXPECT_EQ(missingFileAdvice("PLANKA02", {"MODEL.BIN", "/home/ann/job"}),
            "PLANKA02: MODEL.BIN was not found in /home/ann/job; \"planka start\" there copies "
            "in the shipped data files");
  EXPECT_EQ(missingFileAdvice("PLANKA01", {"PLANKA02", "/opt/planka/bin"}),
            "PLANKA01: PLANKA02 was not found in /opt/planka/bin; the three programs must be "
            "installed side by side");
}

// The error handler decides: the diskette request stands for the program's own files, while a
// file the user named and mistyped (a location that resumes without the request) is no matter
// for the end of the run.
TEST_F(MissingFileNoteTest, TheDisketteRequestMarksTheFileForTheEnd) {
  ScriptedConsole console;
  ColourScheme colours = testing::monochromeScheme();
  ErrorHandler handler(console, colours, planka01Identity(), "", "");
  const std::string setup = folder + "/SETUP.INT";

  // "File not found", the diskette request, and then the script runs dry in the retry.
  console.pressCharacter('x');
  console.pressCharacter('x');
  EXPECT_THROW(readSetupFile(handler, colours, location::MenuReadSetup, setup), ScriptExhausted);
  const auto missing = missingFileToReport();
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->name, "SETUP.INT");
  EXPECT_EQ(missing->directory, folder);

  forgetMissingFile();
  console = ScriptedConsole();
  console.pressCharacter('x');
  readMissing(folder + "/JOB.GSC");
  handler.record(location::MenuWriteDocument);  // resumes at once, no diskette request
  EXPECT_THROW(handler.handle(code::FileNotFound, 1), ResumeAt);
  EXPECT_FALSE(missingFileToReport());
}

// Ended at "File not found" itself (Ctrl-C before any key): the file is named all the same.
TEST_F(MissingFileNoteTest, AProgramEndedAtTheFirstMessageStillNamesTheFile) {
  ScriptedConsole console;
  ColourScheme colours = testing::monochromeScheme();
  ErrorHandler handler(console, colours, planka01Identity(), "", "");
  EXPECT_THROW(readSetupFile(handler, colours, location::MenuReadSetup, folder + "/SETUP.INT"),
               ScriptExhausted);
  const auto missing = missingFileToReport();
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->name, "SETUP.INT");
}

}  // namespace
}  // namespace planka
