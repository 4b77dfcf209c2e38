#include "sizing/screens/file_utility_listing.h"

#include <algorithm>
#include <cstddef>

namespace planka::file_utility {

namespace {
constexpr std::size_t kCellWidth = 16;
// 79, so that a full row never reaches the last column and moves the cursor on by itself.
constexpr std::size_t kRowWidth = 79;
}  // namespace

std::vector<std::string> directoryListingRows(const std::vector<std::string>& names) {
  std::vector<std::string> rows;
  std::string row;
  for (const std::string& full : names) {
    const std::string name = full.substr(0, kRowWidth);
    // At least one blank after each name, so that two names never run together.
    const std::size_t cells = (name.size() + kCellWidth) / kCellWidth;
    const std::size_t width = std::min(cells * kCellWidth, kRowWidth);
    if (!row.empty() && row.size() + width > kRowWidth) {
      rows.push_back(row);
      row.clear();
    }
    row += name;
    row.resize(row.size() + width - name.size(), ' ');
  }
  if (!row.empty()) rows.push_back(row);
  return rows;
}

}  // namespace planka::file_utility
