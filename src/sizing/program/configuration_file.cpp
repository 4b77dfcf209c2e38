/*
 * Turns a sizing job into the text of a configuration file and back, one value to a line.
 * ItemWriter appends each value with its line end; ItemParser wraps the items reader and turns its
 * failures, and numbers out of range, into one private exception, which the public functions
 * answer with an empty result. Nothing in the text names a value, so writer and reader must go
 * through the same values in the same order. The work is on strings in memory only.
 */
#include "sizing/program/configuration_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "common/format/number_format.h"
#include "common/platform/failure.h"
#include "common/platform/items_reader.h"

namespace planka::sizing {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Highest values of the three choices; 0 stands for a choice not made yet.
constexpr int kHighestVoltsPhase = 6;
constexpr int kHighestVoltageDip = 6;
constexpr int kHighestFuel = 4;

class ItemWriter {
 public:
  // A line end inside a text would split the item and shift every later one when read back.
  void text(std::string_view value) {
    // Each line-end character becomes one space, so the text keeps its length, and an empty text
    // still takes up a line of its own.
    for (char c : value) bytes_ += (c == '\r' || c == '\n') ? ' ' : c;
    bytes_ += kLineEnd;
  }
  void number(float value) {
    bytes_ += freeNumber(value);
    bytes_ += kLineEnd;
  }
  // Moves the collected text out, so it is called once, after the last item.
  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Thrown inside the reader when the content does not hold a whole configuration.
struct NotAConfiguration {};

class ItemParser {
 public:
  explicit ItemParser(std::string content) : reader_(std::move(content)) {}

  std::string line() {
    try {
      return reader_.readLine();
    } catch (const Failure&) {
      throw NotAConfiguration{};
    }
  }
  std::string item() {
    try {
      return reader_.readItem();
    } catch (const Failure&) {
      throw NotAConfiguration{};
    }
  }
  float number() {
    double value = 0;
    try {
      value = reader_.readNumber();
    } catch (const Failure&) {
      throw NotAConfiguration{};
    }
    // Checked before the conversion: a value beyond the single-precision range has no float.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
      throw NotAConfiguration{};
    }
    return static_cast<float>(value);
  }
  // A whole number from `lowest` to `highest`; a fraction is taken to the nearest whole number.
  std::int16_t wholeNumber(int lowest, int highest) {
    const float value = number();
    // Both bounds are strict because lround takes an exact half away from zero: for 0 to 6, 6.4
    // gives 6, while 6.5 would give 7 and -0.5 would give -1, so those two are refused.
    if (!(value > lowest - 0.5f && value < highest + 0.5f)) throw NotAConfiguration{};
    return static_cast<std::int16_t>(std::lround(value));
  }

 private:
  ItemsReader reader_;
};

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
  // Loads sit in slots 1 to count. The cut to MaxLoadLines matches the highest count the reader
  // accepts back.
  const int count = loads.loadCount < 0 ? 0 : std::min<int>(loads.loadCount, MaxLoadLines);
  // Written ahead of the loads, as the reader needs it to know how many groups of five lines
  // follow: two loads make 10 + 2 * 5 = 20 lines.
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

std::optional<SavedJob> readConfigurationFile(std::string content) {
  ItemParser in(std::move(content));
  SavedJob job;
  try {
    SizingConfiguration& c = job.configuration;
    c.project = in.line();
    c.jobDate = in.line();
    c.jobTime = in.line();
    c.voltsPhase = in.wholeNumber(0, kHighestVoltsPhase);
    c.voltageDip = in.wholeNumber(0, kHighestVoltageDip);
    c.fuel = in.wholeNumber(0, kHighestFuel);
    c.altitudeFt = in.number();
    c.temperatureF = in.number();
    c.lightingKw = in.number();
    // Bounds the loop index before a slot is touched; a larger count refuses the file instead of
    // being cut.
    job.loads.loadCount = in.wholeNumber(0, MaxLoadLines);
    for (int i = 1; i <= job.loads.loadCount; ++i) {
      MotorLoad& load = job.loads.lines[static_cast<std::size_t>(i)];
      load.codeLetter = in.line();
      load.description = in.line();
      load.step = in.number();
      load.quantity = in.number();
      load.horsepower = in.number();
    }
  } catch (const NotAConfiguration&) {
    // Values already read are dropped with the local job, so a refused number in the last load
    // leaves no partly filled result.
    return std::nullopt;
  }
  return job;
}

// Stops after three items, so a result here does not mean that readConfigurationFile would accept
// the same content.
std::optional<ConfigurationIdentity> identifyConfigurationFile(std::string content) {
  ItemParser in(std::move(content));
  try {
    ConfigurationIdentity identity;
    identity.project = in.item();
    identity.date = in.item();
    identity.time = in.item();
    return identity;
  } catch (const NotAConfiguration&) {
    return std::nullopt;
  }
}

}  // namespace planka::sizing
