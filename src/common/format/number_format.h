#pragma once
// How numbers are written and read everywhere: formatted output masks, the free number format,
// number text, and reading a number from the front of a text.

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace planka {

// One value for a mask field: a number for a numeric field, a text for a text field.
using MaskValue = std::variant<float, std::string>;

// Writes the values through the mask, filling its fields in order. A numeric field is a run of
// "#" with at most one "." and "," grouping thousands; a text field runs from one backslash to
// the next. Every other character is copied unchanged. When the values run out the mask is
// copied up to the next field.
std::string formatMask(std::string_view mask, const std::vector<MaskValue>& values);
inline std::string formatMask(std::string_view mask, std::initializer_list<MaskValue> values) {
  return formatMask(mask, std::vector<MaskValue>(values));
}
inline std::string formatMask(std::string_view mask, float value) {
  return formatMask(mask, std::vector<MaskValue>{value});
}

// Free number format: " 3 ", " .8 ", "-2.5 ".
std::string freeNumber(float value);
// Number text: the free number format without the trailing blank (" 3", "-2.5").
std::string numberText(float value);

// Leading blanks skipped, the longest leading decimal number taken; none reads as 0.
double readAsNumber(std::string_view text);

}  // namespace planka
