// The main menu's key loop: what each key does, and that every other key does nothing.

#include "menu/main_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "menu/menu_test_support.h"
#include "menu/title_screen.h"

namespace planka {
namespace {

using testing::CellColours;
using testing::coloursAt;
using testing::fullRow;
using testing::readFile;
using testing::writeFile;

// Runs the main menu's key loop to its end on scripted keys, then checks what is left: the screen,
// the beeps, the unread keys and the files in the working directory. The keys have to be queued
// before run(), which returns once [End] reaches the menu and throws ScriptExhausted if the script
// runs dry first. A screen that later drawing would cover is caught through onKey, whose callback
// gets the zero-based index of the key about to be read.
class MainMenuTest : public ::testing::Test, protected testing::MenuFixture {
 protected:
  void run() { runMainMenu(context, programDirectory()); }
};

// [End] comes last in the script, so an empty queue afterwards proves that no earlier key ended
// the loop. The expected screen is a title screen drawn on a second fixture with the same scheme,
// so stray colours fail the comparison as well as stray text.
TEST_F(MainMenuTest, OtherKeysChangeNothingAndMakeNoSound) {
  console.type("a1 ").pressCharacter(ch::Enter).pressCharacter(ch::Esc);
  for (std::uint8_t key : {scan::F4, scan::F10, scan::ShiftF1, scan::AltP, scan::Home, scan::Up,
                           scan::PgDn, scan::Del}) {
    console.pressExtended(key);
  }
  console.pressExtended(scan::End);
  run();
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(console.beeps(), 0);

  testing::MenuFixture fresh;
  drawTitleScreen(fresh.context);
  EXPECT_TRUE(testing::sameCells(console.screen(), fresh.console.screen())) << console.dump();
}

TEST_F(MainMenuTest, EndQuitsWithoutChangingTheScreen) {
  drawTitleScreen(context);
  console.pressExtended(scan::End);
  run();
  EXPECT_EQ(row(21),
            fullRow(" [F1]-> SIZE GENERATOR                          [F3]-> MODIFY SETUP FILE"));
  EXPECT_EQ(row(25), fullRow(""));
}

TEST_F(MainMenuTest, NewColoursFromTheSetupScreenShowAtOnceAndReachTheFile) {
  context.colours.textItem = "site A";
  console.pressExtended(scan::F3).pressExtended(scan::F3).pressExtended(scan::F2);
  console.pressExtended(scan::End);
  run();
  // The first [F3] opens the setup screen, the second shows the colour samples and [F2] takes the
  // second set. After the text item come the colour pairs for NORMAL, HIGHLIGHTED and REVERSED.
  EXPECT_EQ(readFile("SETUP.INT"), "\"site A\",4,0,14,0,4,0\r\n");
  EXPECT_EQ(row(1).substr(53, 25), "G  E  N  E  R  A  T  O  R");
  // coloursAt counts columns from 1 and substr from 0, so column 54 here is the G found at offset
  // 53 above.
  EXPECT_EQ(coloursAt(console.screen(), 1, 54), (CellColours{14, 0}));
  EXPECT_EQ(coloursAt(console.screen(), 21, 2), (CellColours{4, 0}));
  EXPECT_EQ(row(21),
            fullRow(" [F1]-> SIZE GENERATOR                          [F3]-> MODIFY SETUP FILE"));
}

// Each way out of the transfer switch specification without a document.
struct AbortCase {
  const char* name;
  std::vector<Key> keys;  // after [F2]
};

TEST_F(MainMenuTest, AbortedTransferSwitchSpecificationRedrawsTheTitleScreenAsAtStartUp) {
  const Key enter = Key::character(ch::Enter);
  const Key esc = Key::character(ch::Esc);
  const Key end = Key::extendedKey(scan::End);
  const AbortCase cases[] = {
      {"Esc on the definition screen", {Key::character('1'), enter, esc}},
      {"Esc on the accessory screen", {end, esc}},
      {"A at the destination question", {end, end, Key::character('a'), enter}},
  };
  testing::MenuFixture fresh;
  drawTitleScreen(fresh.context);
  for (const AbortCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigning into the member clears keys, screen and beeps while the context goes on using the
    // same console object.
    console = ScriptedConsole();
    console.pressExtended(scan::F2);
    for (const Key& key : c.keys) console.press(key);
    // This [End] is meant for the main menu; it stays unread if the specification does not return
    // there.
    console.pressExtended(scan::End);
    run();
    EXPECT_EQ(console.keysLeft(), 0u);
    EXPECT_TRUE(testing::sameCells(console.screen(), fresh.console.screen())) << console.dump();
    EXPECT_TRUE(std::filesystem::is_empty(directory.path()));
  }
}

TEST_F(MainMenuTest, SizingWithTheProgramMissingAsksForTheDisketteAndTriesAgain) {
  drawTitleScreen(context);
  const std::string menuRow23 = row(23);
  std::vector<std::string> messages;
  console.onKey([&](std::size_t index) {
    // Key 0 is the [F1] pressed at the menu, before there is a message to record.
    if (index > 0) messages.push_back(row(25));
  });
  console.pressExtended(scan::F1);
  for (int i = 0; i < 4; ++i) console.pressCharacter(' ');
  EXPECT_THROW(run(), ScriptExhausted);  // it goes on asking until the program is there
  const std::string notFound = fullRow("File not found :: Press a key to continue");
  const std::string diskette =
      fullRow("PUT DISKETTE WITH PROGRAMS IN DEFAULT DRIVE :: Press a key to continue");
  EXPECT_EQ(messages, (std::vector<std::string>{notFound, diskette, notFound, diskette}));
  // Each attempt beeps once and takes two keys, one per message: four spaces pay for two attempts,
  // and the third beeps before the script runs out.
  EXPECT_EQ(console.beeps(), 3);  // the third attempt has failed too and waits for its key
  EXPECT_EQ(row(23), menuRow23);  // the running program is untouched
  EXPECT_EQ(context.errors.location(), 144.0f);
}

// [Esc] at either message gives the hand-over up: the main menu is drawn again and takes keys.
TEST_F(MainMenuTest, EscapeAtAHandOverMessageGoesBackToTheMainMenu) {
  for (int keysBeforeEscape : {0, 1}) {
    SCOPED_TRACE(keysBeforeEscape);
    console = ScriptedConsole();
    Screen atMenuAgain;
    // Index of the closing [End]: with no space before it, [F1] is 0, [Esc] 1 and [End] 2; one
    // space, which moves [Esc] on to the diskette message, makes it 3.
    const std::size_t menuKey = 2 + static_cast<std::size_t>(keysBeforeEscape);
    console.onKey([&](std::size_t index) {
      if (index == menuKey) atMenuAgain = console.screen();
    });
    console.pressExtended(scan::F1);
    for (int i = 0; i < keysBeforeEscape; ++i) console.pressCharacter(' ');
    console.pressCharacter(ch::Esc).pressExtended(scan::End);
    run();
    EXPECT_EQ(console.keysLeft(), 0u);
    EXPECT_EQ(atMenuAgain.rowText(25), fullRow(""));
    EXPECT_EQ(atMenuAgain.rowText(23), row(23));
    EXPECT_EQ(atMenuAgain.rowText(3).substr(53, 16), "S  I  Z  I  N  G");
    EXPECT_EQ(console.beeps(), 1);
  }
}

}  // namespace
}  // namespace planka
