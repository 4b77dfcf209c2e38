/*
 * Answers lookups about switch options from constant tables, by column and by option number.
 * Layouts and texts belong together: codeLength says how much of the front of a text is its code,
 * and the document cuts words out of the same texts by character position, so the blanks inside
 * them matter. Option numbers are clamped on lookup, while a column value is used as an index as
 * it comes.
 */
#include "transfer/documents/switch_options.h"

#include <algorithm>

namespace planka::transfer {

namespace {

std::string withPhaseSign(std::string text) { return text + kPhaseSign; }

// A local static is built on the first call and lives until the program ends, so the references
// handed out by optionText stay valid.
const std::array<std::vector<std::string>, kColumnCount>& optionTables() {
  static const std::array<std::vector<std::string>, kColumnCount> tables{{
      {"60 - 600V", "61 - 110V", "62 - 120V", "63 - 220V", "64 - 240V", "65 - 550V", "66 - 480V",
       "67 - 190V", "68 - 208V", "69 - 440V", "71 - 380V", "73 - 416V"},
      {withPhaseSign("2 - 2 pole 1"), withPhaseSign("3 - 3 pole 3"), withPhaseSign("4 - 3 pole 1"),
       withPhaseSign("5 - 3 pole 3")},
      {"2 - 2 wire", "3 - 3 wire", "4 - 4 wire"},
      {"1 - NEMA 1", "2 - NEMA 12", "3 - NEMA 3R"},
      {"0030 -   30 AMPS", "0070 -   70 AMPS", "0104 -  104 AMPS", "0150 -  150 AMPS",
       "0220 -  225 AMPS", "0260 -  260 AMPS", "0400 -  400 AMPS", "0600 -  600 AMPS",
       "0800 -  800 AMPS", "1000 - 1000 AMPS", "1200 - 1200 AMPS", "1600 - 1600 AMPS",
       "2000 - 2000 AMPS", "2500 - 2500 AMPS", "3000 - 3000 AMPS", "4000 - 4000 AMPS"},
  }};
  return tables;
}

// Runs parallel to the AMPERES options: option 7, 400 amperes, has 35,000. A new ampere rating
// needs an entry at the same place here, and the bound 16 in withstandCurrent moves with it.
const std::array<std::string, 16> kWithstand{
    "10,000", "22,000", "22,000", "22,000", "22,000", "22,000", "35,000", "42,000",
    "42,000", "65,000", "65,000", "85,000", "85,000", "85,000", "85,000", "85,000"};

const std::array<ColumnLayout, kColumnCount> kLayouts{{
    {"VOLTAGE", 2, 1, 4, 2},
    {"POLES", 19, 15, 6, 1},
    {"WIRES", 35, 33, 7, 1},
    {"ENCLOSURE", 49, 48, 8, 1},
    {"AMPERES", 68, 64, 10, 4},
}};

const std::vector<std::string>& table(SwitchColumn column) {
  return optionTables()[static_cast<int>(column)];
}

}  // namespace

const ColumnLayout& columnLayout(SwitchColumn column) { return kLayouts[static_cast<int>(column)]; }

int optionCount(SwitchColumn column) { return static_cast<int>(table(column).size()); }

const std::string& optionText(SwitchColumn column, int option) {
  const auto& options = table(column);
  // Out-of-range numbers fall back to the nearest option rather than reading outside the table.
  const int index = std::clamp(option, 1, static_cast<int>(options.size())) - 1;
  return options[static_cast<std::size_t>(index)];
}

// Only the shown text differs; part numbers are composed from optionText, so option 5 still gives
// the code 0220.
std::string staticOptionText(SwitchColumn column, int option) {
  if (column == SwitchColumn::Amperes && option == 5) return "0225 -  225 AMPS";
  return optionText(column, option);
}

const std::string& withstandCurrent(int amperesOption) {
  return kWithstand[static_cast<std::size_t>(std::clamp(amperesOption, 1, 16) - 1)];
}

}  // namespace planka::transfer
