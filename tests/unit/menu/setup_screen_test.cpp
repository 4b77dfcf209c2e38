// The setup modification screen: its texts and samples, the keys it takes, and the file it
// writes.

#include "menu/setup_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "menu/menu_test_support.h"

namespace planka {
namespace {

using testing::CellColours;
using testing::coloursAt;
using testing::fullRow;
using testing::readFile;
using testing::runHasColours;

// Drives the setup screen from its first choice to the file it writes, and checks the scheme left
// in the context along with the file. Monochrome choices are written straight away, while [F3]
// first leads to a second choice among four colour sets. The written numbers are the NORMAL,
// HIGHLIGHTED and REVERSED pairs, foreground first, behind the quoted text item. Since the scheme
// lives in the shared context, a test that runs the screen more than once carries the last choice
// into the next run unless it resets it.
class SetupScreenTest : public ::testing::Test, protected testing::MenuFixture {
 protected:
  void run() {
    context.select(Role::Normal);  // as the main menu leaves it
    runSetupScreen(context);
  }
};

// The screen is copied as the first key is about to be read, so the checks see the choices before
// [F1] is acted on. The title, for instance, follows 28 blanks and therefore starts at column 29.
TEST_F(SetupScreenTest, ChoicesAtTheirPlacesInTheirColours) {
  Screen shown;
  console.onKey([&](std::size_t index) {
    if (index == 0) shown = console.screen();
  });
  console.pressExtended(scan::F1);
  run();
  EXPECT_EQ(shown.rowText(1), fullRow("                            SETUP FILE MODIFICATION"));
  EXPECT_EQ(shown.rowText(3), fullRow("                     [F1] MONOCHROME DISPLAY CARD"));
  EXPECT_EQ(shown.rowText(5), fullRow("                     [F2] COLOR/GRAPHICS CARD B&W MONITOR"));
  EXPECT_EQ(shown.rowText(7),
            fullRow("                     [F3] COLOR/GRAPHICS CARD COLOR MONITOR"));
  EXPECT_TRUE(runHasColours(shown, 1, 29, 23, {14, 5}));
  EXPECT_TRUE(runHasColours(shown, 5, 22, 36, {2, 1}));
  EXPECT_TRUE(runHasColours(shown, 10, 1, 80, {2, 1}));  // cleared in NORMAL
}

TEST_F(SetupScreenTest, MonochromeFromEitherKeyGivesTheSameFileAndKeepsTheTextItem) {
  for (std::uint8_t key : {scan::F1, scan::F2}) {
    SCOPED_TRACE(int{key});
    console = ScriptedConsole();
    // The first pass leaves the monochrome scheme in the context, so the second has to start again
    // from the distinct one.
    context.colours = testing::distinctScheme();
    // The comma inside the item shows that the quotes hold it together as one field.
    context.colours.textItem = "keep me, please";
    // Nothing else leaves the screen.
    console.type("x").pressCharacter(ch::Esc).pressExtended(scan::F4).pressExtended(scan::End);
    console.pressExtended(key);
    run();
    EXPECT_EQ(readFile("SETUP.INT"), "\"keep me, please\",7,0,15,0,7,0\r\n");
    EXPECT_EQ(context.colours.highlightedForeground, 15.0f);
    EXPECT_EQ(console.beeps(), 0);
  }
}

TEST_F(SetupScreenTest, EmptyTextItemIsWrittenAsTwoQuotes) {
  console.pressExtended(scan::F2);
  run();
  EXPECT_EQ(readFile("SETUP.INT"), "\"\",7,0,15,0,7,0\r\n");
}

// No snapshot is needed here: the samples are still on the screen after the choice has been made.
TEST_F(SetupScreenTest, ColourSamplesShowEachSetInItsOwnColours) {
  console.pressExtended(scan::F3).pressExtended(scan::F1);
  run();
  const Screen& s = console.screen();
  // Builds an expected row from texts at columns counted from 1: {8, "NORMAL"} fills offsets 7 to
  // 12 of 80 blanks. A text must end by column 80 for the row to keep its length.
  const auto placed = [](std::initializer_list<std::pair<int, const char*>> texts) {
    std::string row(80, ' ');
    for (auto [column, text] : texts) row.replace(column - 1, std::string(text).size(), text);
    return row;
  };
  EXPECT_EQ(s.rowText(14), placed({{1, "[F1]"},
                                   {8, "NORMAL"},
                                   {20, "[F2]"},
                                   {27, "NORMAL"},
                                   {40, "[F3]"},
                                   {47, "NORMAL"},
                                   {60, "[F4]"},
                                   {67, "NORMAL"}}));
  EXPECT_EQ(
      s.rowText(16),
      placed({{8, "HIGHLIGHTED"}, {27, "HIGHLIGHTED"}, {47, "HIGHLIGHTED"}, {67, "HIGHLIGHTED"}}));
  EXPECT_EQ(s.rowText(18),
            placed({{8, "REVERSED"}, {27, "REVERSED"}, {47, "REVERSED"}, {67, "REVERSED"}}));
  // The four key labels share 2 on 0, whichever set stands beside them.
  for (int column : {1, 20, 40, 60}) EXPECT_TRUE(runHasColours(s, 14, column, 4, {2, 0}));
  EXPECT_TRUE(runHasColours(s, 14, 8, 6, {2, 0}));
  EXPECT_TRUE(runHasColours(s, 16, 8, 11, {1, 0}));
  // REVERSED is shown with its pair swapped: the first set is written as 2,0 but drawn as 0 on 2.
  EXPECT_TRUE(runHasColours(s, 18, 8, 8, {0, 2}));
  EXPECT_TRUE(runHasColours(s, 14, 27, 6, {4, 0}));
  EXPECT_TRUE(runHasColours(s, 16, 27, 11, {14, 0}));
  EXPECT_TRUE(runHasColours(s, 18, 27, 8, {0, 4}));
  EXPECT_TRUE(runHasColours(s, 14, 47, 6, {6, 0}));
  EXPECT_TRUE(runHasColours(s, 16, 47, 11, {3, 0}));
  EXPECT_TRUE(runHasColours(s, 18, 47, 8, {0, 6}));
  // The fourth set on its cyan block, rows 14 to 18 from column 67.
  for (int row : {14, 15, 17, 18}) EXPECT_EQ(coloursAt(s, row, 77), (CellColours{0, 3})) << row;
  // HIGHLIGHTED, the longest sample, has 11 letters, so from column 67 it fills the block exactly
  // to 77.
  EXPECT_EQ(coloursAt(s, 16, 78), (CellColours{2, 1}));  // the block ends at column 77
  EXPECT_TRUE(runHasColours(s, 14, 67, 6, {0, 3}));
  EXPECT_TRUE(runHasColours(s, 16, 67, 11, {5, 3}));
  EXPECT_TRUE(runHasColours(s, 18, 67, 8, {3, 0}));
  EXPECT_TRUE(runHasColours(s, 15, 67, 11, {0, 3}));
}

TEST_F(SetupScreenTest, OtherKeysAfterTheSamplesChangeNothing) {
  Screen atFirstIgnoredKey;
  Screen atChoice;
  console.onKey([&](std::size_t index) {
    // [F3] is key 0, the four ignored keys are 1 to 4 and the deciding [F4] is 5, so the two
    // snapshots enclose just the ignored ones.
    if (index == 1) atFirstIgnoredKey = console.screen();
    if (index == 5) atChoice = console.screen();
  });
  console.pressExtended(scan::F3);
  console.pressExtended(scan::F5).type("a").pressCharacter(ch::Enter).pressExtended(scan::End);
  console.pressExtended(scan::F4);
  run();
  EXPECT_TRUE(testing::sameCells(atFirstIgnoredKey, atChoice));
  // Two equally wrong screens would also compare equal; this makes sure the samples are what both
  // show.
  EXPECT_EQ(atChoice.rowText(16).substr(66, 11), "HIGHLIGHTED");
  EXPECT_EQ(console.beeps(), 0);
  EXPECT_EQ(readFile("SETUP.INT"), "\"\",0,3,5,3,0,3\r\n");
}

// A write that fails for as long as the user presses keys (here a directory holds the file's
// name) is given up with [Esc]: the screen comes back with the scheme in force before, and the
// choice made once the trouble is gone is written.
TEST_F(SetupScreenTest, EscapeAtAFailedWriteBringsTheScreenBackWithTheSchemeBefore) {
  std::filesystem::create_directory("SETUP.INT");
  context.colours.textItem = "t";
  // A copy, because the failed choice and the later one both work on context.colours itself.
  const ColourScheme before = context.colours;
  std::vector<std::string> rows25;
  Screen atSecondChoice;
  ColourScheme inForceAtSecondChoice;
  console.onKey([&](std::size_t index) {
    // Keys 1 and 2 answer the two failed writes; key 3 is the [F3] read once [Esc] has brought the
    // screen back.
    if (index == 1 || index == 2) rows25.push_back(row(25));
    if (index == 3) {
      atSecondChoice = console.screen();
      inForceAtSecondChoice = context.colours;
      // The directory goes before [F3] is handled, so the write that [F2] starts finds the name
      // free.
      std::filesystem::remove("SETUP.INT");
    }
  });
  console.pressExtended(scan::F1);
  console.pressCharacter(' ');  // the write is tried again, and fails again
  console.pressCharacter(ch::Esc);
  console.pressExtended(scan::F3).pressExtended(scan::F2);
  run();
  EXPECT_EQ(rows25,
            (std::vector<std::string>{fullRow("Bad file name :: Press a key to continue"),
                                      fullRow("Bad file name :: Press a key to continue")}));
  EXPECT_EQ(atSecondChoice.rowText(1),
            fullRow("                            SETUP FILE MODIFICATION"));
  EXPECT_EQ(atSecondChoice.rowText(25), fullRow(""));
  EXPECT_TRUE(runHasColours(atSecondChoice, 10, 1, 80, {2, 1}));  // cleared in NORMAL again
  // The monochrome scheme picked with [F1] must not outlive the write that was given up.
  EXPECT_EQ(inForceAtSecondChoice, before);
  EXPECT_EQ(readFile("SETUP.INT"), "\"t\",4,0,14,0,4,0\r\n");
  EXPECT_EQ(context.colours.highlightedForeground, 14.0f);
}

struct ColourKeyCase {
  // The key pressed at the samples, after the [F3] that brings them up.
  std::uint8_t key;
  const char* file;
};

TEST_F(SetupScreenTest, EachColourKeyWritesItsSet) {
  const ColourKeyCase cases[] = {
      {scan::F1, "\"t\",2,0,1,0,2,0\r\n"},
      {scan::F2, "\"t\",4,0,14,0,4,0\r\n"},
      {scan::F3, "\"t\",6,0,3,0,6,0\r\n"},
      {scan::F4, "\"t\",0,3,5,3,0,3\r\n"},
  };
  // Just the text item is set again between passes, so each set must replace all six numbers left
  // by the one before, and the file must be overwritten rather than added to.
  for (const ColourKeyCase& c : cases) {
    SCOPED_TRACE(int{c.key});
    console = ScriptedConsole();
    context.colours.textItem = "t";
    console.pressExtended(scan::F3).pressExtended(c.key);
    run();
    EXPECT_EQ(readFile("SETUP.INT"), c.file);
  }
}

}  // namespace
}  // namespace planka
