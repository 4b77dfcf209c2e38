#pragma once
// The "--paper" choice of the verbs that write a PDF: letter (the default) or a4, in any case,
// the names the PDF library knows its paper sizes by.

#include <string>

#include "cli/arguments/verb_arguments.h"

namespace planka::cli {

// Adds "--paper letter|a4" to a verb, bound to `paper` (lower case once given), with its help
// text; the option is returned for the verb's own conditions on it.
Argument addPaperOption(VerbArguments& verb, std::string& paper, const std::string& help);

}  // namespace planka::cli
