// The shared block's file form: every field comes back as it went, and anything that is not a
// whole, untouched block of this format is refused.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

#include "common/ui/shared_block.h"

namespace planka {
namespace {

// Every field a value of its own that the programs can hold, so that a field dropped, swapped or
// cut shows.
SharedBlock everyFieldDistinct() {
  SharedBlock b;
  // Steps of 1.5 and 0.75 from 0.25 stay exact in a single, and next only grows, so no two cells
  // filled from it are alike.
  float next = 0.25f;
  int row = 0;
  for (auto& option : b.sizingOptions) {
    for (auto& v : option) v = (next += 1.5f);
    // These four cells accept only certain values, so they replace what the loop above put there.
    // The first option's start mode would otherwise be 12.25 and the whole block would be refused.
    // The highest model row here is 20 * 8 = 160, within the limit of 167.
    option[0] = static_cast<float>(row * 8);  // model row
    option[2] = row % 2 == 0 ? 0.8f : 1.0f;   // power factor
    option[7] = static_cast<float>(row % 3);  // start mode
    option[9] = static_cast<float>(row % 2);  // over 85 %
    ++row;
  }
  for (auto& line : b.motorLoadNumbers) {
    // row and next run on from the options: the first line gets 21 % 18 + 1 = 4, then 22, 0.21,
    // 316 and 316.75. A braced list is evaluated from left to right, so the two steps of next have
    // a fixed order.
    line = {static_cast<float>(row % 18 + 1), static_cast<float>(row % 99 + 1),
            0.01f * static_cast<float>(row), (next += 0.75f), (next += 0.75f)};
    ++row;
  }
  int n = 0;
  for (auto& line : b.motorLoadTexts)
    for (auto& t : line) t = "load text " + std::to_string(++n);
  for (auto& t : b.specText) t = "spec, " + std::to_string(++n);
  b.specText[5] = std::string("\xE0\xFF\x80", 3);  // any bytes above the control bytes
  b.specPowerFactor = 0.8f;
  b.specAmperes = 150.53f;
  b.specKva = 125.0f;
  b.fuel = 1;
  b.voltageDip = 6;
  b.voltsPhase = 5;
  b.altitudeFt = 5280.5f;
  b.temperatureF = 40.5f;
  b.lightingKw = 1e-7f;
  b.project = "HOSPITAL \xF8 WING";
  b.jobDate = "12-22-2026";
  b.jobTime = "11:44:29";
  b.dayTankChoice = 2.5f;
  b.governorChoice = 2;
  b.coolingChoice = 3;
  b.loadCount = 18;
  b.colours = {"COLOUR", 7, 15, 30, 1, 4, 2};
  return b;
}

// The 32-bit FNV-1a hash, worked out here apart from the codec. It must agree with the checksum
// the codec appends; otherwise resealed bodies would be refused for their checksum and the
// structure checks would go untested. The cast matters for bytes above 0x7F: a signed char 0xE0
// would widen to 0xFFFFFFE0 and disturb the upper bits.
std::uint32_t fnv1a(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;
  for (const char c : bytes) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return hash;
}

// A changed body with a checksum that fits it again: what only the structure checks can catch.
std::string resealed(std::string body) {
  const std::uint32_t sum = fnv1a(body);
  // Low byte first: 0x11223344 is appended as 44 33 22 11. The sum is taken before the loop
  // because body grows in it.
  for (int i = 0; i < 4; ++i) body.push_back(static_cast<char>((sum >> (8 * i)) & 0xFF));
  return body;
}

std::string bodyOf(const SharedBlock& block) {
  const std::string bytes = encodeSharedBlock(block);
  return bytes.substr(0, bytes.size() - 4);
}

// Offset of the first text: magic, version, 21 options of 10 singles, 19 load rows of 5.
constexpr std::size_t kFirstTextOffset = 8 + 2 + 21 * 10 * 4 + 19 * 5 * 4;

TEST(SharedBlockCodec, EveryFieldComesBackUnchanged) {
  const SharedBlock sent = everyFieldDistinct();
  const std::optional<SharedBlock> received = decodeSharedBlock(encodeSharedBlock(sent));
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(*received, sent);
  EXPECT_EQ(received->specText[5].size(), 3u);
}

TEST(SharedBlockCodec, TheEdgesOfEveryRangeComeBack) {
  SharedBlock top = everyFieldDistinct();
  // 167 and 2 are the top model row and start mode, as 168 and 3 are refused further down. 1e30
  // shows that the cells holding it have no small upper limit.
  top.sizingOptions[20] = {167, 1e30f, 1, 1e30f, 100, 1e30f, 1e30f, 2, 1e30f, 1};
  top.motorLoadNumbers[18] = {18, 99, 300, 1e30f, 1e30f};
  top.motorLoadNumbers[17] = {1, 1, 0.01f, 0, 0};
  top.altitudeFt = 15000;
  top.temperatureF = 125;
  top.lightingKw = 999.9f;
  top.fuel = 4;
  top.dayTankChoice = 16;
  top.governorChoice = 1;
  top.coolingChoice = 1;
  // Colours are not held to a screen's range: -1e6 and 1e6 come back, while NaN and infinity are
  // refused further down.
  top.colours = {"", -1e6f, 1e6f, 0, 0, 0, 0};
  const std::optional<SharedBlock> received = decodeSharedBlock(encodeSharedBlock(top));
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(*received, top);
}

TEST(SharedBlockCodec, ControlBytesInItsTextsComeBackAsBlanks) {
  SharedBlock sent = everyFieldDistinct();
  // The length is given because the NUL in fifth place would end a plain literal after 4
  // characters. Seven of the ten bytes are control bytes; [2J is printable and must stay.
  const std::string control = std::string("\x1b[2J\0\x7f\t\r\n\x0c", 10);
  sent.project = "A" + control;
  sent.jobDate = control;
  sent.jobTime = control + "Z";
  sent.motorLoadTexts[3][1] = "PUMP" + control;
  sent.specText[6] = control;
  sent.colours.textItem = control;
  const std::optional<SharedBlock> received = decodeSharedBlock(encodeSharedBlock(sent));
  ASSERT_TRUE(received.has_value());
  const std::string blanked = " [2J" + std::string(6, ' ');
  ASSERT_EQ(blanked.size(), control.size());
  EXPECT_EQ(received->project, "A" + blanked);
  EXPECT_EQ(received->jobDate, blanked);
  EXPECT_EQ(received->jobTime, blanked + "Z");
  EXPECT_EQ(received->motorLoadTexts[3][1], "PUMP" + blanked);
  EXPECT_EQ(received->specText[6], blanked);
  EXPECT_EQ(received->colours.textItem, blanked);
  EXPECT_EQ(received->motorLoadTexts[3][0], sent.motorLoadTexts[3][0]);
}

// Blocks with a good checksum that hold a value the programs never put into a field.
TEST(SharedBlockCodec, ABlockHoldingAValueNoProgramProducesIsRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  const struct {
    const char* what;
    std::function<void(SharedBlock&)> change;
  } cases[] = {
      {"a NaN kVA", [&](SharedBlock& b) { b.specKva = nan; }},
      {"infinite amperes", [&](SharedBlock& b) { b.specAmperes = infinity; }},
      {"a negative kVA", [](SharedBlock& b) { b.specKva = -1; }},
      {"power factor 1.2", [](SharedBlock& b) { b.specPowerFactor = 1.2f; }},
      {"NaN in an unused option", [&](SharedBlock& b) { b.sizingOptions[0][4] = nan; }},
      {"model row 168", [](SharedBlock& b) { b.sizingOptions[3][0] = 168; }},
      {"model row 2.5", [](SharedBlock& b) { b.sizingOptions[3][0] = 2.5f; }},
      {"a negative rated kW", [](SharedBlock& b) { b.sizingOptions[3][1] = -5; }},
      {"percent used -535", [](SharedBlock& b) { b.sizingOptions[3][4] = -535; }},
      {"an infinite starting kVA", [&](SharedBlock& b) { b.sizingOptions[3][6] = infinity; }},
      {"start mode 3", [](SharedBlock& b) { b.sizingOptions[3][7] = 3; }},
      {"over 85 % flag 0.5", [](SharedBlock& b) { b.sizingOptions[3][9] = 0.5f; }},
      {"step 19", [](SharedBlock& b) { b.motorLoadNumbers[2][0] = 19; }},
      {"step 1E+09", [](SharedBlock& b) { b.motorLoadNumbers[2][0] = 1e9f; }},
      {"step 0.5", [](SharedBlock& b) { b.motorLoadNumbers[2][0] = 0.5f; }},
      {"quantity 100", [](SharedBlock& b) { b.motorLoadNumbers[2][1] = 100; }},
      {"horsepower -7.5", [](SharedBlock& b) { b.motorLoadNumbers[2][2] = -7.5f; }},
      {"horsepower 300.5 on a line not in use",
       [](SharedBlock& b) { b.motorLoadNumbers[18][2] = 300.5f; }},
      {"a NaN running kW", [&](SharedBlock& b) { b.motorLoadNumbers[2][3] = nan; }},
      {"a negative starting kVA", [](SharedBlock& b) { b.motorLoadNumbers[2][4] = -1; }},
      {"altitude 15001", [](SharedBlock& b) { b.altitudeFt = 15001; }},
      {"temperature -40", [](SharedBlock& b) { b.temperatureF = -40; }},
      {"a NaN temperature", [&](SharedBlock& b) { b.temperatureF = nan; }},
      {"lighting 1000", [](SharedBlock& b) { b.lightingKw = 1000; }},
      {"day tank 17", [](SharedBlock& b) { b.dayTankChoice = 17; }},
      {"day tank 0.5", [](SharedBlock& b) { b.dayTankChoice = 0.5f; }},
      {"governor 3", [](SharedBlock& b) { b.governorChoice = 3; }},
      {"cooling 1.5", [](SharedBlock& b) { b.coolingChoice = 1.5f; }},
      {"an infinite colour", [&](SharedBlock& b) { b.colours.reversedBackground = -infinity; }},
      {"a NaN colour", [&](SharedBlock& b) { b.colours.normalForeground = nan; }},
  };
  // Shows that the block is accepted before any change, so a refusal below comes from the one
  // value changed.
  ASSERT_TRUE(decodeSharedBlock(encodeSharedBlock(everyFieldDistinct())).has_value());
  for (const auto& c : cases) {
    SharedBlock block = everyFieldDistinct();
    c.change(block);
    EXPECT_FALSE(decodeSharedBlock(encodeSharedBlock(block)).has_value()) << c.what;
  }
}

// Zero passes even where the choices begin at 1: a step or a day tank choice of 0 comes back,
// although 0.5 is refused in both.
TEST(SharedBlockCodec, AnEmptyBlockComesBackAllZeroAndEmpty) {
  const std::optional<SharedBlock> received = decodeSharedBlock(encodeSharedBlock(SharedBlock{}));
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(*received, SharedBlock{});
}

TEST(SharedBlockCodec, TheFormStartsWithItsNameAndVersion) {
  const std::string bytes = encodeSharedBlock(SharedBlock{});
  // The version is 1, low byte first, in bytes 8 and 9. The length of 10 keeps the final NUL,
  // which a plain literal would lose.
  EXPECT_EQ(bytes.substr(0, 10), std::string("PLNKSB01\x01\x00", 10));
}

TEST(SharedBlockCodec, DamagedOrForeignFormsAreRefused) {
  const std::string good = encodeSharedBlock(everyFieldDistinct());
  const std::string body = bodyOf(everyFieldDistinct());
  std::string flipped = good;
  // Flips one bit. For a given byte, an FNV-1a step turns different hashes into different hashes,
  // so a single changed byte is sure to change the checksum.
  flipped[good.size() / 2] ^= 0x10;
  std::string otherVersion = body;
  // The low byte of the version. The body is sealed again below, so the checksum cannot be what
  // refuses it.
  otherVersion[8] = 2;
  std::string hugeText = body;
  // Makes the first text's length 4294967295, at offset 1230. Added to a 32-bit position it would
  // wrap round to a small number, so a bounds check made by such an addition would let it pass.
  std::memset(hugeText.data() + kFirstTextOffset, 0xFF, 4);
  std::string overlongText = body;
  overlongText[kFirstTextOffset] = 1;  // one byte longer than what follows allows at the end
  overlongText[kFirstTextOffset + 1] = 0x7F;

  SharedBlock tooManyLoads;
  // One field is wrong in each of these blocks and the rest is at its default, which is accepted,
  // so the refusal is due to that field. encodeSharedBlock writes the bad value with a fitting
  // checksum.
  tooManyLoads.loadCount = 19;
  SharedBlock negativeLoads;
  negativeLoads.loadCount = -1;
  SharedBlock fifthFuel;
  fifthFuel.fuel = 5;
  SharedBlock seventhDip;
  seventhDip.voltageDip = 7;
  SharedBlock negativeVolts;
  negativeVolts.voltsPhase = -1;

  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"name only", "PLNKSB01"},
      {"a text file", "FUEL=1\r\nVOLTS=3\r\n"},
      {"one byte short", good.substr(0, good.size() - 1)},
      {"one byte more", good + "x"},
      {"half of it", good.substr(0, good.size() / 2)},
      {"one bit changed", flipped},
      {"another version", resealed(otherVersion)},
      {"cut inside, sealed again", resealed(body.substr(0, body.size() - 7))},
      {"a trailing byte, sealed again", resealed(body + "x")},
      {"a text longer than the file", resealed(hugeText)},
      {"a text past the limit", resealed(overlongText)},
      {"load count 19", encodeSharedBlock(tooManyLoads)},
      {"load count -1", encodeSharedBlock(negativeLoads)},
      {"fuel 5", encodeSharedBlock(fifthFuel)},
      {"voltage dip 7", encodeSharedBlock(seventhDip)},
      {"volts/phase -1", encodeSharedBlock(negativeVolts)},
  };
  for (const auto& c : cases) EXPECT_FALSE(decodeSharedBlock(c.bytes).has_value()) << c.what;
}

}  // namespace
}  // namespace planka
