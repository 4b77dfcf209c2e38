// The file utility in a job folder where someone planted things: under the scratch file's name a
// save is refused with the file group's message and the planted thing is left alone; a
// configuration that is a pipe or a device is reported as a damaged file and the job stays.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "common/ui/destination_question.h"
#include "sizing/documents/configuration_file.h"
#include "sizing/screens/file_utility.h"
#include "sizing_screens/sizing_program_test_support.h"

namespace planka {
namespace {

namespace fs = std::filesystem;
using testing::fullRow;
using testing::readFile;
using testing::writeFile;

// Each test puts something in the job folder, queues its keys, runs the utility until F6 ends it
// and then reads the message row and the disk. The screen is copied whenever a key is asked for,
// so the copy at index n shows what stood before key n took effect. ScratchPlantTest repeats one
// save for each entry of kScratchPlants, while the plain tests cover an ordinary leftover file and
// special files that are retrieved or identified.
struct Plant {
  const char* name;
  std::function<void(const std::string& name)> make;
  // Compared through symlink_status, which does not follow links, so a link has to be still a link
  // afterwards.
  fs::file_type type;
};

// The link's relative target is resolved from the folder that holds the link, not from the
// caller's.
const std::vector<Plant> kScratchPlants{
    {"LinkToAnotherUsersFile", [](const std::string& name) { fs::create_symlink("VICTIM", name); },
     fs::file_type::symlink},
    {"NamedPipe", [](const std::string& name) { ::mkfifo(name.c_str(), 0600); },
     fs::file_type::fifo},
    {"Directory", [](const std::string& name) { fs::create_directory(name); },
     fs::file_type::directory},
};

class FileUtilityPlantedTest : public ::testing::Test, protected testing::SizingFixture {
 protected:
  FileUtilityPlantedTest() {
    console.onKey([this](std::size_t index) { atKey[index] = console.screen(); });
    program.configuration.project = "PUMP STATION" + std::string(18, ' ');
    program.configuration.voltsPhase = 4;
  }
  // at() throws for a key that was never asked for, so a script that stops early fails instead of
  // comparing a blank screen.
  std::string rowAt(std::size_t key, int r) const { return atKey.at(key).rowText(r); }

  std::map<std::size_t, Screen> atKey;
};

class ScratchPlantTest : public FileUtilityPlantedTest,
                         public ::testing::WithParamInterface<Plant> {};

TEST_P(ScratchPlantTest, RefusesTheSaveAndLeavesThePlantedThingAlone) {
  const std::string scratch = scratchFilePathFor("JOB.GSC", context.fileNames);
  writeFile("VICTIM", std::string(1400, 'v'));
  GetParam().make(scratch);
  // F1 is key 0, the name keys 1 to 3, Enter key 4; the space at key 5 dismisses the message, and
  // the menu is back at key 6.
  console.pressExtended(scan::F1).type("JOB\r").type(" ");  // keys 0 to 5
  console.pressExtended(scan::F6);
  runFileUtility(program);
  EXPECT_EQ(rowAt(5, 25), fullRow("Bad file name :: Press a key to continue"));
  EXPECT_EQ(rowAt(6, 1), fullRow("                         FILE UTILITY"));
  EXPECT_EQ(fs::symlink_status(scratch).type(), GetParam().type);
  EXPECT_EQ(readFile("VICTIM"), std::string(1400, 'v'));
  EXPECT_FALSE(fs::exists("JOB.GSC"));
}

INSTANTIATE_TEST_SUITE_P(Planted, ScratchPlantTest, ::testing::ValuesIn(kScratchPlants),
                         [](const ::testing::TestParamInfo<Plant>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(FileUtilityPlantedTest, AScratchFileLeftByAnEarlierCheckIsReplacedAndTheSaveGoesOn) {
  writeFile(scratchFilePathFor("JOB.GSC", context.fileNames), "");
  console.pressExtended(scan::F1).type("JOB\r").pressExtended(scan::F6);
  runFileUtility(program);
  EXPECT_EQ(readFile("JOB.GSC"),
            sizing::writeConfigurationFile(program.configuration, program.loads));
  EXPECT_FALSE(fs::exists(scratchFilePathFor("JOB.GSC", context.fileNames)));
}

TEST_F(FileUtilityPlantedTest, APipeOrADeviceAsAConfigurationIsADamagedFile) {
  // Asserted, because without the pipe the message would be a different one. Opening a pipe that
  // has no writer normally blocks and /dev/zero never ends, so the run must finish without waiting
  // for either.
  ASSERT_EQ(::mkfifo("PIPE.GSC", 0600), 0);
  fs::create_symlink("/dev/zero", "ZERO.GSC");
  const std::string before = sizing::writeConfigurationFile(program.configuration, program.loads);
  // Each request takes seven keys, F2 or F5, four letters, Enter and the space, which puts the
  // messages at 6, 13, 20 and 27.
  console.pressExtended(scan::F2).type("PIPE\r").type(" ");  // keys 0 to 6
  console.pressExtended(scan::F2).type("ZERO\r").type(" ");  // keys 7 to 13
  console.pressExtended(scan::F5).type("PIPE\r").type(" ");  // keys 14 to 20
  console.pressExtended(scan::F5).type("ZERO\r").type(" ");  // keys 21 to 27
  console.pressExtended(scan::F6);
  runFileUtility(program);
  for (std::size_t key : {6u, 13u, 20u, 27u}) {
    EXPECT_EQ(rowAt(key, 25), fullRow("Damaged configuration file :: Press a key to continue"))
        << "key " << key;
  }
  EXPECT_EQ(sizing::writeConfigurationFile(program.configuration, program.loads), before);
}

}  // namespace
}  // namespace planka
