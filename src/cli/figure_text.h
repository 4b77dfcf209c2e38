#pragma once
// The engine's single-precision figures as JSON numbers and CSV fields: each in the shortest
// decimal form that reads back as the same float, so that "12.5" stays 12.5 and 0.1f is
// written 0.1 rather than the digits of its binary value.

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
