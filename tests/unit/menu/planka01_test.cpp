// PLANKA01 from its start: the display setup file as it is found, and how the program ends.

#include "menu/planka01.h"

#include <gtest/gtest.h>

#include "common/platform/scripted_console.h"
#include "ui/ui_test_support.h"

namespace planka {
namespace {

using testing::CellColours;
using testing::coloursAt;
using testing::fullRow;
using testing::writeFile;

class Planka01Test : public ::testing::Test {
 protected:
  int run() {
    Planka01Setup setup;
    setup.programDirectory = directory.path().string();
    return runPlanka01(console, setup);
  }
  std::string row(int r) const { return console.screen().rowText(r); }

  testing::WorkingDirectory directory;
  ScriptedConsole console;
};

TEST_F(Planka01Test, StartsOnTheTitleScreenAndEndsWithEnd) {
  writeFile("SETUP.INT", "\"x\",2,0,1,0,2,0\r\n");
  console.pressExtended(scan::End);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(row(16).substr(57, 11), "Version 3.0");
  EXPECT_EQ(coloursAt(console.screen(), 16, 58), (CellColours{1, 0}));
}

TEST_F(Planka01Test, MissingSetupFileIsAskedForAndReadOnceItIsThere) {
  std::vector<std::string> messages;
  std::vector<CellColours> colours;
  console.onKey([&](std::size_t index) {
    if (index < 2) {
      messages.push_back(row(25));
      colours.push_back(coloursAt(console.screen(), 25, 1));
    }
    if (index == 1) writeFile("SETUP.INT", "\"x\",4,0,14,0,4,0\r\n");
  });
  console.pressCharacter(' ').pressCharacter(' ').pressExtended(scan::End);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(
      messages,
      (std::vector<std::string>{
          fullRow("File not found :: Press a key to continue"),
          fullRow("PUT DISKETTE WITH PROGRAMS IN DEFAULT DRIVE :: Press a key to continue")}));
  // Before the file is read the messages are white on black, to be readable at all.
  EXPECT_EQ(colours[0], (CellColours{7, 0}));
  EXPECT_EQ(coloursAt(console.screen(), 1, 54), (CellColours{14, 0}));
}

// A damaged setup file does not lock the user out: the title screen comes up in the shipped
// colours, and [F3] writes a good file with the shipped text item.
TEST_F(Planka01Test, ShortSetupFileGivesTheShippedColoursAndF3WritesAGoodOne) {
  writeFile("SETUP.INT", "\"X\",7,0,15,0,7\r\n");
  console.pressExtended(scan::F3).pressExtended(scan::F3).pressExtended(scan::F2);
  console.pressExtended(scan::End);
  CellColours titleBeforeF3{};
  console.onKey([&](std::size_t index) {
    if (index == 0) titleBeforeF3 = coloursAt(console.screen(), 1, 54);
  });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(titleBeforeF3, (CellColours{15, 0}));  // HIGHLIGHTED of the shipped scheme
  EXPECT_EQ(testing::readFile("SETUP.INT"), "\"MONOCHROME DISPLAY\",4,0,14,0,4,0\r\n");
  EXPECT_EQ(coloursAt(console.screen(), 1, 54), (CellColours{14, 0}));
  EXPECT_EQ(console.beeps(), 0);
}

TEST_F(Planka01Test, OddSetupFileIsReadAndItsColoursHeldInThePalette) {
  writeFile("SETUP.INT", std::string(300, 'L') + ",99,-3,40,12,9,-8\r\n");
  console.pressExtended(scan::End);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(coloursAt(console.screen(), 1, 54), (CellColours{31, 0}));  // HIGHLIGHTED 40 on -8
  EXPECT_EQ(coloursAt(console.screen(), 21, 2), (CellColours{31, 7}));  // NORMAL 99 on 12
}

}  // namespace
}  // namespace planka
