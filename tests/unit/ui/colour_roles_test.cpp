// The colour roles as screens select them: steady, blinking, and HIGHLIGHTED over NORMAL.

#include <gtest/gtest.h>

#include "common/ui/colour_scheme.h"
#include "ui/ui_test_support.h"

namespace planka {
namespace {

using testing::CellColours;
using testing::coloursAt;

// Takes a plain function pointer, so the lambdas passed in cannot capture. The new screen in each
// call keeps one selection from colouring the next.
CellColours written(void (*select)(Screen&, const ColourScheme&)) {
  Screen screen;
  select(screen, testing::distinctScheme());
  screen.locate(1, 1);
  screen.write("X");
  return coloursAt(screen, 1, 1);
}

TEST(ColourRoles, EachSelectionColoursTheTextWrittenAfterIt) {
  using S = Screen&;
  using C = const ColourScheme&;
  // The scheme's six numbers all differ, so a wrong role or swapped foreground and background
  // fails here.
  EXPECT_EQ(written([](S s, C c) { selectRole(s, c, Role::Normal); }), (CellColours{2, 1}));
  EXPECT_EQ(written([](S s, C c) { selectRole(s, c, Role::Reversed); }), (CellColours{3, 4}));
  EXPECT_EQ(written([](S s, C c) { selectRole(s, c, Role::Highlighted); }), (CellColours{14, 5}));
  EXPECT_EQ(written([](S s, C c) { selectRole(s, c, Role::Reversed, true); }),
            (CellColours{19, 4}));  // blinking: the same colour + 16, the background stays
  // Foreground 14 comes from HIGHLIGHTED, background 1 from NORMAL; HIGHLIGHTED alone would give
  // 14 on 5.
  EXPECT_EQ(written([](S s, C c) { selectHighlightedOnNormal(s, c); }), (CellColours{14, 1}));
  // Blinking raises only the foreground: 14 + 16 = 30.
  EXPECT_EQ(written([](S s, C c) { selectHighlightedOnNormal(s, c, true); }),
            (CellColours{30, 1}));
}

}  // namespace
}  // namespace planka
