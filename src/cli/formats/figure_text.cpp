#include "cli/formats/figure_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace planka::cli {

std::string shortestText(float value) {
  if (!std::isfinite(value)) return "0";  // the engine's figures are finite; never a bad CSV
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

double jsonNumber(float value) {
  if (!std::isfinite(value)) return 0;
  return std::strtod(shortestText(value).c_str(), nullptr);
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
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  line += "\r\n";
  return line;
}

}  // namespace planka::cli
