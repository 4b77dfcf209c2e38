// What a message shows of a text the user gave: control bytes escaped, text as it is.

#include "common/text/escaped_controls.h"

#include <gtest/gtest.h>

#include <string>

namespace planka {
namespace {

TEST(EscapedControls, EveryByteThatActsOnATerminalIsShownEscapedAndTextStays) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"JOB.GSC", "JOB.GSC"},
      {"", ""},
      {"\x1b]0;X\a", "\\e]0;X\\a"},
      {"line\nend", "line\\nend"},
      {"\b\t\v\f\r", "\\b\\t\\v\\f\\r"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"\x01\x1f\x7f", "\\x01\\x1f\\x7f"},
      {"back\\slash ~", "back\\slash ~"},
      // UTF-8 text stays; C1 controls (also as UTF-8) and bytes that are not UTF-8 are escaped.
      {"caf\xc3\xa9 \xe2\x89\xa5 \xf0\x9f\x94\x8c", "caf\xc3\xa9 \xe2\x89\xa5 \xf0\x9f\x94\x8c"},
      {"\x9b" "31m", "\\x9b31m"},
      {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},
      {"\xc2\xa0", "\xc2\xa0"},
      {"\xc3", "\\xc3"},
      {"\xc3(", "\\xc3("},
      {"\xc0\xaf", "\\xc0\\xaf"},           // overlong "/"
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"\xff\xfe", "\\xff\\xfe"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(escapedControls(c.text), c.shown) << c.shown;
  }
}

}  // namespace
}  // namespace planka
