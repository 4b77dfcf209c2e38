/*
 * Checks how a PC foreground, blink flag and background become a terminal style at sixteen
 * colours, eight colours and monochrome. The fewer colours there are, the more the style leans on
 * bold and reverse.
 */
#include "common/platform/terminal/terminal_palette.h"

#include <gtest/gtest.h>

namespace planka {
namespace {

TerminalStyle style(int foreground, int background, bool bold = false, bool reverse = false,
                    bool blink = false) {
  return TerminalStyle{foreground, background, bold, reverse, blink};
}

// PC numbers hold blue in bit 0 and red in bit 2, ANSI numbers the other way round, so those bits
// change places and the bright bit 8 stays: 14 (1110) becomes 11 (1011).
TEST(TerminalPalette, PcColoursTakeTheirAnsiNumbers) {
  // black blue green cyan red magenta brown white, then the bright ones
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(terminalColourOf(pc), expected[pc]) << pc;
}

TEST(TerminalPalette, SixteenColoursShowBrightAndBlinkDirectly) {
  EXPECT_EQ(terminalStyleFor(14, false, 1, ColourDepth::Sixteen), style(11, 4));
  EXPECT_EQ(terminalStyleFor(4, true, 6, ColourDepth::Sixteen), style(1, 3, false, false, true));
}

// Foreground 14 is 8 + 6: the 6 becomes ANSI 3 and the 8 becomes bold.
TEST(TerminalPalette, EightColoursShowBrightAsBold) {
  EXPECT_EQ(terminalStyleFor(14, false, 1, ColourDepth::Eight), style(3, 4, true));
  EXPECT_EQ(terminalStyleFor(7, false, 0, ColourDepth::Eight), style(7, 0));
}

TEST(TerminalPalette, MonochromeKeepsRolesApart) {
  // White on blue (ordinary text), blue on white (a highlighted bar), yellow on black (a title).
  EXPECT_EQ(terminalStyleFor(15, false, 1, ColourDepth::Monochrome), style(7, 0, true));
  EXPECT_EQ(terminalStyleFor(1, false, 7, ColourDepth::Monochrome), style(7, 0, false, true));
  EXPECT_EQ(terminalStyleFor(0, true, 7, ColourDepth::Monochrome), style(7, 0, false, true, true));
  EXPECT_EQ(terminalStyleFor(7, false, 0, ColourDepth::Monochrome), style(7, 0));
}

// 99 is taken as 15 and -3 as 0.
TEST(TerminalPalette, ValuesOutsideThePaletteAreClamped) {
  EXPECT_EQ(terminalStyleFor(99, false, -3, ColourDepth::Sixteen), style(15, 0));
}

}  // namespace
}  // namespace planka
