#pragma once
// The five option columns of a transfer switch (VOLTAGE, POLES, WIRES, ENCLOSURE, AMPERES):
// their option texts, where each column sits on the definition screen, and which characters of
// an option make up its part of the part number. Options are numbered from 1.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace planka::transfer {

enum class SwitchColumn { Voltage = 0, Poles = 1, Wires = 2, Enclosure = 3, Amperes = 4 };
inline constexpr int kColumnCount = 5;

// The phase sign of code page 437, carried by every POLES option text.
inline constexpr char kPhaseSign = static_cast<char>(237);

struct ColumnLayout {
  std::string_view heading;
  int headingColumn;       // on row 4
  int optionColumn;        // options sit at row (option number + 5)
  int partNumberPosition;  // first position (1-based) of the column's code in the part number
  int codeLength;          // the first characters of the option text that form the code
};

const ColumnLayout& columnLayout(SwitchColumn column);

// Number of options of a column.
int optionCount(SwitchColumn column);

// The option text as stored in the table (AMPERES option 5 reads "0220 -  225 AMPS").
const std::string& optionText(SwitchColumn column, int option);

// The text the freshly drawn page shows: the table text, except AMPERES option 5, which the
// static drawing writes as "0225 -  225 AMPS".
std::string staticOptionText(SwitchColumn column, int option);

// The withstand current of an AMPERES option ("10,000" to "85,000").
const std::string& withstandCurrent(int amperesOption);

inline constexpr int kOverlappingNeutralOption = 4;  // POLES option 4 carries two extra lines
struct ExtraLine {
  int row;
  int column;
  std::string_view text;
};
inline constexpr std::array<ExtraLine, 2> kOverlappingNeutralLines{
    {{10, 19, "w/overlap"}, {11, 21, "neutral"}}};

inline constexpr int optionRow(int option) { return option + 5; }

}  // namespace planka::transfer
