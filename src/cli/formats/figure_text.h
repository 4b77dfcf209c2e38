#pragma once
// The engine's figures and the programs' texts for output read outside the programs: each
// single-precision figure in the shortest decimal form that reads back as the same float (so
// 0.1f is written 0.1, not the digits of its binary value), and CSV lines. The append forms
// write straight into an output buffer, so a batch formats its figures without a string each.

#include <string>
#include <string_view>
#include <vector>

namespace planka::cli {

// The shortest decimal text of the float ("12.5", "0", "-3", "1e+20"); "0" for one that is not
// finite (the engine's figures are finite; never a bad CSV field).
std::string shortestText(float value);
void appendShortest(std::string& out, float value);
// The double of that text: a JSON library writes it with the same digits.
double jsonNumber(float value);
// The float as a JSON number, the bytes the JSON library writes for jsonNumber(value): "12.5",
// "3.0", "0.001", "1e-05", "1.5e+20", "-0.0"; "0.0" when not finite.
void appendJsonNumber(std::string& out, float value);
// A double as the JSON library writes it ("10.0", "12.5"); null when it is not finite.
void appendJsonDouble(std::string& out, double value);
// A whole number in decimal digits.
void appendInteger(std::string& out, long long value);

// One CSV line of the fields, CR LF ended; a field with a comma, quote or line end is quoted.
std::string csvLine(const std::vector<std::string>& fields);
// One field of a CSV line, quoted as csvLine quotes it.
void appendCsvField(std::string& out, std::string_view field);

}  // namespace planka::cli
