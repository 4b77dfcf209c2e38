/*
 * Turns part numbers and accessory numbers from the command line into the records and choices the
 * transfer switch document is built from. Each argument is first split into item and quantity,
 * then checked by the rules of its kind, and the first bad one ends the work with a usage error.
 * The document is built only after all arguments have passed.
 */
#include "cli/output/transfer_specification_bytes.h"

#include <optional>

#include "cli/arguments/command_error.h"
#include "cli/arguments/number_arguments.h"
#include "transfer/documents/part_number.h"
#include "transfer/documents/transfer_document.h"
#include "transfer/documents/transfer_switch_state.h"

namespace planka::cli {

namespace {

// The switches the definition screen can commit: every page but the last.
constexpr int kMostSwitches = transfer::kSwitchPages - 1;
// The quantity fields of both screens take 1 to 9.
constexpr int kLowestQuantity = 1;
constexpr int kHighestQuantity = 9;

struct CountedItem {
  std::string item;
  int quantity = 1;
};

// "ITEM" or "ITEM:QTY".
CountedItem countedItem(const std::string& argument, const char* option) {
  // Splits at the last colon, so "12:3" gives item "12" and quantity 3, while "12" alone gives
  // quantity 1. With "12:0" or "12:10" the quantity is out of range and refused.
  const auto colon = argument.rfind(':');
  if (colon == std::string::npos) return {argument, 1};
  const std::optional<int> quantity = wholeNumberOf(std::string_view(argument).substr(colon + 1));
  if (!quantity || *quantity < kLowestQuantity || *quantity > kHighestQuantity) {
    throw usageError(std::string(option) + " " + argument + ": the quantity is 1 to 9");
  }
  return {argument.substr(0, colon), *quantity};
}

transfer::SwitchRecord switchRecordOf(const std::string& argument) {
  const CountedItem counted = countedItem(argument, "--switch");
  std::string refusal;
  const std::optional<transfer::SwitchOptions> options =
      transfer::optionsOfPartNumber(counted.item, &refusal);
  if (!options) {
    throw usageError("--switch " + argument + ": not a transfer switch part number (" + refusal +
                     ")");
  }
  // A part number can be readable and still pair poles and wires wrongly, so this is a separate
  // test after the options are known.
  if (transfer::hasInvalidPoleWirePair(counted.item)) {
    throw usageError("--switch " + argument + ": invalid pole/wire combination");
  }
  return {transfer::wholeNumberText(counted.quantity), counted.item, *options};
}

void includeAccessory(transfer::AccessoryChoices& choices, const std::string& argument) {
  const CountedItem counted = countedItem(argument, "--accessory");
  const std::optional<int> number = wholeNumberOf(counted.item);
  if (!number || *number < 1 || *number > transfer::kAccessoryCount) {
    throw usageError("--accessory " + argument + ": accessories are numbered 10 to 23");
  }
  // Comes after the range test, so 0 is refused as no accessory at all and 9 as a standard one.
  if (*number <= transfer::kLastStandardAccessory) {
    throw usageError("--accessory " + argument +
                     ": accessories 1 to 9 are standard and always included");
  }
  // The accessory number is the index itself, with no 1 subtracted: "12:3" marks choices[12] and
  // stores the text of 3.
  transfer::AccessoryChoice& choice = choices[static_cast<std::size_t>(*number)];
  // "12" and "12:3" name the same entry; the second is refused rather than replacing the first
  // quantity.
  if (choice.included) throw usageError("--accessory " + argument + ": given twice");
  choice.included = true;
  choice.quantityText = transfer::wholeNumberText(counted.quantity);
}

}  // namespace

std::string transferSpecificationBytes(const std::vector<std::string>& switches,
                                       const std::vector<std::string>& accessories) {
  // Counts arguments, not quantities: one part with ":9" is still one switch. The same part given
  // twice makes two records.
  if (switches.size() > static_cast<std::size_t>(kMostSwitches)) {
    throw usageError("--switch: at most " + std::to_string(kMostSwitches) + " switches");
  }
  std::vector<transfer::SwitchRecord> records;
  for (const std::string& argument : switches) records.push_back(switchRecordOf(argument));
  transfer::AccessoryChoices choices = transfer::initialAccessoryChoices();
  for (const std::string& argument : accessories) includeAccessory(choices, argument);
  // Needs the finished records, because the standard accessories' quantities are set from the
  // switches.
  transfer::setStandardAccessoryQuantities(choices, records);
  return transfer::buildTransferSwitchDocument(records, choices);
}

}  // namespace planka::cli
