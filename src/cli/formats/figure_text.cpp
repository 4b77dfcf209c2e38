#include "cli/formats/figure_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

#include "common/format/shortest_decimal.h"

namespace planka::cli {

namespace {

// The shortest digits of the float, read back as the double a JSON value of it holds (as
// jsonNumber does, without a string) and written by the JSON library's own number writer,
// which is what its dump does with the double. That writer does not always give the shortest
// digits of a double (64.53369f is written 64.53369000000001), so only it gives its bytes.
void appendLibraryDouble(std::string& out, double value) {
  char text[64];
  char* end = nlohmann::detail::to_chars(text, text + sizeof text, value);
  out.append(text, end);
}

}  // namespace

void appendShortest(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += '0';
    return;
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

std::string shortestText(float value) {
  return std::isfinite(value) ? shortestDecimal(value) : "0";
}

double jsonNumber(float value) {
  if (!std::isfinite(value)) return 0;
  return std::strtod(shortestText(value).c_str(), nullptr);
}

void appendJsonNumber(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "0.0";  // jsonNumber's 0
    return;
  }
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  double read = 0;
  std::from_chars(text, end, read);
  appendLibraryDouble(out, read);
}

void appendJsonDouble(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";  // as the JSON library writes a double that is not finite
    return;
  }
  appendLibraryDouble(out, value);
}

void appendInteger(std::string& out, long long value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void appendCsvField(std::string& out, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string csvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    appendCsvField(line, fields[i]);
  }
  line += "\r\n";
  return line;
}

}  // namespace planka::cli
