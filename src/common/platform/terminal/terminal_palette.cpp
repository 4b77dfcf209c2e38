#include "common/platform/terminal/terminal_palette.h"

namespace planka {
namespace {

// PC order: black, blue, green, cyan, red, magenta, brown, white. ANSI order has red at 1 and
// blue at 4, so the blue/red and cyan/brown (yellow) pairs swap.
constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Rough perceived brightness of the sixteen PC colours, for choosing reverse video on a
// terminal without colours.
constexpr int kBrightness[16] = {0, 2, 5, 6, 3, 4, 5, 8, 4, 7, 10, 11, 7, 9, 13, 15};

int clampColour(int value, int highest) {
  return value < 0 ? 0 : (value > highest ? highest : value);
}

}  // namespace

int terminalColourOf(int pcColour) {
  const int colour = clampColour(pcColour, 15);
  return kPcToAnsi[colour & 7] + (colour & 8);
}

TerminalStyle terminalStyleFor(int pcForeground, bool blink, int pcBackground, ColourDepth depth) {
  const int foreground = clampColour(pcForeground, 15);
  const int background = clampColour(pcBackground, 7);
  TerminalStyle style;
  style.blink = blink;
  switch (depth) {
    case ColourDepth::Sixteen:
      style.foreground = terminalColourOf(foreground);
      style.background = terminalColourOf(background);
      break;
    case ColourDepth::Eight:
      style.foreground = terminalColourOf(foreground & 7);
      style.background = terminalColourOf(background);
      style.bold = foreground >= 8;
      break;
    case ColourDepth::Monochrome:
      // Light text on dark stays as it is; dark text on a lighter ground (a highlighted bar, a
      // key legend) becomes reverse video, so every role stays readable and distinct.
      style.foreground = 7;
      style.background = 0;
      style.reverse = kBrightness[background] > kBrightness[foreground];
      style.bold = foreground >= 8 && !style.reverse;
      break;
  }
  return style;
}

}  // namespace planka
