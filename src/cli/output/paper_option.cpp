#include "cli/output/paper_option.h"

#include <CLI/CLI.hpp>

namespace planka::cli {

CLI::Option* addPaperOption(CLI::App& verb, std::string& paper, const std::string& help) {
  return verb.add_option("--paper", paper, help)
      ->type_name("letter|a4")
      ->transform(CLI::IsMember({"letter", "a4"}, CLI::ignore_case));
}

}  // namespace planka::cli
