#include "sizing/documents/configuration_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "common/format/number_format.h"
#include "common/platform/failure.h"
#include "common/platform/items_reader.h"
#include "common/text/control_bytes.h"
#include "common/ui/entry_ranges.h"
#include "sizing/engine/builtin_tables.h"

namespace planka::sizing {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

class ItemWriter {
 public:
  // A line end inside a text would split the item and shift every later one when read back.
  void text(std::string_view value) {
    for (char c : value) bytes_ += (c == '\r' || c == '\n') ? ' ' : c;
    bytes_ += kLineEnd;
  }
  void number(float value) {
    bytes_ += freeNumber(value);
    bytes_ += kLineEnd;
  }
  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Thrown inside the reader when the content does not hold a whole configuration, with the
// reason and the line it was found on.
struct NotAConfiguration {
  std::string reason;
};

// How much of a refused value the reason quotes: enough to find it in the file.
constexpr std::size_t kQuotedValueWidth = 20;

std::string quoted(std::string_view item) {
  const std::size_t first = item.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "(empty)";
  const std::size_t last = item.find_last_not_of(" \t");
  std::string value(item.substr(first, last - first + 1));
  if (value.size() > kQuotedValueWidth) value = value.substr(0, kQuotedValueWidth) + "...";
  return blankControlBytes(std::move(value));
}

class ItemParser {
 public:
  explicit ItemParser(std::string content) : reader_(std::move(content)) {}

  // A whole line; a text that enters the job, so control bytes become blanks.
  std::string line(std::string_view what) {
    return blankControlBytes(rawLine(reader_.lineNumber(), what));
  }
  // A line that must be one of the code letters of the table.
  std::string codeLetter(std::string_view what) {
    const int at = reader_.lineNumber();
    std::string code = rawLine(at, what);
    // Exactly a letter of the table, as the motor code field admits it.
    if (findCodeLetter(code) == 0) {
      throw NotAConfiguration{place(at) + std::string(what) + " " + quoted(code) +
                              " not in the code letter table"};
    }
    return code;
  }
  std::string item(std::string_view what) {
    const int at = reader_.lineNumber();
    try {
      return blankControlBytes(reader_.readItem());
    } catch (const Failure&) {
      throw endsBefore(at, what);
    }
  }
  // A number the field entry routine would have accepted for its field, or the 0 of a field
  // never entered when `zeroForNotEntered`.
  float number(std::string_view what, EntryRange range, bool zeroForNotEntered = false) {
    const auto [at, text, value] = numberItem(what);
    // Compared as the screen compares, in single precision; a value beyond single precision is
    // beyond every range.
    const bool representable = std::fabs(value) <= std::numeric_limits<float>::max();
    const auto single = representable ? static_cast<float>(value) : 0.0f;
    if (representable && (range.holds(single) || (zeroForNotEntered && single == 0))) {
      return single;
    }
    throw outOfRange(at, what, text);
  }
  // A whole number from `lowest` to `highest`; a fraction is taken to the nearest whole number,
  // as the screen stores a typed choice.
  std::int16_t wholeNumber(std::string_view what, int lowest, int highest) {
    const auto [at, text, value] = numberItem(what);
    if (!(value > lowest - 0.5 && value < highest + 0.5)) throw outOfRange(at, what, text);
    return static_cast<std::int16_t>(std::lround(value));
  }

 private:
  struct NumberItem {
    int line;
    std::string text;
    double value;
  };

  // The line as the file holds it, starting on line `at`.
  std::string rawLine(int at, std::string_view what) {
    try {
      return reader_.readLine();
    } catch (const Failure&) {
      throw endsBefore(at, what);
    }
  }

  NumberItem numberItem(std::string_view what) {
    const int at = reader_.lineNumber();
    try {
      std::string text = reader_.readItem();
      const double value = readAsNumber(text);
      return {at, std::move(text), value};
    } catch (const Failure&) {
      throw endsBefore(at, what);
    }
  }

  static std::string place(int line) { return "line " + std::to_string(line) + ": "; }
  static NotAConfiguration endsBefore(int line, std::string_view what) {
    return {place(line) + "ends before the " + std::string(what)};
  }
  static NotAConfiguration outOfRange(int line, std::string_view what, std::string_view text) {
    return {place(line) + std::string(what) + " " + quoted(text) + " out of range"};
  }

  ItemsReader reader_;
};

// The last choice a choice field accepts.
constexpr int highestChoice(EntryRange range) { return static_cast<int>(range.maximum); }

std::string loadItem(int line, std::string_view what) {
  return "load " + std::to_string(line) + " " + std::string(what);
}

}  // namespace

std::string writeConfigurationFile(const SizingConfiguration& configuration,
                                   const MotorLoadList& loads) {
  ItemWriter out;
  out.text(configuration.project);
  out.text(configuration.jobDate);
  out.text(configuration.jobTime);
  out.number(configuration.voltsPhase);
  out.number(configuration.voltageDip);
  out.number(configuration.fuel);
  out.number(configuration.altitudeFt);
  out.number(configuration.temperatureF);
  out.number(configuration.lightingKw);
  const int count = loads.loadCount < 0 ? 0 : std::min<int>(loads.loadCount, MaxLoadLines);
  out.number(static_cast<float>(count));
  for (int i = 1; i <= count; ++i) {
    const MotorLoad& load = loads.lines[static_cast<std::size_t>(i)];
    out.text(load.codeLetter);
    out.text(load.description);
    out.number(load.step);
    out.number(load.quantity);
    out.number(load.horsepower);
  }
  return out.take();
}

std::optional<SavedJob> readConfigurationFile(std::string content, std::string* refusal) {
  ItemParser in(std::move(content));
  SavedJob job;
  try {
    SizingConfiguration& c = job.configuration;
    c.project = in.line("project name");
    c.jobDate = in.line("date");
    c.jobTime = in.line("time");
    // A choice not made yet is kept as 0.
    c.voltsPhase = in.wholeNumber("volts and phase choice", 0, highestChoice(kVoltsPhaseRange));
    c.voltageDip = in.wholeNumber("voltage dip choice", 0, highestChoice(kVoltageDipRange));
    c.fuel = in.wholeNumber("fuel choice", 0, highestChoice(kFuelRange));
    c.altitudeFt = in.number("altitude", kAltitudeRange);
    c.temperatureF = in.number("temperature", kTemperatureRange);
    c.lightingKw = in.number("lighting load", kLightingRange);
    job.loads.loadCount = in.wholeNumber("load count", 0, MaxLoadLines);
    for (int i = 1; i <= job.loads.loadCount; ++i) {
      MotorLoad& load = job.loads.lines[static_cast<std::size_t>(i)];
      load.codeLetter = in.codeLetter(loadItem(i, "code letter"));
      load.description = in.line(loadItem(i, "description"));
      load.step = in.number(loadItem(i, "step"), kStepRange, true);
      load.quantity = in.number(loadItem(i, "quantity"), kQuantityRange, true);
      load.horsepower = in.number(loadItem(i, "horsepower"), kHorsepowerRange, true);
    }
  } catch (NotAConfiguration& refused) {
    if (refusal != nullptr) *refusal = std::move(refused.reason);
    return std::nullopt;
  }
  return job;
}

std::optional<ConfigurationIdentity> identifyConfigurationFile(std::string content) {
  ItemParser in(std::move(content));
  try {
    ConfigurationIdentity identity;
    identity.project = in.item("project name");
    identity.date = in.item("date");
    identity.time = in.item("time");
    return identity;
  } catch (const NotAConfiguration&) {
    return std::nullopt;
  }
}

}  // namespace planka::sizing
