// A part number read back into the options of its columns, as the command line takes the
// switches of a transfer switch specification: every part number the definition screen can
// compose reads back to its options, and anything else is refused with the reason.

#include <gtest/gtest.h>

#include <string>

#include "transfer/documents/part_number.h"

namespace planka::transfer {
namespace {

TEST(PartNumberReading, EveryComposedPartNumberReadsBackToItsOptions) {
  int composed = 0;
  for (int v = 1; v <= optionCount(SwitchColumn::Voltage); ++v)
    for (int p = 1; p <= optionCount(SwitchColumn::Poles); ++p)
      for (int w = 1; w <= optionCount(SwitchColumn::Wires); ++w)
        for (int e = 1; e <= optionCount(SwitchColumn::Enclosure); ++e)
          for (int a = 1; a <= optionCount(SwitchColumn::Amperes); ++a) {
            const SwitchOptions options{v, p, w, e, a};
            const std::string partNumber = composePartNumber(options);
            EXPECT_EQ(optionsOfPartNumber(partNumber), options) << partNumber;
            ++composed;
          }
  EXPECT_EQ(composed, 12 * 4 * 3 * 3 * 16);
}

TEST(PartNumberReading, RefusalsSayWhy) {
  struct Case {
    const char* partNumber;
    const char* refusal;
  };
  const Case cases[] = {
      {"T-464342-040", "a part number has 13 characters"},
      {"T-464342-04000", "a part number has 13 characters"},
      {"T-494342-0400", "no VOLTAGE code 94"},
      {"T-464642-0400", "no POLES code 6"},
      {"T-564342-0400", "a part number reads T-4nnnnn-nnnn"},
      {"T-464372-0400", "no WIRES code 7"},
      {"T-464349-0400", "no ENCLOSURE code 9"},
      {"T-464342-0225", "no AMPERES code 0225"},  // 225 A is coded 0220
      {"X-464342-0400", "a part number reads T-4nnnnn-nnnn"},
      {"T-464342+0400", "a part number reads T-4nnnnn-nnnn"},
      {"t-464342-0400", "a part number reads T-4nnnnn-nnnn"},
  };
  for (const Case& c : cases) {
    std::string refusal;
    EXPECT_EQ(optionsOfPartNumber(c.partNumber, &refusal), std::nullopt) << c.partNumber;
    EXPECT_EQ(refusal, c.refusal) << c.partNumber;
  }
}

}  // namespace
}  // namespace planka::transfer
