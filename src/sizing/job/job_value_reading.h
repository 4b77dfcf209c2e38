#pragma once
// Reading one value of a job file's tree as the screens would take it, with the message that
// names its place when it cannot be: its type, its range, its unit, its characters. Shared by
// the reader of the job's own keys and the reader of its load lines; each failure is a
// JobFileError (BadInput) such as "line 12: tap = 70: not offered (50, 65 or 80)" in TOML or
// "load[3].tap = 70: ..." in JSON.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/entry_ranges.h"
#include "sizing/job/job_tree.h"

namespace planka::sizing::job_reading {

// Where a value stands, for a message: its line and key in TOML, its key path in JSON.
struct Where {
  int line = 0;
  std::string key;   // "tap", or "[[load]]" for a load table
  std::string path;  // "load[3].tap", "load[3]", "volts"

  std::string ref() const { return line > 0 ? "line " + std::to_string(line) + ": " + key : path; }
  Where member(const std::string& name, const JobValue& value) const {
    return {value.line, name, path.empty() ? name : path + "." + name};
  }
};

// At most this many characters of a written value are quoted back.
inline constexpr std::size_t kQuotedWidth = 40;

[[noreturn]] void refuse(const std::string& message);
[[noreturn]] void refuseValue(const Where& where, const JobValue& value, const std::string& why);
[[noreturn]] void refuseAt(const Where& where, const std::string& why);
// An unknown key, named with the nearest of the known ones.
[[noreturn]] void refuseUnknownKey(const Where& parent, const std::string& key,
                                   const JobValue& value, const std::vector<std::string>& known);

// Control characters shown as "?".
std::string printableText(std::string_view text);
// A value as the file writes it: "\"star-delta\"", "70", "true".
std::string literal(const JobValue& value);
// A figure for a message: up to six significant digits, "16404.2", "0.01".
std::string figure(double value);
// "(LOW to HIGH UNIT)".
std::string rangeText(double low, double high, const std::string& unit = "");
std::string lowered(std::string text);
bool isWhole(double value);

double numberOf(const Where& where, const JobValue& value);
const std::string& textOf(const Where& where, const JobValue& value);
// A figure the screens hold in single precision, as the field entry routine stores a typed one.
float singleOf(double value);
float screenFigure(const Where& where, const JobValue& value, EntryRange range);
double figureInRange(const Where& where, const JobValue& value, double low, double high,
                     const std::string& what = "");
// A text of the job as the screens hold it: code page 437, no control character, at most the
// width of its field; a project or description shorter than its field is filled with blanks.
std::string screenText(const Where& where, const JobValue& value, std::size_t width, bool fill);

// A text "N unit" whose unit is one of the two given (either case; a leading degree sign is
// allowed before a temperature's); the number converted to the first unit.
struct UnitChoice {
  std::string_view first;   // the unit the screens hold ("ft", "F")
  std::string_view second;  // the other ("m", "C")
  double (*toFirst)(double);
  std::string_view example;  // "\"2400 ft\" or \"730 m\""
};

extern const UnitChoice kAltitudeUnits;
extern const UnitChoice kTemperatureUnits;

double withUnit(const Where& where, const JobValue& value, const UnitChoice& units);
float screenFigureWithUnit(const Where& where, const JobValue& value, const UnitChoice& units,
                           EntryRange range);
// The tank in gallons: a number, or "500 gal" or "1900 L".
double tankGallons(const Where& where, const JobValue& value);

}  // namespace planka::sizing::job_reading
