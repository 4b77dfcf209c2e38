/*
 * Converts between decimal text and the figures of a job. Reading first measures the number at the
 * front of a text and then parses just that stretch, so whatever follows can be taken as a unit or
 * refused. Writing looks for the shortest text and, for a float, reads it back through the same
 * parser before trusting it.
 */
#include "sizing/job/job_numbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "common/format/shortest_decimal.h"

namespace planka::sizing {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The length of the decimal number at the front of `text` (0 when none): an optional sign,
// digits with at most one point (at least one digit), an optional exponent with digits.
std::size_t numberLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digits = false;
  while (i < text.size() && isDigit(text[i])) {
    ++i;
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) {
      ++i;
      digits = true;
    }
  }
  if (!digits) return 0;
  // An exponent counts only if digits follow it; otherwise the letter is left for the unit.
  // "1e3ft" measures 3, while "12ex" measures 2 and leaves "ex".
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    const std::size_t first = j;
    while (j < text.size() && isDigit(text[j])) ++j;
    if (j > first) i = j;
  }
  return i;
}

// from_chars takes no leading plus, so it is dropped first. A number too large for a double, such
// as "1e999", gives none.
std::optional<double> parsed(std::string_view number) {
  if (!number.empty() && number[0] == '+') number.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

double feetOfMetres(double metres) { return metres / kFeetPerMetreDivisor; }
// Multiplying before dividing keeps common figures exact: 40 x 9 = 360, / 5 = 72, + 32 = 104.
double fahrenheitOfCelsius(double celsius) { return celsius * 9 / 5 + 32; }
double horsepowerOfKw(double kw) { return kw / kKwPerHorsepower; }
double gallonsOfLitres(double litres) { return litres / kLitresPerGallon; }

std::string floatText(float value) {
  // Negative zero compares equal to 0 and loses its sign here.
  if (value == 0) return "0";
  // A whole value as a whole number, never in exponent form (a job file's integer).
  if (value == std::trunc(value) && std::fabs(value) < 1e15f) {
    return std::to_string(static_cast<long long>(value));
  }
  std::string text = shortestDecimal(value);
  const std::optional<double> back = parsed(text);
  if (back && static_cast<float>(*back) == value) {
    // The shortest form may be an exponent form ("1e+06"); a job file reads either.
    return text;
  }
  // Widening a float to double is exact, so the double's own shortest text is sure to read back to
  // the same float, if longer.
  return shortestDecimal(static_cast<double>(value));
}

// Plain widening would turn the float nearest 0.1 into 0.10000000149011612; going through the text
// gives 0.1.
double floatTextValue(float value) {
  const std::optional<double> back = parsed(floatText(value));
  return back ? *back : static_cast<double>(value);
}

std::string doubleText(double value) {
  if (value == 0) return "0";
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  return shortestDecimal(value);
}

// The unit may come back empty, as for "500"; whether that is acceptable is left to the caller.
std::optional<NumberWithUnit> numberWithUnit(std::string_view text) {
  text = trimmed(text);
  const std::size_t length = numberLength(text);
  if (length == 0) return std::nullopt;
  const std::optional<double> number = parsed(text.substr(0, length));
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return NumberWithUnit{*number, std::string(trimmed(text.substr(length)))};
}

std::optional<double> plainNumber(std::string_view text) {
  text = trimmed(text);
  const std::size_t length = numberLength(text);
  // Anything after the number refuses the whole text: "12 ft" measures 2 of its 5 characters.
  if (length == 0 || length != text.size()) return std::nullopt;
  return parsed(text);
}

}  // namespace planka::sizing
