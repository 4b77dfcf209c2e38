// Every byte of a text from outside: the control bytes become blanks, every other byte (the
// code page 437 characters above 127 included) stays as it is, and the length never changes.

#include "common/text/control_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace planka {
namespace {

TEST(ControlBytes, EachOfTheThirtyThreeControlBytesAloneBecomesABlank) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string text = "A" + std::string(1, static_cast<char>(byte)) + "B";
    const bool control = byte < 32 || byte == 127;
    const std::string expected = control ? "A B" : text;
    EXPECT_EQ(blankControlBytes(text), expected) << "byte " << byte;
  }
}

TEST(ControlBytes, TextsOfEveryKind) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"", ""},
      {"HARBOR VIEW CLINIC", "HARBOR VIEW CLINIC"},
      {"\x1b[2J\x1b[0m", " [2J [0m"},
      {std::string("A\0B", 3), "A B"},
      {"\r\n\f\t", "    "},  // even the line ends: a text is one line
      {"CAF\x82 \xF8 \xE0\xFF", "CAF\x82 \xF8 \xE0\xFF"},
  };
  for (const auto& c : cases) EXPECT_EQ(blankControlBytes(c.text), c.expected);
}

}  // namespace
}  // namespace planka
