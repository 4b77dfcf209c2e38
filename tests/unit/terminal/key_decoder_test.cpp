/*
 * Feeds lists of curses codes and raw bytes to decodeKeyBurst() and compares the PC keys that come
 * back with the expected ones. The three tables run through one shared test body, which decodes
 * with UTF-8 on and demands that the burst is complete. The separate tests at the end take what
 * that body cannot: bursts that stop too early, and decoding with UTF-8 off. Both sides of a
 * comparison go through describe(), so a failure prints readable keys.
 */
#include "common/platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#define NCURSES_NOMACROS
#include <curses.h>

namespace planka {
namespace {

// The cast keeps bytes above 127 positive: 0xC2 becomes 194, where a signed char would give -62
// and no longer look like a byte to the decoder.
std::vector<int> bytes(std::string_view text) {
  std::vector<int> codes;
  for (char c : text) codes.push_back(static_cast<unsigned char>(c));
  return codes;
}

Key ext(std::uint8_t scanCode) { return Key::extendedKey(scanCode); }
Key chr(std::uint8_t c) { return Key::character(c); }

// The prefix keeps an extended key apart from a character with the same number. Esc and Enter give
// "chr 27; chr 13; ", and an empty list gives an empty text, which is how dropped input compares.
std::string describe(const std::vector<Key>& keys) {
  std::string text;
  for (const Key& key : keys)
    text += (key.extended ? "ext " : "chr ") + std::to_string(key.code) + "; ";
  return text;
}

// One burst and the keys it must give. Curses key codes lie above 255, so they can stand in the
// same list as plain bytes; an empty key list means that the whole burst is dropped.
struct Case {
  const char* what;
  std::vector<int> codes;
  std::vector<Key> keys;
};

// GoogleTest finds this by its name and argument types and prints the label in place of a dump of
// the structure's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class KeyDecoding : public testing::TestWithParam<Case> {};

TEST_P(KeyDecoding, GivesThePcKeys) {
  const Case& c = GetParam();
  // The second argument turns UTF-8 decoding on.
  const DecodedBurst burst = decodeKeyBurst(c.codes, true);
  EXPECT_EQ(describe(burst.keys), describe(c.keys)) << c.what;
  // A lone Esc is held to this too: it counts as a finished key, although it could also begin a
  // sequence.
  EXPECT_FALSE(burst.incomplete) << c.what;
}

// Several codes may lead to one key. F11 and F13 both give Shift+F1, because terminals number the
// shifted function keys differently, so an unshifted F11 cannot be told apart from it.
INSTANTIATE_TEST_SUITE_P(
    CursesCodes, KeyDecoding,
    testing::Values(
        Case{"F1", {KEY_F(1)}, {ext(scan::F1)}}, Case{"F10", {KEY_F(10)}, {ext(scan::F10)}},
        Case{"Shift+F1 as F13 (xterm, tmux)", {KEY_F(13)}, {ext(scan::ShiftF1)}},
        Case{"Shift+F2 as F14", {KEY_F(14)}, {ext(scan::ShiftF2)}},
        Case{"Shift+F1 as F11 (Linux console)", {KEY_F(11)}, {ext(scan::ShiftF1)}},
        Case{"Shift+F2 as F12", {KEY_F(12)}, {ext(scan::ShiftF2)}},
        Case{"F15 and beyond mean nothing", {KEY_F(15), KEY_F(24)}, {}},
        Case{"arrows",
             {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT},
             {ext(scan::Up), ext(scan::Down), ext(scan::Left), ext(scan::Right)}},
        Case{"Home and its variants",
             {KEY_HOME, KEY_FIND, KEY_A1},
             {ext(scan::Home), ext(scan::Home), ext(scan::Home)}},
        Case{"End and its variants",
             {KEY_END, KEY_SELECT, KEY_LL, KEY_C1},
             {ext(scan::End), ext(scan::End), ext(scan::End), ext(scan::End)}},
        Case{"page keys", {KEY_PPAGE, KEY_NPAGE}, {ext(scan::PgUp), ext(scan::PgDn)}},
        Case{"Ins and Del", {KEY_IC, KEY_DC}, {ext(scan::Ins), ext(scan::Del)}},
        Case{"Enter in three forms", {'\r', '\n', KEY_ENTER}, {chr(13), chr(13), chr(13)}},
        Case{"Backspace in three forms", {KEY_BACKSPACE, 127, 8}, {chr(8), chr(8), chr(8)}},
        Case{"printable text and Tab",
             bytes("Ay 9\t"),
             {chr('A'), chr('y'), chr(' '), chr('9'), chr(9)}},
        Case{"Ctrl-C goes through for the console to act on", {3}, {chr(3)}},
        Case{"resize and unknown curses keys are dropped", {KEY_RESIZE, KEY_MOUSE, KEY_B2}, {}}));

// The modifier counts for some keys and not for others: "1;5C" is still Right, "1;2P" is Shift+F1,
// but "1;5P" gives nothing. A sequence that is dropped goes as a whole, up to its final byte, so
// the "x" after "[99~" survives and no stray "99~" is typed. A curses code cannot continue a
// sequence, so 27, '[', '1' before F1 is given up at once and the burst still counts as complete.
INSTANTIATE_TEST_SUITE_P(
    EscapeSequences, KeyDecoding,
    testing::Values(
        Case{"lone Esc", {27}, {chr(27)}},
        Case{"Alt+P, either case", bytes("\x1bp\x1bP"), {ext(scan::AltP), ext(scan::AltP)}},
        Case{"tmux End and Home", bytes("\x1b[F\x1b[H"), {ext(scan::End), ext(scan::Home)}},
        Case{"VT220 Home/Ins/Del/End/PgUp/PgDn",
             bytes("\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~"),
             {ext(scan::Home), ext(scan::Ins), ext(scan::Del), ext(scan::End), ext(scan::PgUp),
              ext(scan::PgDn)}},
        Case{"rxvt Home and End", bytes("\x1b[7~\x1b[8~"), {ext(scan::Home), ext(scan::End)}},
        Case{"SS3 arrows, Home, End",
             bytes("\x1bOA\x1bOD\x1bOH\x1bOF"),
             {ext(scan::Up), ext(scan::Left), ext(scan::Home), ext(scan::End)}},
        Case{"CSI arrows with a modifier stay arrows", bytes("\x1b[1;5C"), {ext(scan::Right)}},
        Case{"SS3 F1-F4", bytes("\x1bOP\x1bOS"), {ext(scan::F1), ext(scan::F4)}},
        Case{"VT220 F5, F6 and F10 (numbering skips 16)",
             bytes("\x1b[15~\x1b[17~\x1b[21~"),
             {ext(scan::F5), ext(scan::F6), ext(scan::F10)}},
        Case{"xterm Shift+F1/F2",
             bytes("\x1b[1;2P\x1b[1;2Q"),
             {ext(scan::ShiftF1), ext(scan::ShiftF2)}},
        Case{"Shift+F1/F2 with SS3 modifier",
             bytes("\x1bO2P\x1bO2Q"),
             {ext(scan::ShiftF1), ext(scan::ShiftF2)}},
        Case{"F11/F12 sequences as Shift+F1/F2",
             bytes("\x1b[23~\x1b[24~"),
             {ext(scan::ShiftF1), ext(scan::ShiftF2)}},
        Case{"Shift+F5 and Ctrl+F1 mean nothing", bytes("\x1b[15;2~\x1b[1;5P"), {}},
        Case{"Linux console F1 and F5", bytes("\x1b[[A\x1b[[E"), {ext(scan::F1), ext(scan::F5)}},
        Case{"unknown sequence dropped, next key kept", bytes("\x1b[99~x"), {chr('x')}},
        Case{"Esc then Enter typed together", bytes("\x1b\r"), {chr(27), chr(13)}},
        Case{"Esc Esc", bytes("\x1b\x1b"), {chr(27), chr(27)}},
        Case{"Esc then a curses key", {27, KEY_UP}, {chr(27), ext(scan::Up)}},
        Case{"cut-off sequence before a curses key", {27, '[', '1', KEY_F(1)}, {ext(scan::F1)}},
        Case{"overlong parameters do not overflow",
             bytes("\x1b[99999999999999999999~a"),
             {chr('a')}}));

// Alt may arrive as the letter with its top bit set: 'p' is 0x70, so Alt+P is 0xF0. A terminal may
// also send that value as UTF-8, where C3 B0 decodes to (3 << 6) + 0x30 = 0xF0. The bytes after a
// raw 0xF0 decide its meaning: with 9F 98 80 it is one four-byte character, with "q" it is Alt+P
// followed by q.
INSTANTIATE_TEST_SUITE_P(
    HighBytes, KeyDecoding,
    testing::Values(
        Case{"UTF-8 degree sign is code page 437 248", bytes("\xC2\xB0"), {chr(248)}},
        Case{"UTF-8 phase sign", bytes("\xCF\x86"), {chr(237)}},
        Case{"UTF-8 box corner (three bytes)", bytes("\xE2\x94\x98"), {chr(217)}},
        Case{"UTF-8 character outside the code page is dropped",
             bytes("\xF0\x9F\x98\x80z"),
             {chr('z')}},
        Case{"meta byte 0xF0 sent as UTF-8 U+00F0 is Alt+P", bytes("\xC3\xB0"), {ext(scan::AltP)}},
        Case{"meta byte 0xF0 before a plain key is Alt+P",
             bytes("\xF0q"),
             {ext(scan::AltP), chr('q')}},
        Case{"stray continuation byte dropped",
             bytes("\x80"
                   "a"),
             {chr('a')}}));

// 0xF0 also begins a four-byte UTF-8 character, so at the end of a burst its meaning is open. The
// decoder gives the key and sets incomplete as well, unlike the cut-off sequences below, which
// give no key.
TEST(KeyDecoder, LoneMetaByteIsAltPButAsksForTheEscapeDelay) {
  const std::vector<int> codes = bytes("\xF0");
  const DecodedBurst burst = decodeKeyBurst(codes, true);
  EXPECT_TRUE(burst.incomplete);
  EXPECT_EQ(describe(burst.keys), describe({ext(scan::AltP)}));
}

// Each of these could still grow into something valid: E2 94, for instance, lacks the third byte
// of the box corner E2 94 98. Keys given too early would turn into typed rubbish once the rest
// arrived.
TEST(KeyDecoder, CutOffSequenceAsksForMoreAndYieldsNothingYet) {
  for (std::string_view partial : {"\x1b[", "\x1b[1;", "\x1bO", "\x1b[[", "\xE2\x94"}) {
    const std::vector<int> codes = bytes(partial);
    const DecodedBurst burst = decodeKeyBurst(codes, true);
    EXPECT_TRUE(burst.incomplete) << describe(burst.keys);
    EXPECT_TRUE(burst.keys.empty()) << describe(burst.keys);
  }
}

// With UTF-8 off no high byte waits for a successor, so the burst is complete even though it
// starts with 0xF0. Without the top bit the bytes are 'p', 'P' and 'a': the first two are Alt+P,
// the third has no key here and is dropped.
TEST(KeyDecoder, WithoutUtf8HighBytesAreMetaKeys) {
  // The literal is split because a hex escape takes in all hex digits that follow, and "b" is one.
  const std::vector<int> codes = bytes(
      "\xF0\xD0\xE1"
      "b");
  const DecodedBurst burst = decodeKeyBurst(codes, false);
  EXPECT_FALSE(burst.incomplete);
  EXPECT_EQ(describe(burst.keys), describe({ext(scan::AltP), ext(scan::AltP), chr('b')}));
}

}  // namespace
}  // namespace planka
