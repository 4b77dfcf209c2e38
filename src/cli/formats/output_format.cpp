#include "cli/formats/output_format.h"

#include <CLI/CLI.hpp>

namespace planka::cli {

void addFormatOption(CLI::App& verb, OutputFormat& format) {
  verb.add_option_function<std::string>(
          "--format",
          [&format](const std::string& name) {
            format = name == "json"  ? OutputFormat::Json
                     : name == "csv" ? OutputFormat::Csv
                                     : OutputFormat::Text;
          },
          "Output format: text (default), json or csv")
      ->type_name("FORMAT")
      ->check(CLI::IsMember({"text", "json", "csv"}));
}

}  // namespace planka::cli
