// Part numbers from the chosen options, the pole/wire pairs that cannot be built, and the
// whole numbers that quantities are written as.

#include "transfer/documents/part_number.h"

#include <gtest/gtest.h>

#include <cmath>

#include "transfer/documents/transfer_switch_state.h"

namespace planka::transfer {
namespace {

TEST(PartNumber, ComposedFromTheCodesOfEveryColumn) {
  EXPECT_EQ(composePartNumber(kFirstOptions), "T-460221-0030");
  EXPECT_EQ(composePartNumber({12, 4, 3, 3, 16}), "T-473543-4000");
  // The 225 A option carries the code 0220.
  EXPECT_EQ(composePartNumber({11, 2, 2, 2, 5}), "T-471332-0220");
}

struct PoleWireCase {
  int polesOption;
  int wiresOption;
  bool invalid;
};

class PoleWirePairs : public ::testing::TestWithParam<PoleWireCase> {};

TEST_P(PoleWirePairs, AreRefusedExactlyWhenTheSwitchCannotBeBuilt) {
  const auto [poles, wires, invalid] = GetParam();
  EXPECT_EQ(hasInvalidPoleWirePair(composePartNumber({1, poles, wires, 1, 1})), invalid)
      << composePartNumber({1, poles, wires, 1, 1});
}

// Every combination of the four pole options and the three wire options.
INSTANTIATE_TEST_SUITE_P(AllCombinations, PoleWirePairs,
                         ::testing::Values(PoleWireCase{1, 1, false}, PoleWireCase{1, 2, false},
                                           PoleWireCase{1, 3, true}, PoleWireCase{2, 1, true},
                                           PoleWireCase{2, 2, false}, PoleWireCase{2, 3, false},
                                           PoleWireCase{3, 1, true}, PoleWireCase{3, 2, false},
                                           PoleWireCase{3, 3, true}, PoleWireCase{4, 1, true},
                                           PoleWireCase{4, 2, true}, PoleWireCase{4, 3, false}));

TEST(WholeNumberText, RoundsLikeThePcAndStaysInRange) {
  const std::pair<double, std::string> cases[] = {{3, " 3"},        {0, " 0"},         {-2, "-2"},
                                                  {2.5, " 2"},      {3.5, " 4"},       {0.4, " 0"},
                                                  {1e30, " 32767"}, {-1e30, "-32768"}, {NAN, " 0"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(wholeNumberText(value), text) << value;
}

}  // namespace
}  // namespace planka::transfer
