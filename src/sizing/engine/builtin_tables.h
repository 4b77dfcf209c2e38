#pragma once
// The fixed tables of the sizing program: the motor code letters with their locked-rotor kVA per
// horsepower, and the selection texts of the configuration. Indexed from 1 as the choices are;
// an index outside a table gives an empty text.

#include <string_view>

namespace planka::sizing {

struct CodeLetterRow {
  std::string_view upper;
  std::string_view lower;
  std::string_view kvaPerHp;  // held as text, converted where used
};

inline constexpr int CodeLetterCount = 20;
inline constexpr int VoltsPhaseCount = 6;
inline constexpr int VoltageDipCount = 6;

// Rows 1 to 20; the last row, "@", is a load entered directly in kW.
const CodeLetterRow& codeLetterRow(int row);
// The first row (1 to 20) whose upper- or lower-case letter is `letter`; 0 when none is.
int findCodeLetter(std::string_view letter);

// "120/240 VOLTS   1 PHASE" and so on, 1 to 6.
std::string_view voltsPhaseText(int choice);
// Number of wires of a volts/phase choice as text: "3" or "4".
std::string_view wireCount(int choice);
// "DIESEL", "GASOLINE", "LP GAS", "NATURAL GAS", 1 to 4.
std::string_view fuelText(int fuel);
// "10% VOLTAGE DIP" to "35% VOLTAGE DIP", 1 to 6.
std::string_view voltageDipText(int choice);

}  // namespace planka::sizing
