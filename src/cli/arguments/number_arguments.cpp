/*
 * Reads whole numbers strictly and builds range checks on that reading, which the option number's
 * definition then uses.
 */
#include "cli/arguments/number_arguments.h"

#include <charconv>
#include <string>

#include "sizing/engine/sizing_option.h"

namespace planka::cli {

std::optional<int> wholeNumberOf(std::string_view text) {
  // from_chars reads decimal digits after an optional minus, and nothing else: no plus, no
  // blanks, no "0x".
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that does not fit, so "12x" gives 12 without an error;
  // the end pointer is what refuses it. A number beyond int sets the error instead.
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

ArgumentCheck wholeNumberFrom(int lowest, int highest) {
  // The bounds are captured by value because the check is called after this function has returned.
  // An empty returned text means the argument is taken.
  return ArgumentCheck{
      [lowest, highest](std::string& text) -> std::string {
        const std::optional<int> value = wholeNumberOf(text);
        if (!value) return text + " is not a whole number";
        if (*value < lowest || *value > highest) {
          return text + " is not from " + std::to_string(lowest) + " to " + std::to_string(highest);
        }
        return {};
      },
      std::to_string(lowest) + "-" + std::to_string(highest)};
}

void addOptionNumber(VerbArguments& verb, int& option) {
  verb.option("--option", option, "The option number, as the option viewer lists it")
      .required()
      .typeName("N")
      .check(wholeNumberFrom(1, sizing::MaxOptions));
}

}  // namespace planka::cli
