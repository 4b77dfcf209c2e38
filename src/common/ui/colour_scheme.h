#pragma once
// The three colour roles of every screen, as read from the display setup file.

#include <string>

#include "common/platform/screen.h"

namespace planka {

struct ColourScheme {
  std::string textItem;  // kept and written back unchanged; nothing interprets it
  float normalForeground = 0;
  float reversedForeground = 0;
  float highlightedForeground = 0;
  float normalBackground = 0;
  float reversedBackground = 0;
  float highlightedBackground = 0;

  // Before the setup file has been read every value is 0, which would draw black on black.
  bool unread() const {
    return normalForeground == 0 && reversedForeground == 0 && highlightedForeground == 0 &&
           normalBackground == 0 && reversedBackground == 0 && highlightedBackground == 0;
  }

  friend bool operator==(const ColourScheme&, const ColourScheme&) = default;
};

enum class Role { Normal, Reversed, Highlighted };

// Selects a role's colours (its foreground + 16 when blinking); later text and clearing use them.
void selectRole(Screen& screen, const ColourScheme& scheme, Role role, bool blink = false);
// The HIGHLIGHTED foreground over the NORMAL background, steady or blinking.
void selectHighlightedOnNormal(Screen& screen, const ColourScheme& scheme, bool blink = false);

}  // namespace planka
