#include "common/ui/colour_scheme.h"

#include <cmath>

namespace planka {

namespace {

// Values are rounded to the nearest whole colour; Screen clamps them into the palette, so a
// foreground from 16 to 31 blinks, anything above 31 is 31 and anything below 0 is 0.
int colour(float value) {
  if (!std::isfinite(value)) return 0;
  if (value > 1000.0f) return 1000;
  if (value < -1000.0f) return -1000;
  return static_cast<int>(std::lround(value));
}

void select(Screen& screen, float fg, float bg, bool blink) {
  screen.setColours(colour(fg) + (blink ? 16 : 0), colour(bg));
}

}  // namespace

void selectRole(Screen& screen, const ColourScheme& s, Role role, bool blink) {
  switch (role) {
    case Role::Normal: return select(screen, s.normalForeground, s.normalBackground, blink);
    case Role::Reversed: return select(screen, s.reversedForeground, s.reversedBackground, blink);
    case Role::Highlighted:
      return select(screen, s.highlightedForeground, s.highlightedBackground, blink);
  }
}

void selectHighlightedOnNormal(Screen& screen, const ColourScheme& s, bool blink) {
  select(screen, s.highlightedForeground, s.normalBackground, blink);
}

}  // namespace planka
