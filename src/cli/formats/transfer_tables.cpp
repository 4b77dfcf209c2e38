/*
 * Turns the transfer switch tables into lists of accessories, part number columns and refused
 * pairs, and joins these into the help text. Codes are not kept here a second time: each is placed
 * into a new part number by the same call that serves the pair check, then cut out again. Texts
 * stay in code page 437 until transferTablesHelp writes them as UTF-8.
 */
#include "cli/formats/transfer_tables.h"

#include "common/text/cp437.h"
#include "transfer/documents/accessory_table.h"
#include "transfer/documents/part_number.h"
#include "transfer/documents/switch_options.h"

namespace planka::cli {
namespace {

using transfer::SwitchColumn;

// The order here is the order in which partNumberColumns lists the columns.
constexpr SwitchColumn kColumns[] = {SwitchColumn::Voltage, SwitchColumn::Poles,
                                     SwitchColumn::Wires, SwitchColumn::Enclosure,
                                     SwitchColumn::Amperes};

// "0220 -  225 AMPS" -> "225 AMPS": the text after the code and its dash, blanks made single.
std::string textAfterCode(const std::string& option) {
  // In "0220 -  225 AMPS" the separator is found at 4, so reading starts at 7, on the second
  // blank. An option without the separator is read from its start.
  const std::size_t dash = option.find(" - ");
  std::string text;
  for (char c : option.substr(dash == std::string::npos ? 0 : dash + 3)) {
    // Drops a blank at the start or after another blank; one at the very end can still get through
    // and is removed after the loop.
    if (c == ' ' && (text.empty() || text.back() == ' ')) continue;
    text += c;
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The code of a column's option, as it goes into the part number.
std::string codeOf(SwitchColumn column, int option) {
  // Positions in the layout count from 1 and string indexes from 0. In "T-4VVPWE-AAAA" the column
  // VV has position 4 and length 2, so the code is cut from index 3.
  std::string partNumber(transfer::kNewSwitchPartNumber);
  transfer::placeColumnCode(partNumber, column, option);
  const transfer::ColumnLayout& layout = transfer::columnLayout(column);
  return partNumber.substr(static_cast<std::size_t>(layout.partNumberPosition - 1),
                           static_cast<std::size_t>(layout.codeLength));
}

}  // namespace

std::vector<AccessoryEntry> optionalAccessories() {
  std::vector<AccessoryEntry> entries;
  // The count also serves as the number of the last accessory, hence the inclusive end.
  for (int n = transfer::kFirstOptionalAccessory; n <= transfer::kAccessoryCount; ++n) {
    std::string text;
    for (std::string_view line : transfer::accessoryLines(n)) {
      if (!text.empty()) text += ' ';
      text += line;
    }
    entries.push_back({n, text});
  }
  return entries;
}

std::vector<PartNumberColumn> partNumberColumns() {
  std::vector<PartNumberColumn> columns;
  for (SwitchColumn column : kColumns) {
    const transfer::ColumnLayout& layout = transfer::columnLayout(column);
    // The letters are the heading's first character repeated to the length of the code: VOLTAGE
    // with length 2 gives "VV". The heading must not be empty.
    PartNumberColumn listed{
        std::string(layout.heading),
        std::string(static_cast<std::size_t>(layout.codeLength), layout.heading.front()),
        {}};
    for (int option = 1; option <= transfer::optionCount(column); ++option) {
      std::string text = textAfterCode(transfer::optionText(column, option));
      // The text of this option goes on in lines held in a table of their own; without them the
      // listed text would break off.
      if (column == SwitchColumn::Poles && option == transfer::kOverlappingNeutralOption) {
        for (const transfer::ExtraLine& line : transfer::kOverlappingNeutralLines) {
          text += " " + std::string(line.text);
        }
      }
      listed.codes.push_back({codeOf(column, option), text});
    }
    columns.push_back(std::move(listed));
  }
  return columns;
}

std::string partNumberPattern() {
  std::string pattern(transfer::kNewSwitchPartNumber);
  for (SwitchColumn column : kColumns) {
    const transfer::ColumnLayout& layout = transfer::columnLayout(column);
    // Replaces as many characters as it inserts, so the positions of the other columns stay true.
    pattern.replace(static_cast<std::size_t>(layout.partNumberPosition - 1),
                    static_cast<std::size_t>(layout.codeLength),
                    static_cast<std::size_t>(layout.codeLength), layout.heading.front());
  }
  return pattern;
}

// Tries each pole option with each wire option in a new part number and keeps the pairs the check
// refuses, as codes and not as option numbers.
std::vector<std::pair<std::string, std::string>> refusedPoleWireCodes() {
  std::vector<std::pair<std::string, std::string>> refused;
  for (int poles = 1; poles <= transfer::optionCount(SwitchColumn::Poles); ++poles) {
    for (int wires = 1; wires <= transfer::optionCount(SwitchColumn::Wires); ++wires) {
      std::string partNumber(transfer::kNewSwitchPartNumber);
      transfer::placeColumnCode(partNumber, SwitchColumn::Poles, poles);
      transfer::placeColumnCode(partNumber, SwitchColumn::Wires, wires);
      if (transfer::hasInvalidPoleWirePair(partNumber)) {
        refused.emplace_back(codeOf(SwitchColumn::Poles, poles),
                             codeOf(SwitchColumn::Wires, wires));
      }
    }
  }
  return refused;
}

std::string transferTablesHelp() {
  std::string out = "Optional accessories (--accessory N):\n";
  for (const AccessoryEntry& entry : optionalAccessories()) {
    out += "  " + std::to_string(entry.number) + "  " + entry.text + "\n";
  }
  out += "\nPart numbers (--switch PART), " + partNumberPattern() + ":\n";
  for (const PartNumberColumn& column : partNumberColumns()) {
    // Pads the letters to six places so that the headings line up: "VV" gets four blanks, "AAAA"
    // two. More than six letters would make the unsigned subtraction wrap round.
    std::string line =
        "  " + column.letters + std::string(6 - column.letters.size(), ' ') + column.heading + ":";
    const char* separator = " ";
    for (const PartNumberCode& code : column.codes) {
      line += separator + code.code + " " + utf8FromCp437(code.text);
      separator = ", ";
    }
    out += line + "\n";
  }
  std::string pairs;
  for (const auto& [poles, wires] : refusedPoleWireCodes()) {
    pairs += (pairs.empty() ? "" : ", ") + poles + " with " + wires;
  }
  // The last line has no line end, unlike the lines before it.
  out += "  Poles and wires that cannot be built together: " + pairs + ".";
  return out;
}

}  // namespace planka::cli
