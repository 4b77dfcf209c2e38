/*
 * Builds a new scheme from an existing one and a colour choice, turning the whole numbers of the
 * choice into the scheme's floats.
 */
#include "menu/colour_choices.h"

namespace planka {

ColourScheme withColours(const ColourScheme& scheme, const ColourChoice& choice) {
  // Working on a copy carries over the text item and leaves the caller's scheme as it was.
  ColourScheme result = scheme;
  result.normalForeground = static_cast<float>(choice.normal.foreground);
  result.normalBackground = static_cast<float>(choice.normal.background);
  result.reversedForeground = static_cast<float>(choice.reversed.foreground);
  result.reversedBackground = static_cast<float>(choice.reversed.background);
  result.highlightedForeground = static_cast<float>(choice.highlighted.foreground);
  result.highlightedBackground = static_cast<float>(choice.highlighted.background);
  return result;
}

}  // namespace planka
