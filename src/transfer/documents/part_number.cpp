/*
 * Converts between the five option numbers of a switch and its part number. Both directions take
 * the code positions from columnLayout and the codes from the option texts, so composing and
 * decoding stay in step. Decoding does not judge whether poles and wires fit together;
 * hasInvalidPoleWirePair is a separate check.
 */
#include "transfer/documents/part_number.h"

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
  // replace throws when it starts past the end of the string, so a short part number is first
  // filled up with blanks.
  if (partNumber.size() < start + length) partNumber.resize(start + length, ' ');
  partNumber.replace(start, length, text.substr(0, length));
}

std::optional<SwitchOptions> optionsOfPartNumber(std::string_view partNumber,
                                                 std::string* refusal) {
  const auto refuse = [refusal](std::string reason) -> std::optional<SwitchOptions> {
    if (refusal) *refusal = std::move(reason);
    return std::nullopt;
  };
  if (partNumber.size() != kNewSwitchPartNumber.size()) {
    return refuse("a part number has " + std::to_string(kNewSwitchPartNumber.size()) +
                  " characters");
  }
  SwitchOptions options{};
  for (int c = 0; c < kColumnCount; ++c) {
    const auto column = static_cast<SwitchColumn>(c);
    const ColumnLayout& layout = columnLayout(column);
    const std::string_view code =
        partNumber.substr(static_cast<std::size_t>(layout.partNumberPosition - 1),
                          static_cast<std::size_t>(layout.codeLength));
    int found = 0;
    for (int n = 1; n <= optionCount(column) && found == 0; ++n) {
      if (std::string_view(optionText(column, n)).substr(0, code.size()) == code) found = n;
    }
    if (found == 0)
      return refuse("no " + std::string(layout.heading) + " code " + std::string(code));
    options[static_cast<std::size_t>(c)] = found;
  }
  // The loop looked only at the code positions. Composing again brings back the template's "T-4"
  // and "-", so "X-460221-0030", whose codes are all found, is refused here.
  if (composePartNumber(options) != partNumber) {
    return refuse("a part number reads T-4nnnnn-nnnn");
  }
  return options;
}

// In "T-460241-0030" the pair is "24", so the answer is true, though optionsOfPartNumber accepts
// that number. Fewer than seven characters hold no full pair and give false.
bool hasInvalidPoleWirePair(std::string_view partNumber) {
  if (partNumber.size() < 7) return false;
  static constexpr std::array<std::string_view, 6> kInvalid{"24", "32", "42", "44", "52", "53"};
  const std::string_view pair = partNumber.substr(5, 2);
  return std::find(kInvalid.begin(), kInvalid.end(), pair) != kInvalid.end();
}

}  // namespace planka::transfer
