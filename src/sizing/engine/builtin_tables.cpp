/*
 * Holds the fixed tables behind the numbered choices and the motor code letters. Lookups by number
 * share one helper that answers an index out of range with the placeholder entry instead of
 * failing. Code letters can also be searched by their text, which yields the row number to look
 * up.
 */
#include "sizing/engine/builtin_tables.h"

#include <array>

namespace planka::sizing {
namespace {

// Index 0 of every table is a placeholder, so that a choice is its own index.
constexpr std::array<CodeLetterRow, CodeLetterCount + 1> CodeLetterTable{{
    {"", "", ""},        {"A", "a", "1.57"},  {"B", "b", "3.35"},  {"C", "c", "3.77"},
    {"D", "d", "4.25"},  {"E", "e", "4.75"},  {"F", "f", "5.30"},  {"G", "g", "5.95"},
    {"H", "h", "6.70"},  {"J", "j", "7.55"},  {"K", "k", "8.50"},  {"L", "l", "9.50"},
    {"M", "m", "10.60"}, {"N", "n", "11.85"}, {"P", "p", "13.25"}, {"R", "r", "15.00"},
    {"S", "s", "17.00"}, {"T", "t", "19.00"}, {"U", "u", "21.15"}, {"V", "v", "25.00"},
    {"@", "@", "1"},
}};

// The specification values cut these texts by position, with the voltages in characters 1 to 7 and
// the phase digit at 17, so the spacing must stay.
constexpr std::array<std::string_view, VoltsPhaseCount + 1> VoltsPhaseText{
    "",
    "120/240 VOLTS   1 PHASE",
    "120/240 VOLTS   3 PHASE",
    "120/208 VOLTS   3 PHASE",
    "139/240 VOLTS   3 PHASE",
    "277/480 VOLTS   3 PHASE",
    "347/600 VOLTS   3 PHASE",
};

constexpr std::array<std::string_view, VoltsPhaseCount + 1> WireCount{"",  "3", "4", "4",
                                                                      "4", "4", "4"};

constexpr std::array<std::string_view, 5> FuelText{"", "DIESEL", "GASOLINE", "LP GAS",
                                                   "NATURAL GAS"};

constexpr std::array<std::string_view, VoltageDipCount + 1> VoltageDipText{
    "",
    "10% VOLTAGE DIP",
    "15% VOLTAGE DIP",
    "20% VOLTAGE DIP",
    "25% VOLTAGE DIP",
    "30% VOLTAGE DIP",
    "35% VOLTAGE DIP",
};

// In the five-entry fuel table, 4 gives NATURAL GAS, while 5, 0 and -1 all give entry 0.
template <typename Table>
auto entry(const Table& table, int index) -> const typename Table::value_type& {
  if (index < 1 || static_cast<std::size_t>(index) >= table.size()) return table[0];
  return table[static_cast<std::size_t>(index)];
}

}  // namespace

const CodeLetterRow& codeLetterRow(int row) { return entry(CodeLetterTable, row); }

// The search starts at row 1, so the placeholder never matches and 0 is free to mean not found.
int findCodeLetter(std::string_view letter) {
  for (int r = 1; r <= CodeLetterCount; ++r) {
    const CodeLetterRow& row = CodeLetterTable[static_cast<std::size_t>(r)];
    if (letter == row.upper || letter == row.lower) return r;
  }
  return 0;
}

std::string_view voltsPhaseText(int choice) { return entry(VoltsPhaseText, choice); }
std::string_view wireCount(int choice) { return entry(WireCount, choice); }
std::string_view fuelText(int fuel) { return entry(FuelText, fuel); }
std::string_view voltageDipText(int choice) { return entry(VoltageDipText, choice); }

}  // namespace planka::sizing
