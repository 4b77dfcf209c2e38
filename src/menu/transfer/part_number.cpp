/*
 * Composes a transfer switch part number by laying the code of each column's option over a
 * starting text, and recognises forbidden pairs in a finished number.
 */
#include "menu/transfer/part_number.h"

#include <algorithm>

namespace planka::transfer {

std::string composePartNumber(const SwitchOptions& options) {
  std::string partNumber{kNewSwitchPartNumber};
  for (int c = 0; c < kColumnCount; ++c) {
    placeColumnCode(partNumber, static_cast<SwitchColumn>(c), options[static_cast<std::size_t>(c)]);
  }
  return partNumber;
}

void placeColumnCode(std::string& partNumber, SwitchColumn column, int option) {
  const ColumnLayout& layout = columnLayout(column);
  const std::string& text = optionText(column, option);
  const auto start = static_cast<std::size_t>(layout.partNumberPosition - 1);
  const auto length = static_cast<std::size_t>(layout.codeLength);
  // Padding with blanks first keeps replace within the string. Positions count from 1, so position
  // 6 with length 1 needs six characters.
  if (partNumber.size() < start + length) partNumber.resize(start + length, ' ');
  partNumber.replace(start, length, text.substr(0, length));
}

bool hasInvalidPoleWirePair(std::string_view partNumber) {
  // The pair is the sixth and seventh characters; a shorter number has no pair to judge and
  // passes.
  if (partNumber.size() < 7) return false;
  static constexpr std::array<std::string_view, 6> kInvalid{"24", "32", "42", "44", "52", "53"};
  const std::string_view pair = partNumber.substr(5, 2);
  return std::find(kInvalid.begin(), kInvalid.end(), pair) != kInvalid.end();
}

}  // namespace planka::transfer
