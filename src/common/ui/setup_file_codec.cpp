#include "common/ui/setup_file_codec.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "common/format/shortest_decimal.h"
#include "common/platform/failure.h"
#include "common/platform/items_reader.h"
#include "common/text/control_bytes.h"

namespace planka {

namespace {

// Colour values far outside the palette are kept within a range a float holds exactly enough;
// the screen later clamps them into the palette.
float colourValue(double value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<float>(std::clamp(value, -1.0e6, 1.0e6));
}

// A colour item is a decimal number and nothing else, blanks around it aside: "7", " 15 ", "-3",
// "6.6", "1e30". Empty items, words and numbers followed by other text are not.
std::optional<double> colourNumber(std::string_view item) {
  const std::size_t first = item.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  item = item.substr(first, item.find_last_not_of(" \t") + 1 - first);
  if (item.front() == '+') item.remove_prefix(1);
  const std::size_t digits = item.front() == '-' ? 1 : 0;
  if (item.size() <= digits ||
      (!std::isdigit(static_cast<unsigned char>(item[digits])) && item[digits] != '.')) {
    return std::nullopt;  // also keeps out "inf" and "nan"
  }
  double value = 0;
  const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
  if (error != std::errc() || end != item.data() + item.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<ColourScheme> parseSetupFile(std::string content) {
  ItemsReader items(std::move(content));
  ColourScheme scheme;
  float* const values[] = {&scheme.normalForeground,      &scheme.reversedForeground,
                           &scheme.highlightedForeground, &scheme.normalBackground,
                           &scheme.reversedBackground,    &scheme.highlightedBackground};
  try {
    scheme.textItem = blankControlBytes(items.readItem());
    for (float* value : values) {
      const std::optional<double> number = colourNumber(items.readItem());
      if (!number) return std::nullopt;
      *value = colourValue(*number);
    }
  } catch (const Failure&) {
    return std::nullopt;  // fewer than seven items
  }
  return scheme;
}

ColourScheme shippedColourScheme() {
  ColourScheme scheme;
  scheme.textItem = "MONOCHROME DISPLAY";
  scheme.normalForeground = 7;
  scheme.reversedForeground = 0;
  scheme.highlightedForeground = 15;
  scheme.normalBackground = 0;
  scheme.reversedBackground = 7;
  scheme.highlightedBackground = 0;
  return scheme;
}

std::string setupFileText(const ColourScheme& scheme) {
  // A double quote inside the text item would end it early when the file is read again, so it
  // is left out; so are line ends, which would split the one line.
  std::string text;
  for (char c : scheme.textItem) {
    if (c != '"' && c != '\r' && c != '\n') text.push_back(c);
  }
  std::string line = "\"" + text + "\"";
  for (float value :
       {scheme.normalForeground, scheme.reversedForeground, scheme.highlightedForeground,
        scheme.normalBackground, scheme.reversedBackground, scheme.highlightedBackground}) {
    line += "," + shortestDecimal(value);
  }
  return line + "\r\n";
}

}  // namespace planka
