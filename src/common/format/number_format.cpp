/*
 * Writes floats and texts through print masks or in free format, and reads numbers back from text.
 * Both ways of writing a finite float begin with sevenDigitsOf, and all later rounding and layout
 * works on its decimal digits, so that binary fractions cannot disturb a rounding. formatMask
 * walks the mask, measures each field and hands its value to the numeric or the text formatter. A
 * value of the other kind is converted first, through readAsNumber or numberText. No state is kept
 * between calls.
 */
#include "common/format/number_format.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <system_error>

namespace planka {
namespace {

// A finite float as the decimal number of its 7 significant digits: value = 0.digits x 10^(exponent
// + 1).
struct SevenDigits {
  bool negative = false;
  std::string digits;  // exactly 7 digits, the first non-zero unless the value is zero
  int exponent = 0;    // decimal exponent of the first digit
};

// The value must be finite, which both callers check first: an infinity has no digits to collect
// and would come out as zero. For 84.6f the result is digits "8460000" and exponent 1.
SevenDigits sevenDigitsOf(float value) {
  char buffer[48];
  // to_chars, unlike printf, never writes a locale's decimal comma.
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
  std::string text(buffer, result.ptr);  // e.g. "-8.460000e+01"
  SevenDigits out;
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    out.negative = true;
    ++i;
  }
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] >= '0' && text[i] <= '9') out.digits += text[i];
  }
  if (i < text.size()) out.exponent = std::atoi(text.c_str() + i + 1);
  out.digits.resize(7, '0');
  if (out.digits.find_first_not_of('0') == std::string::npos) {
    out.negative = false;  // -0 is written as 0
    out.exponent = 0;
  }
  return out;
}

// The magnitude of the value times 10^decimals, rounded half away from zero on its decimal
// digits, as a digit string without leading zeros ("0" for zero).
std::string scaledRounded(const SevenDigits& number, int decimals) {
  // For 84.6 without decimals the exponent is 1, so two digits are kept; the next digit, 6, rounds
  // "84" up to "85".
  const int kept = number.exponent + 1 + decimals;  // digits left of the rounding point
  const std::string& d = number.digits;
  std::string scaled;
  if (kept <= 0) {
    // With kept at 0 the first digit alone decides: 0.5 without decimals gives "1". Below 0 the
    // value is less than a tenth of the last place, as 0.05 is here, and gives "0".
    scaled = (kept == 0 && d[0] >= '5') ? "1" : "0";
  } else if (kept >= static_cast<int>(d.size())) {
    // All seven digits lie left of the rounding point, so zeros fill the remaining places: 1E+09
    // without decimals gets three more.
    scaled = d + std::string(static_cast<std::size_t>(kept) - d.size(), '0');
  } else {
    scaled = d.substr(0, static_cast<std::size_t>(kept));
    if (d[static_cast<std::size_t>(kept)] >= '5') {
      // The carry runs left through the nines. 9.96 with one decimal keeps "99", which turns to
      // "00" and then gains a leading 1: "100", that is 10.0.
      int pos = kept - 1;
      while (pos >= 0 && scaled[static_cast<std::size_t>(pos)] == '9') {
        scaled[static_cast<std::size_t>(pos)] = '0';
        --pos;
      }
      if (pos < 0) {
        scaled.insert(scaled.begin(), '1');
      } else {
        ++scaled[static_cast<std::size_t>(pos)];
      }
    }
  }
  std::size_t first = scaled.find_first_not_of('0');
  return first == std::string::npos ? "0" : scaled.substr(first);
}

// Expects digits without a sign, since a sign would be counted as a digit: "-123" would become
// "-,123".
std::string groupThousands(const std::string& digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

struct NumericField {
  int width = 0;
  int decimals = 0;  // "#" after the point
  bool hasPoint = false;
  bool grouped = false;
};

std::string formatNumericField(const NumericField& field, float value) {
  const std::string overflow(static_cast<std::size_t>(field.width), '*');
  if (!std::isfinite(value)) return overflow;
  SevenDigits number = sevenDigitsOf(value);
  std::string scaled = scaledRounded(number, field.decimals);
  const std::size_t decimals = static_cast<std::size_t>(field.decimals);
  // Ensures at least one digit before the point: 0.05 with two decimals arrives as "5" and becomes
  // "005", split into "0" and "05".
  if (scaled.size() <= decimals) scaled.insert(0, decimals + 1 - scaled.size(), '0');
  std::string whole = scaled.substr(0, scaled.size() - decimals);
  std::string fraction = scaled.substr(scaled.size() - decimals);
  // Judged after rounding, so that -0.004 with two decimals loses its sign.
  const bool negative = number.negative && scaled.find_first_not_of('0') != std::string::npos;
  // Commas of the mask count as positions here: "##,###.##" is 9 wide and leaves 6 for the sign,
  // digits and commas of the whole part.
  const int wholePositions = field.width - field.decimals - (field.hasPoint ? 1 : 0);

  // Must come before the width check, because the commas written take up positions too.
  if (field.grouped) whole = groupThousands(whole);
  std::string sign = negative ? "-" : "";
  // A value below 1 shows its "0" only where there is room for it.
  if (whole == "0" && static_cast<int>(sign.size() + whole.size()) > wholePositions) whole.clear();
  std::string left = sign + whole;
  if (static_cast<int>(left.size()) > wholePositions) return overflow;
  std::string out(static_cast<std::size_t>(wholePositions) - left.size(), ' ');
  out += left;
  if (field.hasPoint) out += '.' + fraction;
  return out;
}

std::string formatTextField(std::size_t width, const std::string& text) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the numeric field that starts at pos, or 0 when none starts there.
std::size_t numericFieldAt(std::string_view mask, std::size_t pos, NumericField& field) {
  std::size_t i = pos;
  field = NumericField{};
  bool sawHash = false;
  while (i < mask.size()) {
    char c = mask[i];
    if (c == '#') {
      sawHash = true;
      if (field.hasPoint) ++field.decimals;
    } else if (c == '.' && !field.hasPoint && i + 1 < mask.size() && mask[i + 1] == '#') {
      // A point belongs to the field only when "#" follows it; in "##." it is copied as ordinary
      // text.
      field.hasPoint = true;
    } else if (c == ',' && sawHash && !field.hasPoint && i + 1 < mask.size() &&
               (mask[i + 1] == '#' || mask[i + 1] == '.')) {
      // A comma also needs a digit position before it and a "#" or "." after it, so that the comma
      // in "##, " stays punctuation.
      field.grouped = true;
    } else {
      break;
    }
    ++i;
  }
  if (!sawHash) return 0;
  field.width = static_cast<int>(i - pos);
  return i - pos;
}

}  // namespace

std::string formatMask(std::string_view mask, const std::vector<MaskValue>& values) {
  std::string out;
  std::size_t next = 0;  // index of the next value
  // Guards the restart below: without it, values given to a mask with no fields would loop
  // forever.
  bool maskHasField = false;
  std::size_t pos = 0;
  while (true) {
    if (pos >= mask.size()) {
      // Values left over start the mask again; a mask without fields takes none.
      if (!maskHasField || next >= values.size()) break;
      pos = 0;
      continue;
    }
    NumericField numeric;
    std::size_t length = 0;
    bool isText = false;
    if (mask[pos] == '\\') {
      std::size_t close = mask.find('\\', pos + 1);
      if (close != std::string_view::npos) {
        isText = true;
        length = close - pos + 1;
      }
    } else if (mask[pos] == '#' || mask[pos] == '.') {
      length = numericFieldAt(mask, pos, numeric);
    }
    // No field starts here, so one character is copied. This also covers a lone backslash and a
    // point that begins no number.
    if (length == 0) {
      out += mask[pos++];
      continue;
    }
    maskHasField = true;
    // Checked before anything of the field is written: "## kg ##" with the single value 12 gives
    // "12 kg ".
    if (next >= values.size()) break;
    const MaskValue& value = values[next++];
    if (isText) {
      const std::string* text = std::get_if<std::string>(&value);
      // Number text brings its leading blank or minus along, so 3 in a field three wide is " 3 ".
      out += formatTextField(length, text ? *text : numberText(std::get<float>(value)));
    } else {
      // A text here is read by its leading number: "12abc" under "###" prints " 12".
      const float* number = std::get_if<float>(&value);
      out += formatNumericField(
          numeric,
          number ? *number : static_cast<float>(readAsNumber(std::get<std::string>(value))));
    }
    pos += length;
  }
  return out;
}

// NaN and infinity are answered first because sevenDigitsOf needs a finite value.
std::string numberText(float value) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  SevenDigits number = sevenDigitsOf(value);
  std::string digits = number.digits;
  std::size_t last = digits.find_last_not_of('0');
  // Zero is all zeros, so one digit is kept for it.
  digits.resize(last == std::string::npos ? 1 : last + 1);
  std::string out = number.negative ? "-" : " ";
  const int e = number.exponent;
  if (e >= 7 || e < -7) {
    out += digits[0];
    if (digits.size() > 1) out += '.' + digits.substr(1);
    out += e < 0 ? "E-" : "E+";
    int magnitude = e < 0 ? -e : e;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (e < 0) {
    // An exponent of -1 puts the first digit right after the point, and each step lower adds a
    // zero: 0.05 has exponent -2 and gives ".05".
    out += '.' + std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
  } else {
    const std::size_t wholeDigits = static_cast<std::size_t>(e) + 1;
    if (digits.size() <= wholeDigits) {
      // Puts back zeros that were stripped above but belong to the whole part: 1500 is held as
      // "15" and needs four digits.
      out += digits + std::string(wholeDigits - digits.size(), '0');
    } else {
      out += digits.substr(0, wholeDigits) + '.' + digits.substr(wholeDigits);
    }
  }
  return out;
}

std::string freeNumber(float value) { return numberText(value) + ' '; }

// Gathers the accepted characters into a string of their own, since from_chars skips no blanks and
// takes no leading plus; that is why a "+" is passed over and not copied.
double readAsNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') number += '-';
    ++i;
  }
  bool sawDigit = false;
  bool sawPoint = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (isDigit(c)) {
      sawDigit = true;
    } else if (c == '.' && !sawPoint) {
      sawPoint = true;
    } else {
      break;
    }
    number += c;
  }
  if (!sawDigit) return 0.0;
  // An exponent ("1.5E+07", as numberText writes large values) belongs to the number only when
  // at least one digit follows it.
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
    std::size_t firstDigit = j;
    while (j < text.size() && isDigit(text[j])) exponent += text[j++];
    // Without a digit the "E" is dropped and the number before it stands: "5Ex" reads as 5.
    if (j > firstDigit) number += exponent;
  }
  double value = 0.0;
  const char* begin = number.data();
  const char* end = begin + number.size();
  // On a range error from_chars leaves the value unchanged, so that case has to build its own
  // result.
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec == std::errc::result_out_of_range) {
    // Far beyond any float: keep the sign, saturate the magnitude.
    const bool negative = number[0] == '-';
    const bool tiny = number.find("e-") != std::string::npos;
    if (tiny) return 0.0;
    return negative ? -HUGE_VAL : HUGE_VAL;
  }
  (void)ptr;
  return ec == std::errc{} ? value : 0.0;
}

}  // namespace planka
