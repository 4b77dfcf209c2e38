#pragma once
// The fixed colour schemes that the setup modification screen offers.

#include <array>

#include "common/ui/colour_scheme.h"

namespace planka {

struct ColourPair {
  int foreground;
  int background;
};

struct ColourChoice {
  int column;  // where the set's samples are drawn
  ColourPair normal;
  ColourPair highlighted;
  ColourPair reversed;
};

// For monochrome display cards, and for a colour card with a black and white monitor.
inline constexpr ColourChoice kMonochromeChoice{0, {7, 0}, {15, 0}, {0, 7}};

// The four colour sets, [F1] to [F4].
inline constexpr std::array<ColourChoice, 4> kColourChoices{{
    {8, {2, 0}, {1, 0}, {0, 2}},
    {27, {4, 0}, {14, 0}, {0, 4}},
    {47, {6, 0}, {3, 0}, {0, 6}},
    {67, {0, 3}, {5, 3}, {3, 0}},
}};

// The scheme with the six colours of a choice and the text item of `scheme`.
ColourScheme withColours(const ColourScheme& scheme, const ColourChoice& choice);

}  // namespace planka
