// The title screen: the logo, the four texts and the menu at their places and in their colours.

#include "menu/title_screen.h"

#include <gtest/gtest.h>

#include "menu/menu_test_support.h"
#include "menu/title_logo.h"

namespace planka {
namespace {

using testing::CellColours;
using testing::fullRow;
using testing::runHasColours;

// Draws the title screen once in a scheme whose roles differ in colour, then compares whole rows
// of text and runs of colour with what is expected. Text and colour are checked separately, so a
// failure tells whether a character or a role is wrong. The logo has its own test, which needs no
// console because it reads titleLogo() directly.
class TitleScreenTest : public ::testing::Test, protected testing::MenuFixture {};

TEST_F(TitleScreenTest, TextsAndMenuAtTheirPlaces) {
  drawTitleScreen(context);
  const auto& logo = titleLogo();
  // Cuts off the logo and leaves the 33 columns beside it; six blanks there put the first letter
  // at column 54.
  const auto rightOfLogo = [&](int r) { return row(r).substr(kLogoColumns); };
  EXPECT_EQ(rightOfLogo(1), std::string(6, ' ') + "G  E  N  E  R  A  T  O  R" + std::string(2, ' '));
  EXPECT_EQ(rightOfLogo(3), std::string(6, ' ') + "S  I  Z  I  N  G" + std::string(11, ' '));
  EXPECT_EQ(rightOfLogo(5), std::string(6, ' ') + "S  O  F  T  W  A  R  E" + std::string(5, ' '));
  EXPECT_EQ(rightOfLogo(16), std::string(10, ' ') + "Version 3.0" + std::string(12, ' '));
  for (int r : {2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17}) {
    EXPECT_EQ(rightOfLogo(r), std::string(33, ' ')) << "row " << r;
  }
  for (int r = 1; r <= kLogoRows; ++r) EXPECT_EQ(row(r).substr(0, kLogoColumns), logo[r - 1]);
  for (int r : {18, 19, 20, 22, 24, 25}) EXPECT_EQ(row(r), fullRow("")) << "row " << r;
  EXPECT_EQ(row(21), fullRow(" [F1]-> SIZE GENERATOR                          [F3]-> MODIFY SETUP FILE"));
  EXPECT_EQ(row(23), fullRow(" [F2]-> SPECIFICATIONS FOR TRANSFER SWITCHES    [End]-> QUIT"));
}

TEST_F(TitleScreenTest, HighlightedScreenWithTheMenuInNormal) {
  drawTitleScreen(context);
  const Screen& screen = console.screen();
  const CellColours highlighted{14, 5};
  const CellColours normal{2, 1};
  for (int r = 1; r <= 20; ++r) EXPECT_TRUE(runHasColours(screen, r, 1, 80, highlighted)) << r;
  // NORMAL covers the menu text with its leading blank and stops where the text does, at column 72
  // here and 60 in row 23; the rest of each row stays HIGHLIGHTED.
  EXPECT_TRUE(runHasColours(screen, 21, 1, 72, normal));
  EXPECT_TRUE(runHasColours(screen, 21, 73, 8, highlighted));
  EXPECT_TRUE(runHasColours(screen, 23, 1, 60, normal));
  EXPECT_TRUE(runHasColours(screen, 23, 61, 20, highlighted));
  for (int r : {22, 24, 25}) EXPECT_TRUE(runHasColours(screen, r, 1, 80, highlighted)) << r;
}

TEST(TitleLogo, FillsItsAreaWithBlockCharactersOnly) {
  int blocks = 0;
  for (const std::string& line : titleLogo()) {
    ASSERT_EQ(line.size(), static_cast<std::size_t>(kLogoColumns));
    // The block codes lie above 127 and would turn negative in a signed char, so the comparisons
    // need unsigned values.
    for (unsigned char c : line) {
      EXPECT_TRUE(c == ' ' || c == 219 || c == 220 || c == 223) << int{c};
      blocks += c != ' ';
    }
  }
  // A logo of nothing but blanks would pass the loop above, so a minimum of drawn cells is asked
  // for too.
  EXPECT_GT(blocks, 200);
}

}  // namespace
}  // namespace planka
