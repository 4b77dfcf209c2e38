#include "common/format/shortest_decimal.h"

#include <charconv>

namespace planka {

// to_chars, unlike printf, never writes a locale's decimal comma.
std::string shortestDecimal(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string shortestDecimal(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace planka
