#include "common/platform/screen.h"

#include <gtest/gtest.h>

#include "common/platform/line_input.h"
#include "common/platform/scripted_console.h"

namespace planka {
namespace {

TEST(Screen, WritesAdvanceTheCursorAndKeepTheirColours) {
  Screen s;
  s.setColours(14, 1);
  s.locate(3, 78);
  s.write("ABCD");  // runs past column 80 onto the next row
  EXPECT_EQ(s.charAt(3, 78), 'A');
  EXPECT_EQ(s.charAt(3, 80), 'C');
  EXPECT_EQ(s.charAt(4, 1), 'D');
  EXPECT_EQ(s.cursorRow(), 4);
  EXPECT_EQ(s.cursorColumn(), 2);
  EXPECT_EQ(s.cell(3, 79).foreground, 14);
  EXPECT_EQ(s.cell(3, 79).background, 1);
  EXPECT_FALSE(s.cell(3, 79).blink);
}

TEST(Screen, BlinkingForegroundIsColourPlusSixteen) {
  Screen s;
  s.setColours(16 + 4, 2);
  s.write("x");
  EXPECT_EQ(s.cell(1, 1).foreground, 4);
  EXPECT_TRUE(s.cell(1, 1).blink);
  EXPECT_EQ(s.cell(1, 1).background, 2);
}

TEST(Screen, ClearFillsWithTheCurrentBackgroundAndHomesTheCursor) {
  Screen s;
  s.write("hello");
  s.setColours(7, 3);
  s.clear();
  EXPECT_EQ(s.charAt(1, 1), ' ');
  EXPECT_EQ(s.cell(25, 80).background, 3);
  EXPECT_EQ(s.cursorRow(), 1);
  EXPECT_EQ(s.cursorColumn(), 1);
}

TEST(Screen, LineEndOnTheLastRowScrollsUp) {
  Screen s;
  s.locate(2, 1);
  s.write("second");
  s.locate(25, 1);
  s.write("last\r\nnew");
  EXPECT_EQ(s.rowText(1).substr(0, 6), "second");
  EXPECT_EQ(s.rowText(24).substr(0, 4), "last");
  EXPECT_EQ(s.rowText(25).substr(0, 3), "new");
}

TEST(Screen, SeventyNineBlanksOnRowTwentyFiveDoNotScroll) {
  Screen s;
  s.locate(1, 1);
  s.write("top");
  s.locate(25, 1);
  s.write(std::string(79, ' '));
  EXPECT_EQ(s.rowText(1).substr(0, 3), "top");
  EXPECT_EQ(s.cursorColumn(), 80);
}

TEST(Screen, PositionsOutsideTheGridAreClipped) {
  Screen s;
  s.locate(0, 0);
  EXPECT_EQ(s.cursorRow(), 1);
  EXPECT_EQ(s.cursorColumn(), 1);
  s.locate(99, 99);
  EXPECT_EQ(s.cursorRow(), 25);
  EXPECT_EQ(s.cursorColumn(), 80);
  EXPECT_EQ(s.charAt(0, 5), ' ');
  EXPECT_EQ(s.charAt(26, 81), ' ');
  s.setColours(99, -4);
  EXPECT_EQ(s.foreground(), 31);
  EXPECT_EQ(s.background(), 0);
}

TEST(LineInput, EchoesEditsWithBackspaceAndEndsWithEnter) {
  ScriptedConsole console;
  console.type("PX").pressCharacter(ch::Backspace).type("d").pressExtended(scan::F1);
  console.pressCharacter(ch::Enter);
  console.screen().locate(10, 10);
  const std::string text = readLine(console, "ASK? ");
  EXPECT_EQ(text, "Pd");
  EXPECT_EQ(console.screen().rowText(10).substr(9, 8), "ASK? Pd ");
  EXPECT_EQ(console.screen().cursorRow(), 11);
  EXPECT_EQ(console.screen().cursorColumn(), 1);
}

TEST(ScriptedConsole, ThrowsWhenTheScriptIsUsedUp) {
  ScriptedConsole console;
  console.type("a");
  EXPECT_EQ(console.waitKey(), Key::character('a'));
  EXPECT_THROW(console.waitKey(), ScriptExhausted);
}

}  // namespace
}  // namespace planka
