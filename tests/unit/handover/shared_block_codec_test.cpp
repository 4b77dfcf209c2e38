// The shared block's file form: every field comes back as it went, and anything that is not a
// whole, untouched block of this format is refused.

#include <gtest/gtest.h>

#include <cstring>

#include "common/ui/shared_block.h"

namespace planka {
namespace {

// Every field a different value, so that a field dropped, swapped or cut shows.
SharedBlock everyFieldDistinct() {
  SharedBlock b;
  float next = 0.25f;
  for (auto& option : b.sizingOptions)
    for (auto& v : option) v = (next += 1.5f);
  for (auto& line : b.motorLoadNumbers)
    for (auto& v : line) v = -(next += 0.75f);
  int n = 0;
  for (auto& line : b.motorLoadTexts)
    for (auto& t : line) t = "load text " + std::to_string(++n);
  for (auto& t : b.specText) t = "spec, " + std::to_string(++n);
  b.specText[5] = std::string("\0\xE0\xFF", 3);  // any bytes, a NUL among them
  b.specPowerFactor = 0.8f;
  b.specAmperes = 150.53f;
  b.specKva = 125.0f;
  b.fuel = 1;
  b.voltageDip = 6;
  b.voltsPhase = 5;
  b.altitudeFt = 5280.5f;
  b.temperatureF = -40.0f;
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

std::uint32_t fnv1a(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;
  for (const char c : bytes) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return hash;
}

// A changed body with a checksum that fits it again: what only the structure checks can catch.
std::string resealed(std::string body) {
  const std::uint32_t sum = fnv1a(body);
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

TEST(SharedBlockCodec, AnEmptyBlockComesBackAllZeroAndEmpty) {
  const std::optional<SharedBlock> received = decodeSharedBlock(encodeSharedBlock(SharedBlock{}));
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(*received, SharedBlock{});
}

TEST(SharedBlockCodec, TheFormStartsWithItsNameAndVersion) {
  const std::string bytes = encodeSharedBlock(SharedBlock{});
  EXPECT_EQ(bytes.substr(0, 10), std::string("PLNKSB01\x01\x00", 10));
}

TEST(SharedBlockCodec, DamagedOrForeignFormsAreRefused) {
  const std::string good = encodeSharedBlock(everyFieldDistinct());
  const std::string body = bodyOf(everyFieldDistinct());
  std::string flipped = good;
  flipped[good.size() / 2] ^= 0x10;
  std::string otherVersion = body;
  otherVersion[8] = 2;
  std::string hugeText = body;
  std::memset(hugeText.data() + kFirstTextOffset, 0xFF, 4);
  std::string overlongText = body;
  overlongText[kFirstTextOffset] = 1;  // one byte longer than what follows allows at the end
  overlongText[kFirstTextOffset + 1] = 0x7F;

  SharedBlock tooManyLoads;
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
