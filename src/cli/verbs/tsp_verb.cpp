// planka tsp --switch PART[:QTY]... [--accessory N[:QTY]...]: the transfer switch
// specification, the bytes PLANKA01 writes for the same switches and accessories.

#include <memory>
#include <string>
#include <vector>

#include "cli/output/document_output.h"
#include "cli/formats/transfer_tables.h"
#include "cli/output/transfer_specification_bytes.h"
#include "cli/verbs/verbs.h"

namespace planka::cli {

namespace {

// Both lists hold the arguments as typed, with any ":QTY" still attached; nothing in this verb
// splits them.
struct TspOptions {
  std::vector<std::string> switches;
  std::vector<std::string> accessories;
  DocumentOutput output;
};

void defineTsp(VerbArguments& verb) {
  auto options = std::make_shared<TspOptions>();
  // At least one switch is required, while accessories may be left out. Each --switch takes a
  // single value, so a second switch needs the option again.
  verb.option("--switch", options->switches,
              "A switch by part number, e.g. T-464342-0400:2 for two (quantity 1 to 9, "
              "default 1); up to 14, in the order of the document")
      .required()
      .typeName("PART[:QTY]")
      .oneValueEach();
  verb.option("--accessory", options->accessories,
              "An optional accessory by its number in the selection list (10 to 23), with "
              "its quantity (1 to 9, default 1); the standard accessories 1 to 9 are always "
              "included, one for each switch")
      .typeName("N[:QTY]")
      .oneValueEach();
  addDocumentOutputOptions(verb, options->output);
  // Given as a function, so that the help text of the tables need not be built while the verb is
  // being defined.
  verb.footer([] { return "\n" + transferTablesHelp(); });
  // No list of inputs is passed to writeDocument, because the document is made from the arguments
  // and not from a job file.
  verb.run([options] {
    writeDocument(options->output,
                  transferSpecificationBytes(options->switches, options->accessories));
  });
}

}  // namespace

const VerbDefinition TspVerb{
    "tsp", "Write a transfer switch specification (the bytes of a .TSP file)", defineTsp};

}  // namespace planka::cli
