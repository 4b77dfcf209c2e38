// The rows of the directory listing: names in 16-column cells, never touching, never wider than
// 79 columns.

#include "sizing/screens/file_utility_listing.h"

#include <gtest/gtest.h>

namespace planka::file_utility {
namespace {

TEST(FileUtilityListingTest, NamesFillCellsOfSixteenColumnsAndALongNameTakesSeveral) {
  const std::string fifteen(15, 'A');
  const std::string sixteen(16, 'B');
  const std::vector<std::string> rows =
      directoryListingRows({"A.GSC", fifteen, sixteen, "C", "D", "E", "F"});
  ASSERT_EQ(rows.size(), 2u);
  // Four cells of 16 fit into 79 columns, a fifth does not.
  EXPECT_EQ(rows[0], std::string("A.GSC") + std::string(11, ' ') + fifteen + " " + sixteen +
                         std::string(16, ' '));
  EXPECT_EQ(rows[1], "C" + std::string(15, ' ') + "D" + std::string(15, ' ') + "E" +
                         std::string(15, ' ') + "F" + std::string(15, ' '));
}

TEST(FileUtilityListingTest, ANameWiderThanARowIsCutToSeventyNineColumns) {
  const std::vector<std::string> rows = directoryListingRows({"X", std::string(100, 'L'), "Y"});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], "X" + std::string(15, ' '));
  EXPECT_EQ(rows[1], std::string(79, 'L'));
  EXPECT_EQ(rows[2], "Y" + std::string(15, ' '));
  EXPECT_TRUE(directoryListingRows({}).empty());
}

}  // namespace
}  // namespace planka::file_utility
