#pragma once
// Checks of the numbers given on the command line, with messages that say what is wanted
// ("--option: x is not a whole number") rather than how the parse failed, naming the value as
// it was typed.
//
// Every whole number of the command line is read one way: decimal digits only, with a minus
// sign before a negative one (which is then out of range, but named as what it is). No plus
// sign, blanks, decimal point, exponent or other base: "0x10", "1e0", "1.0" and "+3" are not
// whole numbers, so that no spelling is read as a value the user did not write (1e308 once
// became 0).

#include <optional>
#include <string_view>

#include "cli/arguments/verb_arguments.h"

namespace planka::cli {

// The whole number the text is, every character of it a digit (a leading minus aside); nothing
// for anything else, an empty text or one out of the range of int included.
std::optional<int> wholeNumberOf(std::string_view text);

// A whole number from `lowest` to `highest`.
ArgumentCheck wholeNumberFrom(int lowest, int highest);

// Adds "--option N" (required), the option number of a sizing, 1 to the most options a sizing
// can find; whether the job has that many is checked against its sizing.
void addOptionNumber(VerbArguments& verb, int& option);

}  // namespace planka::cli
