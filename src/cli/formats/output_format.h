#pragma once
// The "--format" choice of the verbs that print figures: a readable table for a person, one
// JSON document for another program, or CSV with a header row for a spreadsheet.

#include <string>

#include "cli/arguments/verb_arguments.h"

namespace planka::cli {

enum class OutputFormat { Text, Json, Csv };

// Adds "--format text|json|csv" (default text) to a verb, bound to `format`.
void addFormatOption(VerbArguments& verb, OutputFormat& format);

}  // namespace planka::cli
