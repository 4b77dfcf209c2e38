/*
 * Turns floats and code page 437 text into forms that JSON and CSV can carry. Both number
 * functions rest on the same shortest text, so a figure has the same digits in either format.
 */
#include "cli/figure_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/text/cp437.h"

namespace planka::cli {

std::string shortestText(float value) {
  if (!std::isfinite(value)) return "0";  // the engine's figures are finite; never a bad CSV
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating null, so the string is bounded by the returned pointer.
  return std::string(buffer, result.ptr);
}

double jsonNumber(float value) {
  if (!std::isfinite(value)) return 0;
  // Widening the float directly would turn 0.1f into 0.10000000149011612; parsing "0.1" gives the
  // double nearest to 0.1.
  return std::strtod(shortestText(value).c_str(), nullptr);
}

std::string utf8Text(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char byte : cp437) {
    const char32_t c = cp437ToUnicode(static_cast<std::uint8_t>(byte));
    // The code point decides the length: 0x80 in the code page is U+00C7, written as C3 87. Three
    // bytes are enough, since the code page has no character above U+FFFF.
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string csvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    const std::string& field = fields[i];
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
      line += field;
      continue;
    }
    line += '"';
    for (char c : field) {
      // A quote inside a quoted field is doubled, so a"b goes out as "a""b".
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  line += "\r\n";
  return line;
}

}  // namespace planka::cli
