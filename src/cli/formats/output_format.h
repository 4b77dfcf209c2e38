#pragma once
// The "--format" choice of the verbs that print figures: a readable table for a person, one
// JSON document for another program, or CSV with a header row for a spreadsheet.

#include <string>

namespace CLI {
class App;
}

namespace planka::cli {

enum class OutputFormat { Text, Json, Csv };

// Adds "--format text|json|csv" (default text) to a verb, bound to `format`.
void addFormatOption(CLI::App& verb, OutputFormat& format);

}  // namespace planka::cli
