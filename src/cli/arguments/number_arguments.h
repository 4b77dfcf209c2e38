#pragma once
// Checks of the numbers given on the command line, with messages that say what is wanted
// ("--option: x is not a whole number") rather than how the parse failed.

#include <CLI/CLI.hpp>
#include <optional>
#include <string_view>

namespace planka::cli {

// The whole number the text is, every character of it a digit (a leading minus aside); nothing
// for anything else, an empty text or one out of the range of int included.
std::optional<int> wholeNumberOf(std::string_view text);

// A whole number from `lowest` to `highest`.
CLI::Validator wholeNumberFrom(int lowest, int highest);
// Any decimal number (its range is checked where the question is known).
CLI::Validator decimalNumber();

// Adds "--option N" (required), the option number of a sizing, 1 to the most options a sizing
// can find; whether the job has that many is checked against its sizing.
void addOptionNumber(CLI::App& verb, int& option);

}  // namespace planka::cli
