#include "common/text/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace planka {
namespace {

TEST(Cp437, CharactersTheProgramsUseShowAsTheirGlyphs) {
  const struct {
    std::uint8_t byte;
    char32_t unicode;
    char ascii;
  } cases[] = {
      {0, U' ', ' '},        {32, U' ', ' '},       {'A', U'A', 'A'},      {'~', U'~', '~'},
      {237, U'\u03C6', 'p'}, {248, U'\u00B0', 'o'}, {24, U'\u2191', '^'},  {25, U'\u2193', 'v'},
      {26, U'\u2192', '>'},  {27, U'\u2190', '<'},  {17, U'\u25C4', '<'},  {196, U'\u2500', '-'},
      {217, U'\u2518', '+'}, {242, U'\u2265', '>'}, {1, U'\u263A', '?'},   {31, U'\u25BC', 'v'},
      {127, U'\u2302', '?'}, {128, U'\u00C7', 'C'}, {179, U'\u2502', '|'}, {205, U'\u2550', '-'},
      {219, U'\u2588', '#'}, {224, U'\u03B1', 'a'}, {255, U'\u00A0', ' '},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp437ToUnicode(c.byte), c.unicode) << int(c.byte);
    EXPECT_EQ(cp437ToAscii(c.byte), c.ascii) << int(c.byte);
  }
}

TEST(Cp437, EveryByteHasItsOwnGlyphAndAPrintableStandIn) {
  std::set<char32_t> glyphs;
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<std::uint8_t>(byte);
    const char32_t glyph = cp437ToUnicode(b);
    // The gap from 127 to 159 keeps out DEL and the C1 controls, which a terminal could act on.
    EXPECT_TRUE(glyph >= 32 && (glyph < 127 || glyph >= 160)) << byte;
    // Bytes 0 and 32 both draw a blank, so 0 is left out of the duplicate check.
    if (byte != 0) {
      EXPECT_TRUE(glyphs.insert(glyph).second) << "duplicate glyph at " << byte;
    }
    const char standIn = cp437ToAscii(b);
    EXPECT_TRUE(standIn >= 32 && standIn < 127) << byte;
  }
}

TEST(Cp437, TypedCharactersMapBack) {
  for (int byte = 128; byte < 256; ++byte) {
    const auto b = static_cast<std::uint8_t>(byte);
    EXPECT_EQ(cp437FromUnicode(cp437ToUnicode(b)), b) << byte;
  }
  EXPECT_EQ(cp437FromUnicode(U'x'), 'x');
  // Characters without a byte give no value, so a caller can tell them from a real match.
  EXPECT_EQ(cp437FromUnicode(U'\u20AC'), std::nullopt);  // the euro sign is not in the code page
  EXPECT_EQ(cp437FromUnicode(U'\n'), std::nullopt);
}

// The text with byte 0 is built with its length, since a plain literal would end at that byte and
// compare as empty.
TEST(Cp437, TextAsUtf8TakesOneToThreeBytesACharacter) {
  const struct {
    std::string_view cp437;
    std::string_view utf8;
  } cases[] = {
      {"", ""},
      {"PUMP 3\xF8", "PUMP 3\xC2\xB0"},          // degree sign: two bytes
      {"\xC4\xD9", "\xE2\x94\x80\xE2\x94\x98"},  // box drawing: three bytes
      {"caf\x82", "caf\xC3\xA9"},
      {std::string_view("\0A", 2), " A"},  // byte 0 draws a blank
  };
  for (const auto& c : cases) EXPECT_EQ(utf8FromCp437(c.cp437), c.utf8) << c.cp437;

  // Four bytes are tested through appendUtf8() directly, because no code page character needs that
  // many.
  std::string astral;
  appendUtf8(astral, U'\U0001F600');
  EXPECT_EQ(astral, "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace planka
