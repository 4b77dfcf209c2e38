#pragma once
// The engine's figures and the programs' texts for output read outside the programs: each
// single-precision figure in the shortest decimal form that reads back as the same float (so
// 0.1f is written 0.1, not the digits of its binary value), and CSV lines.

#include <string>
#include <string_view>
#include <vector>

namespace planka::cli {

// The shortest decimal text of the float ("12.5", "0", "-3", "1e+20").
std::string shortestText(float value);
// The double of that text: a JSON library writes it with the same digits.
double jsonNumber(float value);

// One CSV line of the fields, CR LF ended; a field with a comma, quote or line end is quoted.
std::string csvLine(const std::vector<std::string>& fields);

}  // namespace planka::cli
