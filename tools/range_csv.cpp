/*
 * Converts between CSV source text and the in-memory model and running kW tables, in both
 * directions and without touching files. Reading goes from lines to fields to numbers; the first
 * fault throws a SourceError carrying its line number, and the caller adds the file name. The
 * writers use the same header, column map and number format that the parsers insist on, so a
 * change to one direction must be made in the other.
 */
#include "range_csv.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace planka::tools {
namespace {

using sizing::ModelCount;
using sizing::RunningKwRows;

constexpr float MaxEnteredHorsepower = 300;  // the largest motor the loads entry screen accepts

// The order here fixes the file layout. After the three text columns, entry 3 + n pairs with
// TableColumnOf[n]: "phases" is entry 3 and goes to table column 5, "kwDiesel" is entry 4 and goes
// to column 1. A new numeric column needs an entry in both arrays, since 3 + 14 must equal 17.
constexpr std::array<const char*, 17> RangeColumns{"frame",
                                                   "setModel",
                                                   "voltage",
                                                   "phases",
                                                   "kwDiesel",
                                                   "kwGasoline",
                                                   "kwLpGas",
                                                   "kwNaturalGas",
                                                   "altitudeDerateRate",
                                                   "altitudeThresholdFt",
                                                   "temperatureDerateRate",
                                                   "temperatureThresholdF",
                                                   "startKvaAt35",
                                                   "displacementCuIn",
                                                   "engineHp",
                                                   "starterVolts",
                                                   "cylinders"};
constexpr int TextColumns = 3;  // frame, setModel, voltage; then table columns 5, 1 to 4, 6 to 14
// Table column of each numeric source column, in source order (phases comes before the fuels
// because it reads more naturally beside the voltage).
constexpr std::array<int, 14> TableColumnOf{5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// A final newline adds no extra line, but a blank line after it does and then counts as a row.
// Carriage returns stay in the lines, so a file with CRLF endings already fails at the header.
std::vector<std::string> splitLines(const std::string& csv) {
  std::vector<std::string> lines;
  std::istringstream in(csv);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Empty fields are kept: "a,,b" gives three and an empty line gives one. There is no quoting, so a
// comma always separates.
std::vector<std::string> splitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return fields;
}

// Without a precision, to_chars gives the fewest digits that read back to the same float, and
// fixed format rules out exponents. Even the smallest float fits in 64 characters.
std::string numberText(float value) {
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return std::string(buffer.data(), result.ptr);
}

[[noreturn]] void fault(int line, const std::string& what) {
  throw SourceError("line " + std::to_string(line) + ": " + what);
}

float parseNumber(const std::string& field, int line) {
  float value = 0;
  const auto result =
      std::from_chars(field.data(), field.data() + field.size(), value, std::chars_format::fixed);
  // from_chars stops at the first character it can't use, so the end pointer must be checked too:
  // "12x" would otherwise pass as 12.
  if (result.ec != std::errc{} || result.ptr != field.data() + field.size()) {
    fault(line, "not a number: \"" + field + "\"");
  }
  // Formatting the value again rejects other spellings, such as "1.50" for 1.5, and digits a float
  // can't hold: "16777217" reads as 16777216 and is refused.
  if (numberText(value) != field) {
    fault(line, "write \"" + field + "\" as \"" + numberText(value) + "\"");
  }
  return value;
}

// Returns the header along with the rows, so data starts at index 1. The header is checked before
// the count, and an empty file fails there as well.
std::vector<std::string> dataLines(const std::string& csv, const std::string& header,
                                   int rowCount) {
  std::vector<std::string> lines = splitLines(csv);
  if (lines.empty() || lines[0] != header) fault(1, "the header must be: " + header);
  if (static_cast<int>(lines.size()) != rowCount + 1) {
    fault(static_cast<int>(lines.size()), "expected " + std::to_string(rowCount) + " rows, found " +
                                              std::to_string(lines.size() - 1));
  }
  return lines;
}

std::string rangeHeader() {
  std::string header;
  for (const char* name : RangeColumns) header += std::string(header.empty() ? "" : ",") + name;
  return header;
}

}  // namespace

void parseGeneratorRange(const std::string& csv, sizing::ModelText& text,
                         sizing::ModelTable& table) {
  const std::vector<std::string> lines = dataLines(csv, rangeHeader(), ModelCount);
  // Model rows count from 1, so row r is lines[r], and line r + 1 of the file. Rows are stored as
  // they are read: after a fault the caller's tables hold the rows before it.
  for (int r = 1; r <= ModelCount; ++r) {
    const int lineNumber = r + 1;
    const std::vector<std::string> fields = splitFields(lines[static_cast<std::size_t>(r)]);
    if (fields.size() != RangeColumns.size()) fault(lineNumber, "wrong number of fields");
    for (int t = 0; t < TextColumns; ++t) {
      if (fields[static_cast<std::size_t>(t)].find_first_of("\"\r") != std::string::npos) {
        fault(lineNumber, "a quote or carriage return in a text field");
      }
    }
    if (fields[2].size() != 7) fault(lineNumber, "a voltage is 7 characters, as \"277/480\"");
    text.mutableRow(r) = {fields[0], fields[1], fields[2]};
    for (std::size_t n = 0; n < TableColumnOf.size(); ++n) {
      table.set(r, TableColumnOf[n], parseNumber(fields[TextColumns + n], lineNumber));
    }
  }
}

sizing::RunningKwTable parseRunningKw(const std::string& csv) {
  const std::vector<std::string> lines = dataLines(csv, "hp,kwPerMotor", RunningKwRows);
  sizing::RunningKwTable table;
  for (int r = 0; r < RunningKwRows; ++r) {
    const int lineNumber = r + 2;
    const std::vector<std::string> fields = splitFields(lines[static_cast<std::size_t>(r) + 1]);
    if (fields.size() != 2) fault(lineNumber, "wrong number of fields");
    table.set(r, 1, parseNumber(fields[0], lineNumber));
    table.set(r, 2, parseNumber(fields[1], lineNumber));
    // The running kW lookup walks the rows once, forward: a row that does not rise would be
    // stepped over or end the walk early and give a wrong running kW.
    if (r > 0 && !(table.hp(r) > table.hp(r - 1))) {
      fault(lineNumber, "the horsepower must rise from row to row");
    }
  }
  // Because the rows rise, the last one holds the largest horsepower and is the only one to test;
  // exactly 300 is enough. The negated comparison also refuses a NaN.
  if (!(table.hp(RunningKwRows - 1) >= MaxEnteredHorsepower)) {
    fault(RunningKwRows + 1, "the last row must reach the largest motor the entry takes, " +
                                 numberText(MaxEnteredHorsepower) + " hp");
  }
  return table;
}

std::string writeGeneratorRange(const sizing::ModelText& text, const sizing::ModelTable& table) {
  std::string csv = rangeHeader() + "\n";
  for (int r = 1; r <= ModelCount; ++r) {
    const sizing::ModelTextRow& row = text.row(r);
    csv += row.frame + "," + row.setModel + "," + row.voltage;
    // Walks the same map as the parser, so each value lands under its own heading.
    for (int column : TableColumnOf) csv += "," + numberText(table.at(r, column));
    csv += "\n";
  }
  return csv;
}

std::string writeRunningKw(const sizing::RunningKwTable& table) {
  std::string csv = "hp,kwPerMotor\n";
  for (int r = 0; r < RunningKwRows; ++r) {
    csv += numberText(table.hp(r)) + "," + numberText(table.kwPerMotor(r)) + "\n";
  }
  return csv;
}

}  // namespace planka::tools
