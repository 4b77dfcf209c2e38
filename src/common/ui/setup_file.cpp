#include "common/ui/setup_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/platform/files.h"
#include "common/platform/items_reader.h"

namespace planka {

namespace {

// Colour values far outside the palette are kept within a range a float holds exactly enough;
// the screen later clamps them into the palette.
float colourValue(double value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<float>(std::clamp(value, -1.0e6, 1.0e6));
}

std::string plainDecimal(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

ColourScheme parseSetupFile(std::string content) {
  ItemsReader items(std::move(content));
  ColourScheme scheme;
  scheme.textItem = items.readItem();
  scheme.normalForeground = colourValue(items.readNumber());
  scheme.reversedForeground = colourValue(items.readNumber());
  scheme.highlightedForeground = colourValue(items.readNumber());
  scheme.normalBackground = colourValue(items.readNumber());
  scheme.reversedBackground = colourValue(items.readNumber());
  scheme.highlightedBackground = colourValue(items.readNumber());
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
  for (float value : {scheme.normalForeground, scheme.reversedForeground,
                      scheme.highlightedForeground, scheme.normalBackground,
                      scheme.reversedBackground, scheme.highlightedBackground}) {
    line += "," + plainDecimal(value);
  }
  return line + "\r\n";
}

void readSetupFile(ErrorHandler& errors, ColourScheme& colours, int location,
                   const std::string& path) {
  errors.record(location);
  errors.attempt(location, [&] { colours = parseSetupFile(readWholeFile(path)); });
}

void writeSetupFile(ErrorHandler& errors, const ColourScheme& colours, int location,
                    const std::string& path) {
  for (;;) {
    try {
      errors.record(location);
      errors.attempt(location, [&] {
        OutputFile file(path);
        file.write(setupFileText(colours));
        file.close();
      });
      return;
    } catch (const ResumeAt& resume) {
      if (resume.place != location) throw;
    }
  }
}

}  // namespace planka
