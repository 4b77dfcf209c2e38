#include "sizing/job/job_from_tree.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>

#include "common/text/cp437.h"
#include "common/ui/entry_ranges.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/job/job_file_error.h"
#include "sizing/job/job_numbers.h"
#include "sizing/job/job_words.h"

namespace planka::sizing {
namespace {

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

[[noreturn]] void refuse(const std::string& message) {
  throw JobFileError(JobFileError::Kind::BadInput, message);
}

// At most this many characters of a written value are quoted back.
constexpr std::size_t kQuotedWidth = 40;

std::string printableText(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) {
      out += '?';
    } else {
      out += c;
    }
  }
  return out;
}

// A value as the file writes it: "\"star-delta\"", "70", "true".
std::string literal(const JobValue& value) {
  switch (value.type) {
    case JobValue::Type::Text: {
      std::string text = value.text;
      // Cut on a character boundary of UTF-8.
      if (text.size() > kQuotedWidth) {
        std::size_t cut = kQuotedWidth;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut) + "...";
      }
      return "\"" + printableText(text) + "\"";
    }
    case JobValue::Type::Integer:
    case JobValue::Type::Real:
      return doubleText(value.number);
    case JobValue::Type::Boolean:
      return value.boolean ? "true" : "false";
    case JobValue::Type::Table:
      return "{...}";
    case JobValue::Type::Array:
      return "[...]";
    case JobValue::Type::Other:
      return value.otherName.empty() ? "?" : value.otherName;
  }
  return "?";
}

[[noreturn]] void refuseValue(const Where& where, const JobValue& value, const std::string& why) {
  refuse(where.ref() + " = " + literal(value) + ": " + why);
}

[[noreturn]] void refuseAt(const Where& where, const std::string& why) {
  refuse(where.ref() + ": " + why);
}

// A figure for a message: up to six significant digits, "16404.2", "0.01".
std::string figure(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6g", value);
  return buffer;
}

std::string rangeText(double low, double high, const std::string& unit = "") {
  const std::string suffix = unit.empty() ? "" : " " + unit;
  return "(" + figure(low) + " to " + figure(high) + suffix + ")";
}

// --- the nearest known key -------------------------------------------------------------------

std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string nearestKey(std::string_view key, const std::vector<std::string>& known) {
  // Keys are short; a key of any length is compared by its first 64 characters.
  key = key.substr(0, 64);
  std::string nearest = known.front();
  std::size_t best = std::numeric_limits<std::size_t>::max();
  for (const std::string& candidate : known) {
    const std::size_t distance = editDistance(key, candidate);
    if (distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

[[noreturn]] void refuseUnknownKey(const Where& parent, const std::string& key,
                                   const JobValue& value, const std::vector<std::string>& known) {
  const std::string place = value.line > 0 ? "line " + std::to_string(value.line) + ": "
                                           : (parent.path.empty() ? "" : parent.path + ": ");
  refuse(place + "unknown key \"" + printableText(key.substr(0, kQuotedWidth)) +
         "\" (did you mean \"" + nearestKey(key, known) + "\"?)");
}

// --- values of each type ---------------------------------------------------------------------

double numberOf(const Where& where, const JobValue& value) {
  if (!value.isNumber())
    refuseValue(where, value, "a number is expected, not " + describeType(value));
  if (!std::isfinite(value.number)) refuseValue(where, value, "not a finite number");
  return value.number;
}

const std::string& textOf(const Where& where, const JobValue& value) {
  if (value.type != JobValue::Type::Text) {
    refuseValue(where, value, "a text in double quotes is expected, not " + describeType(value));
  }
  return value.text;
}

// A figure the screens hold in single precision, as the field entry routine stores a typed one.
float singleOf(double value) {
  const double largest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -largest, largest));
}

float screenFigure(const Where& where, const JobValue& value, EntryRange range) {
  const float single = singleOf(numberOf(where, value));
  if (!range.holds(single))
    refuseValue(where, value, "out of range " + rangeText(range.minimum, range.maximum));
  return single;
}

double figureInRange(const Where& where, const JobValue& value, double low, double high,
                     const std::string& what = "") {
  const double number = numberOf(where, value);
  if (!(number >= low && number <= high)) {
    refuseValue(where, value,
                "out of range" + (what.empty() ? "" : " for " + what) + " " + rangeText(low, high));
  }
  return number;
}

// The next character of UTF-8 text (job files are UTF-8: both parsers have checked it), or
// none for a byte that starts no character.
std::optional<char32_t> nextCharacter(std::string_view text, std::size_t& at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  int length = byte < 0x80           ? 1
               : (byte >> 5) == 0x6  ? 2
               : (byte >> 4) == 0xE  ? 3
               : (byte >> 3) == 0x1E ? 4
                                     : 0;
  if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
    ++at;
    return std::nullopt;
  }
  char32_t c = length == 1   ? byte
               : length == 2 ? (byte & 0x1F)
               : length == 3 ? (byte & 0x0F)
                             : (byte & 0x07);
  for (int k = 1; k < length; ++k) {
    const auto follow = static_cast<unsigned char>(text[at + static_cast<std::size_t>(k)]);
    if ((follow & 0xC0) != 0x80) {
      ++at;
      return std::nullopt;
    }
    c = (c << 6) | (follow & 0x3F);
  }
  at += static_cast<std::size_t>(length);
  return c;
}

std::string codePoint(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

// A text of the job as the screens hold it: code page 437, no control character, at most the
// width of its field; a project or description shorter than its field is filled with blanks.
std::string screenText(const Where& where, const JobValue& value, std::size_t width, bool fill) {
  const std::string& text = textOf(where, value);
  std::string cp437;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::optional<char32_t> c = nextCharacter(text, at);
    if (!c) refuseValue(where, value, "not UTF-8 text");
    if (*c < 32 || *c == 127) {
      refuseValue(where, value, "holds a control character (" + codePoint(*c) + ")");
    }
    const std::optional<std::uint8_t> byte = cp437FromUnicode(*c);
    if (!byte) {
      std::string shown;
      appendUtf8(shown, *c);
      refuseValue(where, value,
                  "the character " + shown + " (" + codePoint(*c) +
                      ") has no form in the PC character set (code page 437)");
    }
    cp437 += static_cast<char>(*byte);
  }
  if (cp437.size() > width) {
    refuseValue(where, value,
                std::to_string(cp437.size()) + " characters, more than the " +
                    std::to_string(width) + " of its field");
  }
  if (fill && !cp437.empty()) cp437.resize(width, ' ');
  return cp437;
}

bool isWhole(double value) { return value == std::floor(value); }

// --- figures with a unit ---------------------------------------------------------------------

std::string lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// A text "N unit" whose unit is one of the two given (either case; a leading degree sign is
// allowed before a temperature's); the number converted to the first unit.
struct UnitChoice {
  std::string_view first;   // the unit the screens hold ("ft", "F")
  std::string_view second;  // the other ("m", "C")
  double (*toFirst)(double);
  std::string_view example;  // "\"2400 ft\" or \"730 m\""
};

double withUnit(const Where& where, const JobValue& value, const UnitChoice& units) {
  if (value.isNumber()) {
    refuseValue(where, value, "give the unit, as " + std::string(units.example));
  }
  const std::string& text = textOf(where, value);
  const std::optional<NumberWithUnit> parsed = numberWithUnit(text);
  if (!parsed)
    refuseValue(where, value,
                "a number and its unit are expected, as " + std::string(units.example));
  std::string unit = lowered(parsed->unit);
  if (unit.starts_with("\xC2\xB0")) unit = unit.substr(2);  // the degree sign
  if (unit == lowered(std::string(units.first))) return parsed->number;
  if (unit == lowered(std::string(units.second))) return units.toFirst(parsed->number);
  refuseValue(where, value,
              "the unit is " + std::string(units.first) + " or " + std::string(units.second));
}

float screenFigureWithUnit(const Where& where, const JobValue& value, const UnitChoice& units,
                           EntryRange range) {
  const double converted = withUnit(where, value, units);
  const float single = singleOf(converted);
  if (!range.holds(single)) {
    refuseValue(where, value,
                figure(converted) + " " + std::string(units.first) + ", out of range " +
                    rangeText(range.minimum, range.maximum, std::string(units.first)));
  }
  return single;
}

const UnitChoice kAltitudeUnits{"ft", "m", feetOfMetres, "\"2400 ft\" or \"730 m\""};
const UnitChoice kTemperatureUnits{"F", "C", fahrenheitOfCelsius, "\"104 F\" or \"40 C\""};

double tankGallons(const Where& where, const JobValue& value) {
  double gallons = 0;
  if (value.isNumber()) {
    gallons = numberOf(where, value);
  } else {
    const std::string& text = textOf(where, value);
    const std::optional<NumberWithUnit> parsed = numberWithUnit(text);
    if (!parsed)
      refuseValue(where, value, "gallons, or a number and its unit as \"500 gal\" or \"1900 L\"");
    const std::string unit = lowered(parsed->unit);
    if (unit == "gal" || unit.empty()) {
      gallons = parsed->number;
    } else if (unit == "l") {
      gallons = gallonsOfLitres(parsed->number);
    } else {
      refuseValue(where, value, "the unit is gal or L");
    }
  }
  if (!(gallons >= kLowestTankGallons && gallons <= kHighestTankGallons)) {
    refuseValue(where, value,
                figure(gallons) + " gal, out of range " +
                    rangeText(kLowestTankGallons, kHighestTankGallons, "gal"));
  }
  return gallons;
}

// --- the load lines --------------------------------------------------------------------------

std::string codeLettersOffered() {
  std::string letters;
  for (int row = 1; row <= CodeLetterCount; ++row) {
    const std::string_view upper = codeLetterRow(row).upper;
    if (upper == "@") continue;
    if (!letters.empty()) letters += ' ';
    letters += upper;
  }
  return letters + ", either case, or @ for a load given in kW";
}

struct LoadKeysSeen {
  const JobValue* hp = nullptr;
  const JobValue* kw = nullptr;
  const JobValue* code = nullptr;
  const JobValue* step = nullptr;
  const JobValue* start = nullptr;
  const JobValue* tap = nullptr;
  const JobValue* currentLimit = nullptr;
  const JobValue* rectifier = nullptr;
  const JobValue* sizingFactor = nullptr;
  Where hpAt, kwAt, codeAt, startAt, tapAt, currentLimitAt, rectifierAt, sizingFactorAt;
};

bool usesTap(StartingMethod method) {
  return method == StartingMethod::Autotransformer || method == StartingMethod::Reactor;
}

JobLoad loadOf(const Where& at, const JobValue& table) {
  JobLoad line;
  line.sourceLine = table.line;
  MotorLoad& load = line.load;
  LoadExtension& extension = line.extension;
  load.quantity = 1;
  LoadKeysSeen seen;
  for (const auto& [key, value] : table.members) {
    const Where where = at.member(key, value);
    if (key == "step") {
      const double step = numberOf(where, value);
      if (!isWhole(step) || !kStepRange.holds(singleOf(step))) {
        refuseValue(where, value, "not a whole number from 1 to 18");
      }
      load.step = singleOf(step);
      seen.step = &value;
    } else if (key == "quantity") {
      load.quantity = screenFigure(where, value, kQuantityRange);
    } else if (key == "hp") {
      numberOf(where, value);
      seen.hp = &value;
      seen.hpAt = where;
    } else if (key == "kw") {
      numberOf(where, value);
      seen.kw = &value;
      seen.kwAt = where;
    } else if (key == "code") {
      textOf(where, value);
      seen.code = &value;
      seen.codeAt = where;
    } else if (key == "description") {
      load.description = screenText(where, value, kDescriptionWidth, true);
    } else if (key == "kind") {
      const std::optional<LoadKind> kind = loadKindNamed(textOf(where, value));
      if (!kind) refuseValue(where, value, "not a kind of load (" + loadKindNames() + ")");
      extension.kind = *kind;
    } else if (key == "start") {
      const std::optional<StartingMethod> method = startingMethodNamed(textOf(where, value));
      if (!method)
        refuseValue(where, value, "not a starting method (" + startingMethodNames() + ")");
      // Across the line is how the screens start every motor: the default, not an extension.
      if (*method != StartingMethod::AcrossTheLine) extension.start = *method;
      seen.start = &value;
      seen.startAt = where;
    } else if (key == "tap") {
      const double tap = numberOf(where, value);
      if (tap != 50 && tap != 65 && tap != 80)
        refuseValue(where, value, "not a tap offered (50, 65 or 80)");
      extension.tapPercent = static_cast<int>(tap);
      seen.tap = &value;
      seen.tapAt = where;
    } else if (key == "current-limit") {
      numberOf(where, value);
      seen.currentLimit = &value;
      seen.currentLimitAt = where;
    } else if (key == "rectifier") {
      const std::optional<Rectifier> rectifier = rectifierNamed(textOf(where, value));
      if (!rectifier) refuseValue(where, value, "not a rectifier (" + rectifierNames() + ")");
      extension.rectifier = *rectifier;
      seen.rectifier = &value;
      seen.rectifierAt = where;
    } else if (key == "sizing-factor") {
      extension.sizingFactor = figureInRange(where, value, 1.0, 3.0);
      seen.sizingFactor = &value;
      seen.sizingFactorAt = where;
    } else if (key == "starting-pf") {
      extension.startingPowerFactor = figureInRange(where, value, 0.1, 1.0);
    } else {
      refuseUnknownKey(at, key, value, loadKeys());
    }
  }

  const bool ups = extension.kind == LoadKind::Ups;
  // The code letter: a UPS is sized as a load given in kW ("@").
  if (ups) {
    if (seen.code && seen.code->text != "@") {
      refuseValue(seen.codeAt, *seen.code, "a UPS takes no code letter (it is a load given in kW)");
    }
    load.codeLetter = "@";
  } else if (seen.code) {
    if (findCodeLetter(seen.code->text) == 0) {
      refuseValue(seen.codeAt, *seen.code, "not a code letter (" + codeLettersOffered() + ")");
    }
    load.codeLetter = seen.code->text;
  } else {
    refuseAt(at, "no code: a motor needs its code letter (or code = \"@\" for a load given in kW)");
  }
  const bool givenInKw = load.codeLetter == "@";
  if (!seen.step) refuseAt(at, "no step: a load needs its starting step (1 to 18)");

  // The size: hp, or kw (a motor's output converted to hp; on a "@" line or a UPS the kW).
  if (seen.hp && seen.kw) refuseAt(seen.kwAt, "give hp or kw, not both");
  if (givenInKw) {
    if (seen.hp) {
      refuseValue(seen.hpAt, *seen.hp,
                  ups ? "a UPS is given by its input kW (kw)"
                      : "a load given in kW (code \"@\") takes kw, not hp");
    }
    if (!seen.kw)
      refuseAt(at, ups ? "no kw: a UPS is given by its input kW"
                       : "no kw: a load given in kW (code \"@\") needs its kw");
    load.horsepower = screenFigure(seen.kwAt, *seen.kw, kHorsepowerRange);
  } else if (seen.hp) {
    load.horsepower = screenFigure(seen.hpAt, *seen.hp, kHorsepowerRange);
  } else if (seen.kw) {
    const double hp = horsepowerOfKw(seen.kw->number);
    const float single = singleOf(hp);
    if (!kHorsepowerRange.holds(single)) {
      refuseValue(seen.kwAt, *seen.kw,
                  figure(hp) + " hp, out of range " +
                      rangeText(kHorsepowerRange.minimum, kHorsepowerRange.maximum, "hp"));
    }
    load.horsepower = single;
  } else {
    refuseAt(at, "no hp or kw: a load needs its size");
  }

  // The starting method and what goes with it.
  if (seen.start && (ups || givenInKw)) {
    refuseValue(seen.startAt, *seen.start,
                ups ? "a UPS takes no starting method"
                    : "a load given in kW (code \"@\") takes no starting method");
  }
  const StartingMethod method = extension.start.value_or(StartingMethod::AcrossTheLine);
  if (seen.tap && !usesTap(method)) {
    refuseValue(seen.tapAt, *seen.tap, "only an autotransformer or a reactor start has a tap");
  }
  if (!seen.tap && usesTap(method)) {
    refuseValue(seen.startAt, *seen.start, "give its tap (50, 65 or 80)");
  }
  if (seen.currentLimit) {
    if (method == StartingMethod::SoftStarter) {
      extension.currentLimit =
          figureInRange(seen.currentLimitAt, *seen.currentLimit, 1.5, 4.5, "a soft starter");
    } else if (method == StartingMethod::Vfd) {
      extension.currentLimit =
          figureInRange(seen.currentLimitAt, *seen.currentLimit, 1.0, 1.5, "a vfd");
    } else {
      refuseValue(seen.currentLimitAt, *seen.currentLimit,
                  "only a soft-starter or a vfd start has a current limit");
    }
  }
  const bool nonLinear = ups || method == StartingMethod::Vfd;
  if (seen.rectifier && !nonLinear) {
    refuseValue(seen.rectifierAt, *seen.rectifier, "only a UPS or a vfd has a rectifier");
  }
  if (seen.sizingFactor && !nonLinear) {
    refuseValue(seen.sizingFactorAt, *seen.sizingFactor, "only a UPS or a vfd has a sizing factor");
  }
  if (seen.sizingFactor && seen.rectifier) {
    refuseValue(seen.sizingFactorAt, *seen.sizingFactor,
                "give rectifier or sizing-factor, not both");
  }
  return line;
}

void readLoads(const Where& where, const JobValue& value, Job& job) {
  if (value.type != JobValue::Type::Array) {
    refuseValue(where, value, "a list of [[load]] tables is expected, not " + describeType(value));
  }
  for (std::size_t i = 0; i < value.items.size(); ++i) {
    const JobValue& item = value.items[i];
    const Where at{item.line, "[[load]]", where.path + "[" + std::to_string(i + 1) + "]"};
    if (item.type != JobValue::Type::Table) {
      refuseValue(at, item, "a load table is expected, not " + describeType(item));
    }
    if (i >= static_cast<std::size_t>(MaxJobLoadLines)) {
      refuseAt(at, "load " + std::to_string(i + 1) + ": a job holds at most " +
                       std::to_string(MaxJobLoadLines) + " load lines");
    }
    job.loads.push_back(loadOf(at, item));
  }
}

bool holdsAJobKey(const JobValue& root) {
  for (const auto& member : root.members) {
    if (std::find(jobKeys().begin(), jobKeys().end(), member.key) != jobKeys().end()) return true;
  }
  return false;
}

}  // namespace

const std::vector<std::string>& jobKeys() {
  static const std::vector<std::string> keys{
      "project",  "date",        "time",     "volts", "phases", "dip",       "fuel",
      "altitude", "temperature", "lighting", "tank",  "class",  "frequency", "load"};
  return keys;
}

const std::vector<std::string>& loadKeys() {
  static const std::vector<std::string> keys{
      "step",        "quantity",      "hp",         "kw",  "code",
      "description", "kind",          "start",      "tap", "current-limit",
      "rectifier",   "sizing-factor", "starting-pf"};
  return keys;
}

Job jobFromTree(const JobValue& root) {
  if (root.type != JobValue::Type::Table || !holdsAJobKey(root)) {
    throw JobFileError(
        JobFileError::Kind::NotAJob,
        root.type == JobValue::Type::Table
            ? "not a job file (a document with none of the job keys: project, volts, load, ...)"
            : "not a job file (it is " + describeType(root) + ", not a table of job keys)");
  }
  Job job;
  SizingConfiguration& c = job.configuration;
  const Where top;
  const JobValue* volts = nullptr;
  const JobValue* phases = nullptr;
  Where voltsAt, phasesAt;
  for (const auto& [key, value] : root.members) {
    const Where where = top.member(key, value);
    if (key == "project") {
      c.project = screenText(where, value, kProjectWidth, true);
    } else if (key == "date") {
      c.jobDate = screenText(where, value, kDateWidth, false);
    } else if (key == "time") {
      c.jobTime = screenText(where, value, kTimeWidth, false);
    } else if (key == "volts") {
      if (!isVoltsOffered(textOf(where, value))) {
        refuseValue(where, value, "not offered (" + voltsOffered() + ")");
      }
      volts = &value;
      voltsAt = where;
    } else if (key == "phases") {
      const double count = numberOf(where, value);
      if (count != 1 && count != 3) refuseValue(where, value, "1 or 3 phases");
      phases = &value;
      phasesAt = where;
    } else if (key == "dip") {
      const int choice = dipChoiceOfPercent(numberOf(where, value));
      if (choice == 0) refuseValue(where, value, "not offered (10, 15, 20, 25, 30 or 35 percent)");
      c.voltageDip = static_cast<std::int16_t>(choice);
    } else if (key == "fuel") {
      const int choice = fuelChoiceNamed(textOf(where, value));
      if (choice == 0) refuseValue(where, value, "not a fuel (" + fuelNames() + ")");
      c.fuel = static_cast<std::int16_t>(choice);
    } else if (key == "altitude") {
      c.altitudeFt = screenFigureWithUnit(where, value, kAltitudeUnits, kAltitudeRange);
    } else if (key == "temperature") {
      c.temperatureF = screenFigureWithUnit(where, value, kTemperatureUnits, kTemperatureRange);
    } else if (key == "lighting") {
      c.lightingKw = screenFigure(where, value, kLightingRange);
    } else if (key == "tank") {
      job.extras.tankGallons = tankGallons(where, value);
    } else if (key == "class") {
      job.extras.classHours = figureInRange(where, value, kLowestClassHours, kHighestClassHours);
    } else if (key == "frequency") {
      if (textOf(where, value) != kFrequencyClassG2) {
        refuseValue(where, value, "not offered: G2 is the only frequency class offered");
      }
      job.extras.frequencyClassG2 = true;
    } else if (key == "load") {
      readLoads(where, value, job);
    } else {
      refuseUnknownKey(top, key, value, jobKeys());
    }
  }
  if (phases && !volts) refuseValue(phasesAt, *phases, "give the volts with the phases");
  if (volts) {
    const int count = phases ? static_cast<int>(phases->number) : 0;
    if (!phases && volts->text == "120/240") {
      refuseValue(voltsAt, *volts, "give phases = 1 or 3 with it");
    }
    const int choice = voltsPhaseChoiceOf(volts->text, phases ? count : 3);
    if (choice == 0) {
      refuseValue(phasesAt, *phases, volts->text + " volts is offered with 3 phases only");
    }
    c.voltsPhase = static_cast<std::int16_t>(choice);
  }
  return job;
}

}  // namespace planka::sizing
