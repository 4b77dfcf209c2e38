#pragma once
// The shared block: the values the sizing program and the specification program hand to each
// other, in one fixed order, and its file form. Tables are indexed from 1; index 0 is unused.
//
// File form (all numbers little-endian): the 8 bytes "PLNKSB01", a 16-bit format version, then
// the fields in block order (a single as its 32-bit pattern, a 16-bit integer as two bytes, a
// text as a 32-bit length and its bytes), then a 32-bit FNV-1a checksum of everything before it.
// A file that differs from this in any way is refused as a whole.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/ui/colour_scheme.h"

namespace planka {

inline constexpr int SharedModelCount = 167;  // rows of the model table an option names
inline constexpr int SharedOptionCount = 20;
inline constexpr int SharedOptionFields = 10;  // modelRow .. over85
inline constexpr int SharedLoadLines = 18;
inline constexpr int SharedLoadNumbers = 5;  // step, quantity, horsepower, runningKw, startingKva
inline constexpr int SharedLoadTexts = 2;    // codeLetter, description
inline constexpr int SharedSpecTexts = 10;
inline constexpr int SharedFuelChoices = 4;
inline constexpr int SharedVoltageDipChoices = 6;
inline constexpr int SharedVoltsPhaseChoices = 6;
// No text of the block comes near this; a longer one marks a damaged file.
inline constexpr std::uint32_t SharedTextLimit = 32767;

struct SharedBlock {
  std::array<std::array<float, SharedOptionFields>, SharedOptionCount + 1> sizingOptions{};
  std::array<std::array<float, SharedLoadNumbers>, SharedLoadLines + 1> motorLoadNumbers{};
  // No "{}" here: strings start empty anyway, and that initializer crashes clang 14 when it
  // instruments code for fuzzing.
  std::array<std::array<std::string, SharedLoadTexts>, SharedLoadLines + 1> motorLoadTexts;
  std::array<std::string, SharedSpecTexts + 1> specText{};
  float specPowerFactor = 0;
  float specAmperes = 0;
  float specKva = 0;
  std::int16_t fuel = 0;
  std::int16_t voltageDip = 0;
  std::int16_t voltsPhase = 0;
  float altitudeFt = 0;
  float temperatureF = 0;
  float lightingKw = 0;
  std::string project;
  std::string jobDate;
  std::string jobTime;
  float dayTankChoice = 0;
  float governorChoice = 0;
  float coolingChoice = 0;
  std::int16_t loadCount = 0;  // 0 to 18
  ColourScheme colours;

  friend bool operator==(const SharedBlock&, const SharedBlock&) = default;
};

std::string encodeSharedBlock(const SharedBlock& block);

// The block written by encodeSharedBlock; nothing for a short, long, damaged or foreign form,
// or one holding a value the programs never put there: a number that is not finite, an entry
// outside the range its screen accepts (common/ui/entry_ranges.h), a choice, load count, model
// row or start mode out of its table, a negative figure. Control bytes in its texts come back
// as blanks.
std::optional<SharedBlock> decodeSharedBlock(std::string_view bytes);

}  // namespace planka
