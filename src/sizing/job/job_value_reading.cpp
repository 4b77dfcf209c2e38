/*
 * Checks single values of the tree and words the refusals. The readers call one function per key,
 * which tests the type first, then converts, then tests the range, and hands back the figure or
 * text as the job holds it. Every refusal ends in refuse, which throws, so code after a check may
 * take it as passed. Figures for the screens are narrowed to float before their range is tested,
 * while other figures are tested as doubles.
 */
#include "sizing/job/job_value_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "common/text/cp437.h"
#include "common/text/edit_distance.h"
#include "sizing/job/job_file_error.h"
#include "sizing/job/job_from_tree.h"
#include "sizing/job/job_numbers.h"

namespace planka::sizing::job_reading {
namespace {

// The next character of UTF-8 text (job files are UTF-8: both parsers have checked it), or
// none for a byte that starts no character.
std::optional<char32_t> nextCharacter(std::string_view text, std::size_t& at) {
  // The high bits of the first byte give the length; a continuation byte standing first matches
  // none of the patterns and gets 0.
  const auto byte = static_cast<unsigned char>(text[at]);
  int length = byte < 0x80           ? 1
               : (byte >> 5) == 0x6  ? 2
               : (byte >> 4) == 0xE  ? 3
               : (byte >> 3) == 0x1E ? 4
                                     : 0;
  // Also catches a sequence cut short by the end of the text. On failure the position moves one
  // byte, so a caller that goes on still makes progress.
  if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
    ++at;
    return std::nullopt;
  }
  // Keeps the payload bits of the first byte; each following byte adds six more. The degree sign,
  // C2 B0, gives 2, then 2 x 64 + 48 = 176, which is U+00B0.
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

}  // namespace

[[noreturn]] void refuse(const std::string& message) {
  throw JobFileError(JobFileError::Kind::BadInput, message);
}

// Works byte by byte and leaves bytes of 128 and above alone, so UTF-8 characters come through
// whole.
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
        // The text is longer than the limit, so this index is valid. Stepping back from it drops a
        // character that straddles the limit instead of splitting it.
        std::size_t cut = kQuotedWidth;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut) + "...";
      }
      return "\"" + printableText(text) + "\"";
    }
    case JobValue::Type::Integer:
    case JobValue::Type::Real:
      // The number is written afresh, so 70.0 in the file is shown as 70.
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
  // Six digits keep a converted figure readable: 730 m comes out as 2395.01 ft.
  std::snprintf(buffer, sizeof buffer, "%.6g", value);
  return buffer;
}

std::string rangeText(double low, double high, const std::string& unit) {
  const std::string suffix = unit.empty() ? "" : " " + unit;
  return "(" + figure(low) + " to " + figure(high) + suffix + ")";
}

// --- the nearest known key -------------------------------------------------------------------

namespace {
// The list must not be empty, since its first key is the starting answer. Some key is always
// suggested, however far off, and on a tie the earlier one stays.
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
}  // namespace

[[noreturn]] void refuseUnknownKey(const Where& parent, const std::string& key,
                                   const JobValue& value, const std::vector<std::string>& known) {
  // With a line number the line is enough; without one the parent's path is used, which is empty
  // at the top of the file.
  const std::string place = value.line > 0 ? "line " + std::to_string(value.line) + ": "
                                           : (parent.path.empty() ? "" : parent.path + ": ");
  refuse(place + "unknown key \"" + printableText(key.substr(0, kQuotedWidth)) +
         "\" (did you mean \"" + nearestKey(key, known) + "\"?)");
}

// --- values of each type ---------------------------------------------------------------------

double numberOf(const Where& where, const JobValue& value) {
  if (!value.isNumber())
    refuseValue(where, value, "a number is expected, not " + describeType(value));
  // TOML can write inf and nan as numbers. Stopping them here lets callers compare and cast
  // without testing again.
  if (!std::isfinite(value.number)) refuseValue(where, value, "not a finite number");
  return value.number;
}

// The reference points into the tree and lasts only as long as the value does.
const std::string& textOf(const Where& where, const JobValue& value) {
  if (value.type != JobValue::Type::Text) {
    refuseValue(where, value, "a text in double quotes is expected, not " + describeType(value));
  }
  return value.text;
}

// A figure the screens hold in single precision, as the field entry routine stores a typed one.
float singleOf(double value) {
  // Casting a double beyond the range of float is undefined, so it is held to the largest float
  // first and the range test that follows can judge it. The value must not be NaN.
  const double largest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -largest, largest));
}

float screenFigure(const Where& where, const JobValue& value, EntryRange range) {
  // The range is tested on the float that will be stored, so rounding cannot carry an accepted
  // figure past a limit.
  const float single = singleOf(numberOf(where, value));
  if (!range.holds(single))
    refuseValue(where, value, "out of range " + rangeText(range.minimum, range.maximum));
  return single;
}

double figureInRange(const Where& where, const JobValue& value, double low, double high,
                     const std::string& what) {
  const double number = numberOf(where, value);
  // Both limits are allowed. Written as a negation, the test would refuse a NaN too.
  if (!(number >= low && number <= high)) {
    refuseValue(where, value,
                "out of range" + (what.empty() ? "" : " for " + what) + " " + rangeText(low, high));
  }
  return number;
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
    // One character becomes one byte, so the width below counts characters: an e with an acute
    // accent takes two bytes in the file but one in the field.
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
  // A four-letter project gets 26 blanks to fill its 30. An empty text stays empty and is not
  // turned into a field of blanks.
  if (fill && !cp437.empty()) cp437.resize(width, ' ');
  return cp437;
}

bool isWhole(double value) { return value == std::floor(value); }

// --- figures with a unit ---------------------------------------------------------------------

std::string lowered(std::string text) {
  // Only ASCII letters change, so the bytes of a degree sign are left as they are.
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

double withUnit(const Where& where, const JobValue& value, const UnitChoice& units) {
  // A bare number is refused because it could mean either unit: 40 may be F or C.
  if (value.isNumber()) {
    refuseValue(where, value, "give the unit, as " + std::string(units.example));
  }
  const std::string& text = textOf(where, value);
  const std::optional<NumberWithUnit> parsed = numberWithUnit(text);
  if (!parsed)
    refuseValue(where, value,
                "a number and its unit are expected, as " + std::string(units.example));
  std::string unit = lowered(parsed->unit);
  // The sign is two bytes in UTF-8, hence the 2. "40 °C" leaves "c" after this and comes out as
  // 104 F.
  if (unit.starts_with("\xC2\xB0")) unit = unit.substr(2);  // the degree sign
  // The first unit is the one the job holds and passes unchanged; the second is converted to it. A
  // text with no unit matches neither and is refused below.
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
    // The message gives the converted figure in the unit of the range, so "5000 m" is reported as
    // 16404.2 ft.
    refuseValue(where, value,
                figure(converted) + " " + std::string(units.first) + ", out of range " +
                    rangeText(range.minimum, range.maximum, std::string(units.first)));
  }
  return single;
}

// The order matters: the first unit is the one the range and the job use, and the function must
// convert from the second to the first.
const UnitChoice kAltitudeUnits{"ft", "m", feetOfMetres, "\"2400 ft\" or \"730 m\""};
const UnitChoice kTemperatureUnits{"F", "C", fahrenheitOfCelsius, "\"104 F\" or \"40 C\""};

double tankGallons(const Where& where, const JobValue& value) {
  double gallons = 0;
  // Unlike altitude and temperature, a tank may be a bare number, taken as gallons; the text "500"
  // is read the same way.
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
  // Tested after conversion, so the limits hold in gallons whatever was written: "1900 L" passes
  // as about 501.9 gal, and "3 L" is refused as about 0.79 gal.
  if (!(gallons >= kLowestTankGallons && gallons <= kHighestTankGallons)) {
    refuseValue(where, value,
                figure(gallons) + " gal, out of range " +
                    rangeText(kLowestTankGallons, kHighestTankGallons, "gal"));
  }
  return gallons;
}

}  // namespace planka::sizing::job_reading
