// Sending the generator set specification: the destination question at the top of a cleared
// screen, A at once, the ".GSP" file, a bad name that asks only for the name again, the
// overwrite question, a full disk that has the file opened anew, and the printer.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <algorithm>
#include <filesystem>

#include "common/platform/scripted_console.h"
#include "common/ui/location_numbers.h"
#include "genspec/pages/genset_document.h"
#include "genspec/program/genset_specification.h"
#include "genspec/genset_test_support.h"
#include "ui/ui_test_support.h"

namespace planka {
namespace {

namespace fs = std::filesystem;
using testing::fullRow;
using testing::readFile;
using testing::writeFile;

constexpr std::string_view kQuestion = "SEND SPEC TO PRINTER OR DISK FILE OR ABORT (P, D or A)? ";
constexpr testing::CellColours kReversed{3, 4};

std::vector<std::string> entriesOf(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A small file system of its own for the full disk; needs the right to mount.
class SmallDisk {
 public:
  explicit SmallDisk(fs::path path) : path_(std::move(path)) {
    fs::create_directory(path_);
    mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=8k") == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount(path_.c_str());
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool mounted() const { return mounted_; }
  void enlarge() { ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT, "size=1m"); }
  void protect() { ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr); }

 private:
  fs::path path_;
  bool mounted_ = false;
};

class GensetDestinationTest : public ::testing::Test {
 protected:
  GensetDestinationTest() : context(console, planka03Identity(), InstallationSettings{}) {
    context.colours = testing::distinctScheme();
    // What the screen held before: the dialogue starts on a cleared screen.
    context.screen().locate(10, 10);
    context.screen().write("left over");
    console.onKey([this](std::size_t index) {
      if (index == watchKey) {
        watchedRows = {console.screen().rowText(24), console.screen().rowText(25)};
      }
      if (index == actionKey && action) action();
    });
  }

  // Rows 24 and 25 as they stood when the next scripted key was read.
  void watchAtNextKey() { watchKey = console.keysLeft(); }
  // Runs `what` when the next scripted key is read.
  void atNextKey(std::function<void()> what) {
    actionKey = console.keysLeft();
    action = std::move(what);
  }

  void produce() { produceGensetSpecification(context, input); }
  std::string row(int r) const { return console.screen().rowText(r); }
  std::string document() const { return buildGensetSpecification(input); }

  testing::WorkingDirectory directory;
  ScriptedConsole console;
  ProgramContext context;
  GensetSpecificationInput input = testing::dieselSet();
  std::size_t watchKey = static_cast<std::size_t>(-1);
  std::size_t actionKey = static_cast<std::size_t>(-1);
  std::function<void()> action;
  std::vector<std::string> watchedRows;
};

TEST_F(GensetDestinationTest, AbortReturnsAtOnceAndWritesNothing) {
  console.type("a\r");
  produce();
  EXPECT_EQ(row(1), fullRow(std::string(kQuestion) + "a"));
  EXPECT_EQ(row(10), fullRow(""));
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_TRUE(entriesOf(directory.path()).empty());
}

TEST_F(GensetDestinationTest, TheDocumentGoesToTheNamedFileWithItsExtension) {
  console.type("d\rSPEC\r");
  produce();
  EXPECT_EQ(row(1), fullRow(std::string(kQuestion) + "d"));
  EXPECT_EQ(row(3), fullRow("ENTER FILE NAME: SPEC"));
  EXPECT_EQ(testing::coloursAt(console.screen(), 3, 18), kReversed);
  EXPECT_EQ(testing::coloursAt(console.screen(), 3, 27), kReversed);
  EXPECT_EQ(entriesOf(directory.path()), (std::vector<std::string>{"SPEC.GSP"}));
  EXPECT_EQ(readFile("SPEC.GSP"), document());
  EXPECT_EQ(context.errors.location(), location::GenspecWriteDocument);
}

TEST_F(GensetDestinationTest, ABadNameBringsBackOnlyTheFileNameQuestion) {
  console.type("d\r\r");  // an empty name
  watchAtNextKey();
  console.type(" ");
  console.type("GOOD\r");
  produce();
  EXPECT_EQ(watchedRows[1], fullRow("Bad file name :: Press a key to continue"));
  // The new question follows the message; nothing was cleared, so the earlier lines have only
  // moved up with the message.
  EXPECT_EQ(row(2), fullRow("ENTER FILE NAME:"));
  EXPECT_EQ(row(24), fullRow("Bad file name :: Press a key to continue"));
  EXPECT_EQ(row(25), fullRow("ENTER FILE NAME: GOOD"));
  EXPECT_EQ(testing::coloursAt(console.screen(), 25, 18), kReversed);
  EXPECT_EQ(console.beeps(), 1);
  EXPECT_EQ(entriesOf(directory.path()), (std::vector<std::string>{"GOOD.GSP"}));
  EXPECT_EQ(readFile("GOOD.GSP"), document());
}

TEST_F(GensetDestinationTest, OverwriteDeclinedAsksTheQuestionAgainOnAClearedScreen) {
  writeFile("OLD.GSP", "the old specification");
  console.type("d\rOLD\rn");
  atNextKey([this] { watchedRows = {row(1), row(3), row(25)}; });
  console.type("a\r");
  produce();
  EXPECT_EQ(watchedRows,
            (std::vector<std::string>{fullRow(std::string(kQuestion)), fullRow(""), fullRow("")}));
  EXPECT_EQ(readFile("OLD.GSP"), "the old specification");
}

TEST_F(GensetDestinationTest, OverwriteAcceptedReplacesTheOldFile) {
  writeFile("OLD.GSP", "the old specification");
  console.type("d\rOLD\ry");
  produce();
  EXPECT_EQ(row(25), fullRow("File already exists :: Overwrite (Y or N)? y"));
  EXPECT_EQ(readFile("OLD.GSP"), document());
  EXPECT_EQ(entriesOf(directory.path()), (std::vector<std::string>{"OLD.GSP"}));
}

// The disk fills up during the writing; while the message waits the user makes room. The file
// is opened anew and written from its first line, without a second name check.
TEST_F(GensetDestinationTest, AFullDiskHasTheFileOpenedAnewAndWrittenFromTheStart) {
  SmallDisk disk(directory.path() / "disk");
  if (!disk.mounted()) GTEST_SKIP() << "no permission to mount a small disk";
  console.type("d\rdisk/SPEC\r");
  watchAtNextKey();
  atNextKey([&disk] { disk.enlarge(); });
  console.type(" ");
  produce();
  EXPECT_EQ(watchedRows[1], fullRow("Disk full :: Press a key to continue"));
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(readFile("disk/SPEC.GSP"), document());
  EXPECT_EQ(entriesOf("disk"), (std::vector<std::string>{"SPEC.GSP"}));
}

// A disk that stays full would hold the user for ever: after the file failed once more when
// opened anew, another name is asked for; the old file on the full disk is as it was.
TEST_F(GensetDestinationTest, ADiskThatStaysFullAsksForAnotherName) {
  SmallDisk disk(directory.path() / "disk");
  if (!disk.mounted()) GTEST_SKIP() << "no permission to mount a small disk";
  writeFile("disk/SPEC.GSP", "the old specification");
  console.type("d\rdisk/SPEC\ry");
  console.type(" ");  // the first disk full message
  watchAtNextKey();
  console.type(" ");  // the second, after the file was opened anew
  console.type("SPEC\r");
  produce();
  EXPECT_EQ(watchedRows[1], fullRow("Disk full :: Press a key to continue"));
  EXPECT_EQ(row(25), fullRow("ENTER FILE NAME: SPEC"));
  EXPECT_EQ(console.beeps(), 3);  // the overwrite question and the two messages
  EXPECT_EQ(entriesOf("disk"), (std::vector<std::string>{"SPEC.GSP"}));
  EXPECT_EQ(readFile("disk/SPEC.GSP"), "the old specification");
  EXPECT_EQ(readFile("SPEC.GSP"), document());
}

// A disk that refuses writing does not change while keys are pressed: after its message comes
// the destination question again, where the printer or another disk may be chosen.
TEST_F(GensetDestinationTest, AWriteProtectedDiskBringsBackTheQuestion) {
  SmallDisk disk(directory.path() / "disk");
  if (!disk.mounted()) GTEST_SKIP() << "no permission to mount a small disk";
  disk.protect();
  console.type("d\rdisk/SPEC\r");
  watchAtNextKey();
  console.type(" ");
  atNextKey([this] { watchedRows.push_back(row(1)); });
  console.type("a\r");
  produce();
  EXPECT_EQ(watchedRows[1], fullRow("Disk write protected :: Press a key to continue"));
  EXPECT_EQ(watchedRows[2], fullRow(std::string(kQuestion)));
  EXPECT_TRUE(entriesOf("disk").empty());
}

// A directory that does not exist fails the name check and then the new opening; the user is
// asked for another name instead of being sent round the same failure.
TEST_F(GensetDestinationTest, AMissingDirectoryEndsAtTheFileNameQuestion) {
  console.type("d\rnone/SPEC\r");
  watchAtNextKey();
  console.type(" ");
  console.type(" ");
  console.type("SPEC\r");
  produce();
  EXPECT_EQ(watchedRows[1], fullRow("File not found :: Press a key to continue"));
  EXPECT_EQ(entriesOf(directory.path()), (std::vector<std::string>{"SPEC.GSP"}));
  EXPECT_EQ(readFile("SPEC.GSP"), document());
}

// The printer path records no location: the number of start-up stays in force.
TEST_F(GensetDestinationTest, ThePrinterGetsTheDocumentAndNoLocationIsRecorded) {
  context.settings.printer = (directory.path() / "lpt1").string();
  context.errors.record(location::GenspecReadSetup);
  console.type("p\r");
  produce();
  EXPECT_EQ(readFile("lpt1"), document());
  EXPECT_EQ(context.errors.location(), location::GenspecReadSetup);
}

}  // namespace
}  // namespace planka
