// The start-up of PLANKA02: the job's date and time from the clock, the wait message while the
// model data load, each missing file asked for and read once it is back, a bad image ending on
// the fatal screen, and the hand-over back to the main menu.

#include "sizing/screens/sizing_startup.h"

#include <gtest/gtest.h>

#include "common/format/number_format.h"
#include "common/platform/failure.h"
#include "failure_code.h"
#include "sizing/engine/model_data_files.h"
#include "sizing/screens/planka02.h"
#include "sizing_screens/sizing_program_test_support.h"

namespace planka {
namespace {

using testing::CellColours;
using testing::coloursAt;
using testing::copyShippedFile;
using testing::fullRow;
using testing::shippedDataDirectory;

const std::string kNotFound = "File not found :: Press a key to continue";
const std::string kDiskette =
    "PUT DISKETTE WITH PROGRAMS IN DEFAULT DRIVE :: Press a key to continue";

class SizingStartupTest : public ::testing::Test, protected testing::SizingFixture {
 protected:
  SizingStartupTest() {
    // The shipped monochrome scheme, read from SETUP.INT at start-up.
    for (const char* name : {"SETUP.INT", "MODELDAT.DAT", "MODEL.BIN", "RUNKW.BIN"}) {
      copyShippedFile(name, directory.path());
    }
    context.colours = {};
    console.setClock("03-04-2027", "13:14:15");
  }

  int runProgram() {
    Planka02Setup setup;
    setup.handOverTo = [this](const std::string& name) {
      handOvers.push_back(name);
      if (failingHandOvers > 0) {
        --failingHandOvers;
        throw Failure(code::FileNotFound);
      }
    };
    return runPlanka02(console, setup);
  }

  int failingHandOvers = 0;
};

TEST_F(SizingStartupTest, CarriedDateAndTimeAreReplacedByTheClockAndTheModelDataLoaded) {
  program.configuration.project = "CARRIED";
  startSizingProgram(program);
  EXPECT_TRUE(program.running);
  EXPECT_EQ(job().jobDate, "03-04-2027");
  EXPECT_EQ(job().jobTime, "13:14:15");
  EXPECT_EQ(job().project, "CARRIED");
  const sizing::ModelData shipped = sizing::loadModelData(shippedDataDirectory().string());
  EXPECT_EQ(program.models->text.row(167).setModel, shipped.text.row(167).setModel);
  EXPECT_EQ(program.models->table.values(), shipped.table.values());
  EXPECT_EQ(program.models->runningKw.values(), shipped.runningKw.values());
  EXPECT_EQ(row(2).substr(28, 23), "GENERATOR CONFIGURATION");
  EXPECT_EQ(row(12).find("P L E A S E"), std::string::npos);
  EXPECT_EQ(coloursAt(console.screen(), 1, 16), (CellColours{15, 0}));  // SETUP.INT was read
}

TEST_F(SizingStartupTest, MissingModelTextIsAskedForWhilePleaseWaitBlinksAndReadOnceBack) {
  std::filesystem::remove(directory.path() / "MODELDAT.DAT");
  std::vector<std::string> messages;
  std::string waitRow;
  CellColours waitColours{};
  bool cursorShown = true;
  console.onKey([&](std::size_t index) {
    messages.push_back(row(25));
    if (index == 0) {
      waitRow = row(12);
      waitColours = coloursAt(console.screen(), 12, 30);
      cursorShown = console.screen().cursorVisible();
    }
    if (index == 1) copyShippedFile("MODELDAT.DAT", directory.path());
  });
  console.pressCharacter(' ').pressCharacter(' ');
  startSizingProgram(program);
  EXPECT_EQ(messages, (std::vector<std::string>{fullRow(kNotFound), fullRow(kDiskette)}));
  EXPECT_EQ(waitRow, testing::rowOf({{30, "P L E A S E    W A I T"}}));
  EXPECT_EQ(waitColours, (CellColours{15 + 16, 0}));  // HIGHLIGHTED, blinking
  EXPECT_FALSE(cursorShown);
  const sizing::ModelText shipped = sizing::loadModelText(shippedDataDirectory().string());
  EXPECT_EQ(program.models->text.row(1).frame, shipped.row(1).frame);
  EXPECT_EQ(program.models->text.row(167).voltage, shipped.row(167).voltage);
  EXPECT_EQ(row(2).substr(28, 23), "GENERATOR CONFIGURATION");
  EXPECT_EQ(row(25), fullRow(""));
}

TEST_F(SizingStartupTest, BadModelImageEndsOnTheFatalScreenWithTheLoadersCode) {
  // Not a memory image: its first byte is not the image mark.
  const std::string badImage = std::string("\xFE\0\0\0\0\x08\0", 7) + std::string(8, '\x01');
  testing::writeFile(directory.path() / "MODEL.BIN", badImage);
  const int loaderCode = testing::failureCodeOf([&] { sizing::readModelTable(badImage); });
  ASSERT_NE(loaderCode, 0);
  std::string errorRow;
  std::string lineRow;
  console.onKey([&](std::size_t) {
    errorRow = row(13);
    lineRow = row(14);
  });
  console.pressCharacter(' ');
  EXPECT_NE(runProgram(), 0);
  EXPECT_EQ(row(12), fullRow("THE PROGRAM ID IS   - PLANKA02"));
  EXPECT_EQ(errorRow,
            fullRow("THE ERROR NUMBER IS - " + freeNumber(static_cast<float>(loaderCode))));
  EXPECT_EQ(lineRow, fullRow("THE ERROR LINE IS   -  44 "));
  EXPECT_TRUE(handOvers.empty());
  EXPECT_EQ(console.keysLeft(), 0u);
}

TEST_F(SizingStartupTest, EndHandsOverToTheMainMenuAskingForTheProgramDiskette) {
  failingHandOvers = 1;
  std::vector<std::string> messages;
  console.onKey([&](std::size_t index) {
    if (index >= 1) messages.push_back(row(25));
  });
  console.pressExtended(scan::End).pressCharacter(' ').pressCharacter(' ');
  EXPECT_EQ(runProgram(), 0);
  EXPECT_EQ(handOvers, (std::vector<std::string>{"PLANKA01", "PLANKA01"}));
  EXPECT_EQ(messages, (std::vector<std::string>{fullRow(kNotFound), fullRow(kDiskette)}));
  EXPECT_EQ(console.keysLeft(), 0u);
}

// [Esc] at a message of the hand-over to the main menu gives it up: the configuration screen is
// back with the job, and a later [End] hands over.
TEST_F(SizingStartupTest, EscapeAtTheHandOverToTheMainMenuKeepsTheJob) {
  failingHandOvers = 1;
  Screen atEscape;
  Screen afterEscape;
  // The project is typed first, so that the job is not an empty one.
  console.pressExtended(scan::F9).type("PUMP HOUSE").pressCharacter(ch::Enter);
  console.pressCharacter(ch::Enter).pressCharacter(ch::Enter);
  const std::size_t first = console.keysLeft();
  console.onKey([&, first](std::size_t index) {
    if (index == first + 2) atEscape = console.screen();
    if (index == first + 3) afterEscape = console.screen();
  });
  console.pressExtended(scan::End).pressCharacter(' ').pressCharacter(ch::Esc);
  console.pressExtended(scan::End);
  EXPECT_EQ(runProgram(), 0);
  EXPECT_EQ(handOvers, (std::vector<std::string>{"PLANKA01", "PLANKA01"}));
  EXPECT_EQ(atEscape.rowText(25), fullRow(kDiskette));
  EXPECT_EQ(afterEscape.rowText(2).substr(28, 23), "GENERATOR CONFIGURATION");
  EXPECT_NE(afterEscape.rowText(4).find("PUMP HOUSE"), std::string::npos);
  EXPECT_EQ(afterEscape.rowText(25), fullRow(""));
  EXPECT_EQ(console.keysLeft(), 0u);
}

}  // namespace
}  // namespace planka
