#pragma once
// The transfer switch tables a user of "planka tsp" chooses from, listed for its help and its
// manual page: the optional accessories 10 to 23 with their texts, and the part number's columns
// with their codes, taken from the very tables the definition and accessory screens use
// (src/transfer/documents), so that the lists cannot drift from what the verb accepts.

#include <string>
#include <vector>

namespace planka::cli {

struct AccessoryEntry {
  int number;
  std::string text;  // its lines joined by a blank, in ASCII
};

// The optional accessories, 10 to 23, in order.
std::vector<AccessoryEntry> optionalAccessories();

struct PartNumberCode {
  std::string code;  // the characters it puts into the part number, e.g. "66" or "0400"
  std::string text;  // what it stands for, in code page 437 (the POLES texts carry the phase sign)
};

struct PartNumberColumn {
  std::string heading;  // "VOLTAGE", as on the definition screen
  std::string letters;  // its place in partNumberPattern(), e.g. "VV"
  std::vector<PartNumberCode> codes;
};

// The five columns in the order of the part number.
std::vector<PartNumberColumn> partNumberColumns();

// The part number with each column's place shown by its letters: "T-4VVPWE-AAAA".
std::string partNumberPattern();

// The POLES and WIRES codes that cannot be built together, e.g. {"2", "4"}.
std::vector<std::pair<std::string, std::string>> refusedPoleWireCodes();

// The tables as the end of "planka tsp --help" shows them (UTF-8).
std::string transferTablesHelp();

}  // namespace planka::cli
