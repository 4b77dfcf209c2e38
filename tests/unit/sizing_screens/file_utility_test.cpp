// The file utility as the user meets it: its menu and refused keys, save and the overwrite
// question, retrieve (missing, damaged and shorter files), identify, delete, list, and the
// configuration screen drawn again after [F6].

#include "sizing/screens/file_utility.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>

#include "common/platform/write_all.h"
#include "sizing/documents/configuration_file.h"
#include "sizing_screens/sizing_program_test_support.h"

namespace planka {
namespace {

namespace fs = std::filesystem;
using testing::coloursAt;
using testing::fullRow;
using testing::kHighlighted;
using testing::kNormal;
using testing::kReversed;
using testing::readFile;
using testing::rowOf;
using testing::runHasColours;
using testing::writeFile;

// Drives the file utility from queued keys and checks three things afterwards: copies of the
// screen, the files in the fixture's folder and the job held by the program. The whole script,
// with the F6 that ends the utility, has to be queued before run(). A callback copies the screen
// each time a key is asked for, so atKey[n] is the picture before key n acts, and a message is
// looked up at the key that dismisses it. FailingDisk swaps the write call for the length of a
// scope, which lets the parameterized test make saves fail with a chosen errno.
const std::map<int, std::string> kMenuRows = {
    {1, "                         FILE UTILITY"},
    {3, "             [F1]  SAVE CONFIGURATION TO DISK"},
    {4, "             [F2]  RETRIEVE CONFIGURATION FROM DISK"},
    {5, "             [F3]  DELETE FILES"},
    {6, "             [F4]  LIST FILES"},
    {7, "             [F5]  IDENTIFY CONFIGURATION FILE"},
    {8, "             [F6]  RETURN TO CONFIGURATION SCREEN"},
};

// A set gives a fixed order, which directory_iterator does not promise. Comparing the whole set
// also catches a scratch file that was left behind.
std::set<std::string> filesIn(const fs::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

class FileUtilityTest : public ::testing::Test, protected testing::SizingFixture {
 protected:
  FileUtilityTest() {
    // Tests that must act between two keys set a callback of their own and copy the screen there
    // again, because their checks still read atKey.
    console.onKey([this](std::size_t index) { atKey[index] = console.screen(); });
  }

  // A job of two loads, as typed on the screens.
  void enterTwoLoadJob() {
    sizing::SizingConfiguration& job = program.configuration;
    // The text fields are padded to 30 characters, here 18 letters and blanks plus 12 more, as the
    // entry fields hold them.
    job.project = "HARBOR VIEW CLINIC" + std::string(12, ' ');
    job.voltsPhase = 5;
    job.voltageDip = 4;
    job.fuel = 2;
    job.altitudeFt = 2500;
    job.temperatureF = 95;
    job.lightingKw = 12.5f;
    program.loads.loadCount = 2;
    // Loads are counted from index 1. The second one has a lower case code so that a change of
    // case on the way through the file would show.
    program.loads.lines[1] = {1, 2, 10, "G", "SUPPLY FAN" + std::string(20, ' '), 17.5f, 126};
    program.loads.lines[2] = {2, 1, 25, "f", "FIRE PUMP" + std::string(21, ' '), 21.2f, 131};
  }

  void run() { runFileUtility(program); }
  // Goes through the whole screen: a row that is not in kMenuRows must be blank, so a prompt or
  // message left over from the last command fails here.
  void expectMenuAt(std::size_t key) {
    const Screen& s = atKey.at(key);
    for (int r = 1; r <= kScreenRows; ++r) {
      const auto it = kMenuRows.find(r);
      EXPECT_EQ(s.rowText(r), fullRow(it == kMenuRows.end() ? "" : it->second)) << "row " << r;
    }
  }
  // at() throws when the script never reached that key, which keeps a short run from passing by
  // accident.
  std::string rowAt(std::size_t key, int r) const { return atKey.at(key).rowText(r); }

  std::map<std::size_t, Screen> atKey;
};

TEST_F(FileUtilityTest, TheMenuInItsColoursAPlainKeyBeepsAndOtherExtendedKeysDoNothing) {
  // These are keys 0 to 4, so the menu at key 4 is the one left after all four keys that select
  // nothing.
  console.pressCharacter('x').pressExtended(scan::F7).pressExtended(scan::Home);
  console.pressCharacter(ch::Enter).pressExtended(scan::F6);
  run();
  expectMenuAt(0);
  expectMenuAt(4);
  const Screen& s = atKey.at(0);
  EXPECT_TRUE(runHasColours(s, 1, 26, 12, kHighlighted));
  EXPECT_TRUE(runHasColours(s, 3, 14, 30, kNormal));
  EXPECT_TRUE(runHasColours(s, 8, 14, 37, kNormal));
  EXPECT_EQ(console.beeps(), 2);  // 'x' and Enter; F7 and Home are silent
  EXPECT_EQ(console.keysLeft(), 0u);
}

TEST_F(FileUtilityTest, SavedJobComesBackWhole) {
  enterTwoLoadJob();
  // Copied before the run, since the callback below empties the program's own job halfway through.
  const sizing::SizingConfiguration saved = program.configuration;
  const sizing::MotorLoadList savedLoads = program.loads;
  console.pressExtended(scan::F1).type("JOB\r");  // keys 0 to 4
  console.pressExtended(scan::F2).type("JOB\r");  // keys 5 to 9
  console.pressExtended(scan::F6);
  console.onKey([&](std::size_t index) {
    atKey[index] = console.screen();
    // Key 5 is the F2 of the retrieval: the save has ended and nothing has been read yet. Without
    // this emptying, a retrieval that did nothing would pass the comparisons below.
    if (index == 5) {  // between save and retrieve, the job is emptied
      program.configuration = {};
      program.loads = {};
    }
  });
  run();
  EXPECT_EQ(rowAt(1, 11), rowOf({{11, "FILE NAME TO SAVE TO: "}}));
  EXPECT_TRUE(runHasColours(atKey.at(1), 11, 11, 22, kNormal));
  // The prompt is 22 characters from column 11, so the field starts at 33. The retrieve prompt is
  // one character longer and its field starts at 34.
  EXPECT_TRUE(runHasColours(atKey.at(1), 11, 33, 10, kReversed));
  EXPECT_EQ(rowAt(6, 11), rowOf({{11, "FILE NAME TO RETRIEVE: "}}));
  EXPECT_TRUE(runHasColours(atKey.at(6), 11, 34, 10, kReversed));
  expectMenuAt(5);  // nothing is shown on success

  EXPECT_EQ(readFile("JOB.GSC"), sizing::writeConfigurationFile(saved, savedLoads));
  const sizing::SizingConfiguration& job = program.configuration;
  EXPECT_EQ(job.project, saved.project);
  EXPECT_EQ(job.jobDate, "12-22-2026");
  EXPECT_EQ(job.jobTime, "10:30:00");
  EXPECT_EQ(job.voltsPhase, 5);
  EXPECT_EQ(job.voltageDip, 4);
  EXPECT_EQ(job.fuel, 2);
  EXPECT_EQ(job.altitudeFt, 2500);
  EXPECT_EQ(job.temperatureF, 95);
  EXPECT_EQ(job.lightingKw, 12.5f);
  ASSERT_EQ(program.loads.loadCount, 2);
  EXPECT_EQ(program.loads.lines[2].codeLetter, "f");
  EXPECT_EQ(program.loads.lines[2].description, "FIRE PUMP" + std::string(21, ' '));
  EXPECT_EQ(program.loads.lines[2].horsepower, 25);
  // The scratch file used by the save must be gone as well.
  EXPECT_EQ(filesIn(directory.path()), std::set<std::string>{"JOB.GSC"});
}

TEST_F(FileUtilityTest,
       TheNameIsTheFieldUpToItsFirstBlankACursorKeyLeavesWithoutSavingAndNoNameIsABadName) {
  console.pressExtended(scan::F1).type("REPORT\r");
  // The name ends at the blank, so this writes A.GSC and the B is dropped.
  console.pressExtended(scan::F1).type("A B\r");
  // Up leaves the field at key 17; the menu at key 18 and the missing NOT.GSC show that the save
  // was given up without a message.
  console.pressExtended(scan::F1).type("NOT").pressExtended(scan::Up);  // keys 13 to 17
  console.pressExtended(scan::F1).type("\r").type(" ");                 // keys 18 to 20
  console.pressExtended(scan::F6);
  run();
  expectMenuAt(18);
  EXPECT_EQ(rowAt(20, 25), fullRow("Bad file name :: Press a key to continue"));
  EXPECT_EQ(filesIn(directory.path()), (std::set<std::string>{"A.GSC", "REPORT.GSC"}));
  // No project was entered in this test, so the first line of the file is empty and the date
  // follows it.
  EXPECT_EQ(readFile("A.GSC").substr(0, 12), "\r\n12-22-2026");
}

TEST_F(FileUtilityTest, ATakenNameIsReplacedOnlyWhenTheUserAnswersY) {
  writeFile("OLD.GSC", "an older job");
  enterTwoLoadJob();
  console.pressExtended(scan::F1).type("OLD\r").type("n");  // keys 0 to 5
  console.pressExtended(scan::F1).type("OLD\r");            // keys 6 to 10
  console.onKey([&](std::size_t index) {
    atKey[index] = console.screen();
    // Key 6 comes right after the answer n at key 5. The old contents have to be checked here,
    // because the second save replaces them before the run ends.
    if (index == 6) {
      EXPECT_EQ(readFile("OLD.GSC"), "an older job");
    }
  });
  console.type("y").pressExtended(scan::F6);
  run();
  EXPECT_EQ(rowAt(5, 25), fullRow("File already exists :: Overwrite (Y or N)? "));
  EXPECT_TRUE(runHasColours(atKey.at(5), 25, 1, 43, kHighlighted));
  // Answering n takes the question off the screen and goes back to the menu with no further key.
  expectMenuAt(6);
  EXPECT_EQ(readFile("OLD.GSC"),
            sizing::writeConfigurationFile(program.configuration, program.loads));
  EXPECT_EQ(filesIn(directory.path()), std::set<std::string>{"OLD.GSC"});
}

// A disk that refuses every write with one errno value.
class FailingDisk {
 public:
  // Keeps the write call that was in place so that the destructor can put it back. The errno value
  // is set after the swap, which is early enough because nothing is written in between.
  explicit FailingDisk(int err) : previous_(replaceWriteCallForTesting(refuse)) { error = err; }
  // Runs when the scope is left by an exception too, so later tests get the former write call
  // back.
  ~FailingDisk() { replaceWriteCallForTesting(previous_); }
  // A copy would restore the write call a second time, possibly after another test had replaced
  // it.
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

 private:
  // Static because refuse is handed over as a plain function and has no object to read from. Two
  // disks alive at once would therefore share one errno value.
  static inline int error = 0;
  // Follows the convention of write(): -1 is returned and the reason is in errno.
  static ssize_t refuse(int, const void*, std::size_t) {
    errno = error;
    return -1;
  }
  WriteCall previous_;
};

struct DiskCase {
  // Used as the suffix of the test's name, where GoogleTest accepts letters and digits but no
  // blanks.
  const char* name;
  int err;
  const char* message;
};

class FileUtilityDiskTest : public FileUtilityTest,
                            public ::testing::WithParamInterface<DiskCase> {};

// A full disk abandons the save after its message; a write protected one is tried once more
// after the key and then abandoned too, rather than asked about for ever.
TEST_P(FileUtilityDiskTest, AFailedWriteAbandonsTheSaveAndLeavesTheOldFileOrNone) {
  // Put down before the disk starts to refuse, so that there is an old file to lose.
  writeFile("OLD.GSC", "an older job");
  enterTwoLoadJob();
  console.pressExtended(scan::F1).type("NEW\r").type(" ");            // keys 0 to 5
  console.pressExtended(scan::F1).type("OLD\r").type("y").type(" ");  // keys 6 to 12
  console.pressExtended(scan::F6);                                    // key 13
  {
    // The inner scope ends before the checks, so the former write call is back by then.
    FailingDisk disk(GetParam().err);
    run();
  }
  EXPECT_EQ(rowAt(5, 25), fullRow(GetParam().message));
  EXPECT_EQ(rowAt(12, 25), fullRow(GetParam().message));
  // Key 6 is the F1 of the second save. A second message after the retry would have swallowed it
  // and shifted all the later keys.
  expectMenuAt(6);
  expectMenuAt(13);
  // The user answered y and the contents still survive, so the old file may not be emptied or
  // removed before the new data has been written.
  EXPECT_EQ(readFile("OLD.GSC"), "an older job");
  EXPECT_EQ(filesIn(directory.path()), std::set<std::string>{"OLD.GSC"});
}

INSTANTIATE_TEST_SUITE_P(
    Disks, FileUtilityDiskTest,
    ::testing::Values(DiskCase{"Full", ENOSPC, "Disk full :: Press a key to continue"},
                      DiskCase{"WriteProtected", EROFS,
                               "Disk write protected :: Press a key to continue"}),
    [](const ::testing::TestParamInfo<DiskCase>& info) { return std::string(info.param.name); });

TEST_F(FileUtilityTest, RetrievingAMissingFileReportsItAndChangesNothing) {
  enterTwoLoadJob();
  // The job is compared in its written form, which covers the configuration and the loads in one
  // string.
  const std::string before = sizing::writeConfigurationFile(program.configuration, program.loads);
  console.pressExtended(scan::F2).type("NONE\r").type(" ").pressExtended(scan::F6);
  run();
  EXPECT_EQ(rowAt(6, 25), fullRow("File not found :: Press a key to continue"));
  expectMenuAt(7);
  EXPECT_EQ(sizing::writeConfigurationFile(program.configuration, program.loads), before);
}

TEST_F(FileUtilityTest, AShortOrDamagedFileIsReportedAndNothingOfItIsTaken) {
  enterTwoLoadJob();
  const std::string before = sizing::writeConfigurationFile(program.configuration, program.loads);
  // Announces two loads but holds one.
  writeFile("SHORT.GSC",
            "CUT\r\n01-01-2000\r\n08:00:00\r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n"
            " 0 \r\n 2 \r\nG\r\nFAN\r\n 1 \r\n 1 \r\n 5 \r\n");
  // This one is complete, with a load count of 0 at its end. It is refused for the 9, where
  // SHORT.GSC has a 1.
  writeFile("WIDE.GSC", "X\r\nD\r\nT\r\n 9 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
  console.pressExtended(scan::F2).type("SHORT\r").type(" ");  // keys 0 to 7
  console.pressExtended(scan::F2).type("WIDE\r").type(" ");   // keys 8 to 14
  console.pressExtended(scan::F6);
  run();
  // F2, five letters, Enter and the space are keys 0 to 7; WIDE is one letter shorter, so its
  // message stands at 14.
  for (std::size_t key : {7u, 14u}) {
    EXPECT_EQ(rowAt(key, 25), fullRow("Damaged configuration file :: Press a key to continue"));
    EXPECT_TRUE(runHasColours(atKey.at(key), 25, 1, 53, kHighlighted));
  }
  expectMenuAt(8);
  EXPECT_EQ(console.beeps(), 2);
  EXPECT_EQ(sizing::writeConfigurationFile(program.configuration, program.loads), before);
}

TEST_F(FileUtilityTest, AFileHoldingValuesNoScreenAcceptsIsReportedAsDamaged) {
  enterTwoLoadJob();
  const std::string before = sizing::writeConfigurationFile(program.configuration, program.loads);
  // Whole files, each with one value the screens refuse: a negative horsepower, a code that is
  // not in the table, a step of a thousand million.
  const std::string head =
      "ODD\r\n01-01-2000\r\n08:00:00\r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n"
      " 0 \r\n 1 \r\n";
  // The load's items follow as code, description, step, quantity and horsepower, so the last line
  // here is the horsepower and the third one in STEP.GSC is the step.
  writeFile("HP.GSC", head + "G\r\nFAN\r\n 1 \r\n 1 \r\n-7.5 \r\n");
  writeFile("CODE.GSC", head + "ZZ\r\nFAN\r\n 1 \r\n 1 \r\n 5 \r\n");
  writeFile("STEP.GSC", head + "G\r\nFAN\r\n 1E+09 \r\n 1 \r\n 5 \r\n");
  for (const char* name : {"HP\r", "CODE\r", "STEP\r"}) {
    console.pressExtended(scan::F2).type(name).type(" ");
  }
  console.pressExtended(scan::F6);
  run();
  // Each retrieval is F2, the name with its Enter, and the key that takes the message away.
  std::size_t key = 0;
  for (const char* name : {"HP", "CODE", "STEP"}) {
    // For HP this gives 0 + 1 + 2 + 1 = 4, the key that dismisses the message. The next F2 is key
    // 5, so CODE is found at 5 + 1 + 4 + 1 = 11 and STEP at 18.
    key += 1 + std::string(name).size() + 1;
    EXPECT_EQ(rowAt(key, 25), fullRow("Damaged configuration file :: Press a key to continue"))
        << name;
    expectMenuAt(key + 1);
    ++key;
  }
  EXPECT_EQ(console.beeps(), 3);
  EXPECT_EQ(sizing::writeConfigurationFile(program.configuration, program.loads), before);
}

TEST_F(FileUtilityTest, ARetrievedShorterListLeavesNoLinesOfTheOldOneBehind) {
  enterTwoLoadJob();
  // Set to a value that is not the default, so that a retrieval which cleared the options would be
  // noticed.
  program.options.optionCount = 3;
  sizing::MotorLoadList one;
  one.loadCount = 1;
  one.lines[1] = {3, 4, 5, "K", "HOIST"};
  // Written with an empty configuration, which is why the project is expected to be empty after
  // the retrieval.
  writeFile("ONE.GSC", sizing::writeConfigurationFile({}, one));
  console.pressExtended(scan::F2).type("ONE\r").pressExtended(scan::F6);
  run();
  EXPECT_EQ(program.loads.loadCount, 1);
  EXPECT_EQ(program.loads.lines[1].description, "HOIST");
  EXPECT_EQ(program.loads.lines[2].codeLetter, "");
  EXPECT_EQ(program.loads.lines[2].horsepower, 0);
  EXPECT_EQ(program.configuration.project, "");
  EXPECT_EQ(program.options.optionCount, 3);  // the last sizing's results are left as they were
}

TEST_F(FileUtilityTest, IdentifyShowsTheFirstThreeItemsAndACommaSplitsTheProject) {
  enterTwoLoadJob();
  // The comma turns the first line into two items, NORTH WING and PHASE 2. The date line is then
  // the third item and lands in the TIME field, whose 8 cells cut 12-22-2026 to 12-22-20.
  writeFile("WING.GSC", "NORTH WING, PHASE 2\r\n12-22-2026\r\n10:30:00\r\n 0 \r\n");
  console.pressExtended(scan::F5).type("WING\r").type(" ").pressExtended(scan::F6);
  run();
  EXPECT_EQ(rowAt(1, 11), rowOf({{11, "FILE NAME TO IDENTIFY: "}}));
  EXPECT_TRUE(runHasColours(atKey.at(1), 11, 34, 10, kReversed));
  const Screen& s = atKey.at(6);
  EXPECT_EQ(s.rowText(13),
            rowOf({{1, "PROJECT:                                 DATE:             TIME:"},
                   {10, "NORTH WING"},
                   {48, "PHASE 2"},
                   {66, "12-22-20"}}));
  EXPECT_TRUE(runHasColours(s, 13, 1, 9, kNormal));
  EXPECT_TRUE(runHasColours(s, 13, 10, 30, kHighlighted));
  EXPECT_TRUE(runHasColours(s, 13, 48, 10, kHighlighted));
  EXPECT_TRUE(runHasColours(s, 13, 66, 8, kHighlighted));
  EXPECT_EQ(s.rowText(14), fullRow(""));
  EXPECT_EQ(s.rowText(16), fullRow("Press any key to continue"));
  EXPECT_TRUE(runHasColours(s, 16, 1, 25, kNormal));
  expectMenuAt(7);
  // Identifying reads another file but leaves the job in memory as it was.
  EXPECT_EQ(program.configuration.project, "HARBOR VIEW CLINIC" + std::string(12, ' '));
}

TEST_F(FileUtilityTest, DeleteTakesTheNameAsTypedWithNoExtensionAdded) {
  writeFile("JOB.GSC", "a job");
  writeFile("KEEP.GSC", "another");
  // JOB does not match JOB.GSC, so nothing is deleted and the message appears at key 5.
  console.pressExtended(scan::F3).type("JOB\r").type(" ");  // keys 0 to 5
  console.pressExtended(scan::F3).type("JOB.GSC\r");        // keys 6 to 14
  console.pressExtended(scan::F6);
  run();
  EXPECT_EQ(rowAt(1, 11), rowOf({{11, "FILE NAME TO DELETE: "}, {50, "(include file extention)"}}));
  // The field has 14 cells instead of the 10 of the other prompts, since the extension is typed
  // here too.
  EXPECT_TRUE(runHasColours(atKey.at(1), 11, 32, 14, kReversed));
  EXPECT_TRUE(runHasColours(atKey.at(1), 11, 50, 24, kNormal));
  EXPECT_EQ(rowAt(5, 25), fullRow("File not found :: Press a key to continue"));
  expectMenuAt(6);
  EXPECT_EQ(filesIn(directory.path()), std::set<std::string>{"KEEP.GSC"});
}

TEST_F(FileUtilityTest, ListShowsTheMatchingFilesOrReportsThatNoneMatch) {
  writeFile("JOB.GSC", "");
  writeFile("NOTES.TXT", "");
  writeFile("A-VERY-LONG-FILE-NAME.GSC", "");
  console.pressExtended(scan::F4).type("\r").type(" ");   // keys 0 to 2
  console.pressExtended(scan::F4).type("Q\r").type(" ");  // keys 3 to 6
  console.pressExtended(scan::F6);
  run();
  const Screen& s = atKey.at(2);
  EXPECT_EQ(s.rowText(12), fullRow("DRIVE DESIGNATOR ? "));
  // Names start at columns 1, 17, 33 and 49. The first name has 25 characters and runs past column
  // 17, so the next one starts at 33. The names come in sorted order, not in the order of writing.
  EXPECT_EQ(s.rowText(13),
            rowOf({{1, "A-VERY-LONG-FILE-NAME.GSC"}, {33, "JOB.GSC"}, {49, "NOTES.TXT"}}));
  EXPECT_TRUE(runHasColours(s, 13, 1, 58, kHighlighted));
  EXPECT_EQ(s.rowText(14), fullRow(""));
  // The prompt stands two rows below the last row of names, with a blank row between.
  EXPECT_EQ(s.rowText(15), fullRow("Press any key to continue"));
  EXPECT_TRUE(runHasColours(s, 15, 1, 25, kNormal));
  EXPECT_EQ(rowAt(6, 25), fullRow("File not found :: Press a key to continue"));
  expectMenuAt(7);
}

TEST_F(FileUtilityTest, AListLongerThanThePageStopsForAKeyBeforeTheRest) {
  // Adding 100 gives all the names the same length, so their text order F101 to F145 is also their
  // number order.
  for (int i = 1; i <= 45; ++i) writeFile("F" + std::to_string(100 + i), "");
  console.pressExtended(scan::F4).type("\r").type(" ").type(" ");  // keys 0 to 3
  console.pressExtended(scan::F6);
  run();
  const Screen& first = atKey.at(2);
  EXPECT_EQ(first.rowText(13), rowOf({{1, "F101"}, {17, "F102"}, {33, "F103"}, {49, "F104"}}));
  // Ten rows of four, 13 to 22, make a page of 40 names, so F140 is the last on it and five
  // remain.
  EXPECT_EQ(first.rowText(22), rowOf({{1, "F137"}, {17, "F138"}, {33, "F139"}, {49, "F140"}}));
  EXPECT_EQ(first.rowText(23), fullRow(""));
  EXPECT_EQ(first.rowText(24), fullRow("Press any key to continue"));
  const Screen& second = atKey.at(3);
  EXPECT_EQ(second.rowText(12), fullRow("DRIVE DESIGNATOR ? "));
  EXPECT_EQ(second.rowText(13), rowOf({{1, "F141"}, {17, "F142"}, {33, "F143"}, {49, "F144"}}));
  EXPECT_EQ(second.rowText(14), rowOf({{1, "F145"}}));
  EXPECT_EQ(second.rowText(16), fullRow("Press any key to continue"));
  // The second page is shorter than the first; these rows show that no names and no prompt of the
  // first page are left.
  for (int r : {15, 17, 18, 22, 23, 24}) EXPECT_EQ(second.rowText(r), fullRow("")) << "row " << r;
  expectMenuAt(4);
}

TEST_F(FileUtilityTest,
       ShiftF1OnTheConfigurationScreenAndF6DrawThatScreenAgainWithTheRetrievedJob) {
  sizing::SizingConfiguration stored;
  stored.project = "RETRIEVED";
  stored.jobDate = "01-02-2003";
  stored.jobTime = "04:05:06";
  stored.voltsPhase = 2;
  stored.altitudeFt = 700;
  writeFile("OLD.GSC", sizing::writeConfigurationFile(stored, {}));
  drawConfigurationScreen(context, program.configuration);
  program.running = true;
  console.pressExtended(scan::ShiftF1).pressExtended(scan::F2).type("OLD\r");
  console.pressExtended(scan::F6);
  // This one call takes ShiftF1 and the utility then reads the rest of the script up to F6.
  handleConfigurationKey(program);

  // A second console gets the expected screen drawn directly from the stored job. It needs the
  // same colours, because whole cells are compared and not just their text.
  ScriptedConsole fresh;
  ProgramContext freshContext{fresh, planka02Identity(), InstallationSettings{}};
  freshContext.colours = context.colours;
  drawConfigurationScreen(freshContext, stored);
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenColumns; ++c) {
      ASSERT_EQ(console.screen().cell(r, c), fresh.screen().cell(r, c)) << r << "," << c << "\n"
                                                                        << console.dump();
    }
  }
  // F6 leaves the utility but must not end the program.
  EXPECT_TRUE(program.running);
  EXPECT_EQ(console.keysLeft(), 0u);
}

}  // namespace
}  // namespace planka
