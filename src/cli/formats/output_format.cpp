/*
 * Binds a verb's "--format" option to the caller's variable, which the callback holds by
 * reference, so it must live as long as the verb may run that callback.
 */
#include "cli/formats/output_format.h"

namespace planka::cli {

void addFormatOption(VerbArguments& verb, OutputFormat& format) {
  verb.option(
          "--format",
          [&format](const std::string& name) {
            format = name == "json"  ? OutputFormat::Json
                     : name == "csv" ? OutputFormat::Csv
                                     : OutputFormat::Text;
          },
          "Output format: text (default), json or csv")
      .typeName("FORMAT")
      .oneOf({"text", "json", "csv"});
}

}  // namespace planka::cli
