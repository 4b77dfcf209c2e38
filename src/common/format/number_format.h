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

// Writes the values through the mask, filling its fields in order. Every other character is
// copied unchanged. When the values run out the mask is copied up to the next field; values left
// over when the mask ends start it again from its first character.
//
// Numeric field: a run of "#" (it may also start with "." followed by "#") with at most one "."
// and "," between digit positions of the whole part grouping thousands ("##,###" writes 1234
// as " 1,234"). Every "#" and "," is one position; the number is right-aligned. A float is first
// taken as the decimal number of its 7 significant digits and then rounded half away from zero
// to the "#" after the point, so 84.6f under "###### %" is "    85 %" and 2.5 under "#" is "3".
// A minus sign takes one position of the whole part; a value below 1 shows "0" before the point
// when a position is free for it ("#.##": "0.13", but "-.50"). A rounded zero has no sign.
// A number too wide for its field, or not a number at all (NaN, infinity), fills the whole field
// with "*", so that the rest of the line keeps its columns.
//
// Text field: from one backslash to the next, n + 2 characters wide for n characters between
// them ("\\" is 2 wide); the text is left-aligned, cut or filled with blanks. A lone backslash
// with no partner is an ordinary character.
//
// A text given for a numeric field is read as a number; a number given for a text field is
// written as its number text.
std::string formatMask(std::string_view mask, const std::vector<MaskValue>& values);
inline std::string formatMask(std::string_view mask, std::initializer_list<MaskValue> values) {
  return formatMask(mask, std::vector<MaskValue>(values));
}
inline std::string formatMask(std::string_view mask, float value) {
  return formatMask(mask, std::vector<MaskValue>{value});
}

// Free number format: " 3 ", " .8 ", "-2.5 ", " 125 ". A blank for a value that is not negative
// (a minus sign otherwise), the number with up to 7 significant digits, no leading zero before
// the point, no trailing zeros, no point in a whole value, then one blank. Values whose 7-digit
// form has a decimal exponent from -7 to 6 (about 1E-07 <= |x| < 1E+07) are written as plain
// decimals (".0000001", "9999999"); all others in exponent form with a signed exponent of at
// least two digits (" 1.5E+07 ", " 1E-08 "). NaN is " NaN ", infinities " Inf " and "-Inf ".
std::string freeNumber(float value);
// Number text: the free number format without the trailing blank (" 3", "-2.5").
std::string numberText(float value);

// Leading blanks (spaces, tabs) skipped, then the longest leading decimal number taken: a sign,
// digits with at most one point, and an exponent ("E+07", "e-3") only when a digit follows the
// "E", so that the exponent form of numberText reads back. Text without a digit reads as 0:
// "1/2" -> 1, "12abc" -> 12, "" -> 0, "  -.5x" -> -0.5, "." -> 0, "+3" -> 3.
double readAsNumber(std::string_view text);

}  // namespace planka
