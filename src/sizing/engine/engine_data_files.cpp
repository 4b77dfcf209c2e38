/*
 * Turns the text of the two engine data files into tables and back. A read indexes the range of
 * the model data, splits the text into numbered lines, then takes each row through its field
 * count, its set model and fuel, a search for an earlier row of the same pair, and its values,
 * before adding it. Later steps use the field positions and the fuel number that the earlier ones
 * have checked. The first fault throws, so a caller gets a complete table or none. Writing uses
 * the same words and field order but checks nothing.
 */
#include "sizing/engine/engine_data_files.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/platform/failure.h"
#include "common/platform/file_limits.h"
#include "common/platform/files.h"
#include "sizing/engine/model_data_files.h"

namespace planka::sizing {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Gives a view into the same characters, not a copy; a text of blanks alone comes out empty.
std::string_view trimmed(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// A data line's fields, as many as a row has at most; `count` counts every field of the line, so
// that a line with too many is refused with their number.
inline constexpr std::size_t MaxFields = 7;
// The fields are views into the text handed to dataLines, so that text must outlive the lines; the
// readers copy the set model into their rows.
struct Line {
  int number = 0;
  std::size_t count = 0;
  std::array<std::string_view, MaxFields> fields{};
};

// The data lines of a file after its header, each split into trimmed fields; empty lines are
// left out. A header other than `header` is refused on line 1.
std::vector<Line> dataLines(std::string_view csv, std::string_view header) {
  // A spreadsheet may begin its export with a byte order mark.
  if (csv.substr(0, 3) == "\xEF\xBB\xBF") csv.remove_prefix(3);
  std::vector<Line> lines;
  // One allocation for the lines: no more of them than line ends, and one.
  lines.reserve(static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n')) + 1);
  int number = 0;
  bool headerSeen = false;
  while (!csv.empty()) {
    const std::size_t end = csv.find('\n');
    std::string_view text = csv.substr(0, end);
    // Without a further line end, `end` is npos: the line is the whole rest, and emptying `csv`
    // here ends the loop. A last line therefore needs no line end.
    csv.remove_prefix(end == std::string_view::npos ? csv.size() : end + 1);
    // Counted before any line is skipped, so the header and empty lines count too and an error
    // names the line as a text editor numbers it.
    ++number;
    // A carriage return is not a blank to trimmed(), so it has to go first; left in, the last
    // field would read "gal/h\r" and match no unit.
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (!headerSeen) {
      if (trimmed(text) != header) {
        throw EngineDataError(number, "the header must be: " + std::string(header));
      }
      headerSeen = true;
      continue;
    }
    if (trimmed(text).empty()) continue;
    Line& line = lines.emplace_back();
    line.number = number;
    // One pass over the characters, a field closed at each comma and at the end.
    std::size_t start = 0;
    // Runs one place past the last character so that the end closes the last field. For "a,b", k =
    // 1 closes "a" and k = 3 closes "b", giving a count of 2; "a,b," gives 3, the last one empty.
    for (std::size_t k = 0; k <= text.size(); ++k) {
      if (k < text.size() && text[k] != ',') continue;
      if (line.count < MaxFields) line.fields[line.count] = trimmed(text.substr(start, k - start));
      ++line.count;
      start = k + 1;
    }
  }
  // Reached only by a text without a single line, such as an empty file or a lone byte order mark;
  // a blank first line is already refused in the loop.
  if (!headerSeen) throw EngineDataError(1, "the header must be: " + std::string(header));
  return lines;
}

// A decimal number without sign or exponent, as a maker's table writes it ("7.4", "12.50").
float numberOf(std::string_view field, const char* what, int line) {
  float value = 0;
  bool plain = !field.empty();
  // from_chars alone would take a minus sign, "inf" and "nan", so only digits and points are let
  // through to it.
  for (char c : field) plain = plain && ((c >= '0' && c <= '9') || c == '.');
  const auto result = plain ? std::from_chars(field.data(), field.data() + field.size(), value,
                                              std::chars_format::fixed)
                            : std::from_chars_result{field.data(), std::errc::invalid_argument};
  // The end pointer catches what from_chars leaves unread: "1.2.3" passes the character check, but
  // parsing stops after "1.2". A value too large for a float comes back as an error code.
  if (!plain || result.ec != std::errc{} || result.ptr != field.data() + field.size() ||
      !std::isfinite(value)) {
    throw EngineDataError(line, std::string(what) + " is not a number: \"" + std::string(field) +
                                    "\"");
  }
  return value;
}

// Given no precision, to_chars writes the fewest digits that read back as the same float. The
// buffer is ample for a finite one: the largest takes 39 digits in fixed notation.
std::string numberText(float value) {
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return std::string(buffer.data(), result.ptr);
}

// The set models of the range, each with the fuels it is offered with (a bit for each fuel
// number): made once for a file, so that each of its rows is one look-up, not a walk of the range.
class RangeIndex {
 public:
  RangeIndex(const ModelText& text, const ModelTable& table) {
    for (int r = 1; r <= ModelCount; ++r) {
      // A new entry starts with no bits, and rows sharing a set model add to the same one. A model
      // offered with diesel (1) and natural gas (4) ends as 2 + 16 = 18. A model without any kW
      // still gets its entry, so it is in the range but offered with nothing.
      unsigned& fuels = fuelsOf_[text.row(r).setModel];
      for (int fuel = 1; fuel <= FuelCount; ++fuel) {
        if (table.row(r).kwByFuel(fuel) > 0) fuels |= 1u << fuel;
      }
    }
  }
  bool inRange(std::string_view setModel) const { return find(setModel) != nullptr; }
  // `fuel` is a shift count here, so it must be a valid fuel number; checkModelAndFuel refuses an
  // unknown word before it asks.
  bool offered(std::string_view setModel, int fuel) const {
    const unsigned* fuels = find(setModel);
    return fuels != nullptr && (*fuels & (1u << fuel)) != 0;
  }

 private:
  const unsigned* find(std::string_view setModel) const {
    // The map is keyed by std::string with the default hash, which cannot look up a view, hence
    // the temporary string.
    const auto found = fuelsOf_.find(std::string(setModel));
    return found == fuelsOf_.end() ? nullptr : &found->second;
  }
  std::unordered_map<std::string, unsigned> fuelsOf_;
};

// The set model and fuel of a row, checked against the range.
void checkModelAndFuel(std::string_view setModel, std::string_view fuelField, int line,
                       const RangeIndex& range, int& fuel) {
  if (setModel.empty()) throw EngineDataError(line, "no set model");
  fuel = fuelOfWord(fuelField);
  if (fuel == 0) {
    throw EngineDataError(line, "unknown fuel \"" + std::string(fuelField) +
                                    "\": diesel, gasoline, lp or natural-gas");
  }
  // Asked separately from the fuel, though offered() is also false for an unknown model, so that
  // the message tells a foreign set model from a fuel the model lacks.
  if (!range.inRange(setModel)) {
    throw EngineDataError(line, "set model " + std::string(setModel) +
                                    " is not in the range of the model data (MODELDAT.DAT)");
  }
  if (!range.offered(setModel, fuel)) {
    throw EngineDataError(line, "set model " + std::string(setModel) +
                                    " is not offered with " + std::string(fuelField) +
                                    " (no kW for it in MODEL.BIN)");
  }
}

// Looks through the rows accepted so far, so it must run before the new row is added. lineOfRow
// runs parallel to the table: entry k holds the file line of row k, which the message quotes.
template <typename Row>
void checkFirstRow(const EngineTable<Row>& table, std::string_view setModel, int fuel,
                   const std::vector<int>& lineOfRow, int line) {
  for (std::size_t k = 0; k < table.rows().size(); ++k) {
    const Row& row = table.rows()[k];
    if (row.fuel == fuel && row.setModel == setModel) {
      throw EngineDataError(line, "a second row for " + std::string(setModel) + " " +
                                      std::string(fuelWord(fuel)) + " (the first is on line " +
                                      std::to_string(lineOfRow[k]) + ")");
    }
  }
}

// Must come before any field is read: an exact match means that the fields up to `count` are all
// filled.
void checkFieldCount(const Line& line, std::size_t count) {
  if (line.count != count) {
    throw EngineDataError(line.number, std::to_string(line.count) + " fields, " +
                                           std::to_string(count) + " expected");
  }
}

// `there` separates a missing file from an empty one, as both give an empty text: the missing file
// means no data, while the empty one goes on to the reader and is refused for its header.
std::string readIfThere(const std::string& directory, const char* name, bool& there) {
  const std::string path = modelDataPath(directory, name);
  there = fileExists(path);
  if (!there) return {};
  return readWholeFile(path, file_limits::kEngineDataFile);
}

}  // namespace

FuelRateTable readFuelRates(std::string_view csv, const ModelText& text, const ModelTable& table) {
  FuelRateTable rates;
  std::vector<int> lineOfRow;
  const RangeIndex range(text, table);
  const std::vector<Line> lines = dataLines(csv, FuelRatesHeader);
  // The line count is the most rows there can be, since each line adds one row or throws.
  rates.reserve(lines.size());
  lineOfRow.reserve(lines.size());
  for (const Line& line : lines) {
    checkFieldCount(line, 7);
    FuelRate rate;
    rate.setModel = std::string(line.fields[0]);
    checkModelAndFuel(line.fields[0], line.fields[1], line.number, range, rate.fuel);
    checkFirstRow(rates, rate.setModel, rate.fuel, lineOfRow, line.number);
    static constexpr std::array<const char*, 4> Names{"at25", "at50", "at75", "at100"};
    for (std::size_t k = 0; k < 4; ++k) {
      // Fields 2 to 5 hold the four load points, which leaves the unit in field 6.
      rate.perHour[k] = numberOf(line.fields[2 + k], Names[k], line.number);
      if (!(rate.perHour[k] > 0)) {
        throw EngineDataError(line.number, std::string(Names[k]) + " must be above 0");
      }
      // A set burns more fuel at a higher load: a falling figure is a misplaced column.
      if (k > 0 && rate.perHour[k] < rate.perHour[k - 1]) {
        throw EngineDataError(line.number, std::string(Names[k]) + " is below " + Names[k - 1] +
                                               ": the consumption must not fall as the load "
                                               "rises");
      }
    }
    // The unit follows from the fuel; the file's own unit field is only compared with it, so
    // figures in another unit are refused rather than converted.
    rate.unit = fuelUnitOf(rate.fuel);
    if (line.fields[6] != fuelUnitWord(rate.unit)) {
      throw EngineDataError(line.number, "the unit of " + std::string(fuelWord(rate.fuel)) +
                                             " is " + std::string(fuelUnitWord(rate.unit)) +
                                             ", not \"" + std::string(line.fields[6]) + "\"");
    }
    rates.add(std::move(rate));
    // Kept in step with the table: each row added needs its line number here, or checkFirstRow
    // would quote the wrong line.
    lineOfRow.push_back(line.number);
  }
  return rates;
}

LoadAcceptanceTable readLoadAcceptance(std::string_view csv, const ModelText& text,
                                       const ModelTable& table) {
  LoadAcceptanceTable acceptance;
  std::vector<int> lineOfRow;
  const RangeIndex range(text, table);
  const std::vector<Line> lines = dataLines(csv, LoadAcceptanceHeader);
  acceptance.reserve(lines.size());
  lineOfRow.reserve(lines.size());
  for (const Line& line : lines) {
    checkFieldCount(line, 4);
    LoadAcceptance row;
    row.setModel = std::string(line.fields[0]);
    checkModelAndFuel(line.fields[0], line.fields[1], line.number, range, row.fuel);
    checkFirstRow(acceptance, row.setModel, row.fuel, lineOfRow, line.number);
    const std::optional<Aspiration> aspiration = aspirationOfWord(line.fields[2]);
    if (!aspiration) {
      throw EngineDataError(line.number, "unknown aspiration \"" + std::string(line.fields[2]) +
                                             "\": natural, turbo or turbo-aftercooled");
    }
    row.aspiration = *aspiration;
    row.g2StepPercent = numberOf(line.fields[3], "g2StepPercent", line.number);
    // Exactly 100 passes and 0 does not; a negative figure has already failed in numberOf, which
    // takes no sign.
    if (!(row.g2StepPercent > 0 && row.g2StepPercent <= 100)) {
      throw EngineDataError(line.number, "g2StepPercent must be above 0 and at most 100");
    }
    acceptance.add(std::move(row));
    lineOfRow.push_back(line.number);
  }
  return acceptance;
}

// The text has the form readFuelRates expects, and each figure reads back as the same float.
std::string writeFuelRates(const FuelRateTable& rates) {
  std::string csv = std::string(FuelRatesHeader) + "\n";
  for (const FuelRate& rate : rates.rows()) {
    csv += rate.setModel + "," + std::string(fuelWord(rate.fuel));
    for (float perHour : rate.perHour) csv += "," + numberText(perHour);
    csv += "," + std::string(fuelUnitWord(rate.unit)) + "\n";
  }
  return csv;
}

std::string writeLoadAcceptance(const LoadAcceptanceTable& acceptance) {
  std::string csv = std::string(LoadAcceptanceHeader) + "\n";
  for (const LoadAcceptance& row : acceptance.rows()) {
    csv += row.setModel + "," + std::string(fuelWord(row.fuel)) + "," +
           std::string(aspirationWord(row.aspiration)) + "," + numberText(row.g2StepPercent) +
           "\n";
  }
  return csv;
}

FuelRateTable loadFuelRates(const std::string& directory, const ModelText& text,
                            const ModelTable& table) {
  bool there = false;
  const std::string csv = readIfThere(directory, FuelRatesFileName, there);
  // A missing file must not reach the reader, which would refuse its empty text for want of a
  // header.
  return there ? readFuelRates(csv, text, table) : FuelRateTable{};
}

LoadAcceptanceTable loadLoadAcceptance(const std::string& directory, const ModelText& text,
                                       const ModelTable& table) {
  bool there = false;
  const std::string csv = readIfThere(directory, LoadAcceptanceFileName, there);
  return there ? readLoadAcceptance(csv, text, table) : LoadAcceptanceTable{};
}

}  // namespace planka::sizing
