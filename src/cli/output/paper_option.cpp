/*
 * Restricts --paper to letter or a4, matched in any case, and returns the option for further
 * conditions.
 */
#include "cli/output/paper_option.h"

namespace planka::cli {

Argument addPaperOption(VerbArguments& verb, std::string& paper, const std::string& help) {
  Argument option = verb.option("--paper", paper, help);
  option.typeName("letter|a4").oneOf({"letter", "a4"}, true);
  return option;
}

}  // namespace planka::cli
