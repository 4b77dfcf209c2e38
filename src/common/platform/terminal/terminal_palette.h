#pragma once
// How a cell's PC colours (foreground 0-15 with blink, background 0-7) appear on a terminal
// with 16, 8 or no colours. Colour numbers here are the terminal's (ANSI order: 1 is red, 4 is
// blue), the reverse of the PC's order for red/blue and cyan/brown.

#include <cstdint>

namespace planka {

enum class ColourDepth { Monochrome, Eight, Sixteen };

struct TerminalStyle {
  int foreground = 7;  // terminal colour number; unused in monochrome
  int background = 0;
  bool bold = false;
  bool reverse = false;
  bool blink = false;
  friend bool operator==(const TerminalStyle&, const TerminalStyle&) = default;
};

// The terminal colour number of a PC colour 0-15 on a 16-colour terminal.
int terminalColourOf(int pcColour);

TerminalStyle terminalStyleFor(int pcForeground, bool blink, int pcBackground, ColourDepth depth);

}  // namespace planka
