// planka spec JOB.GSC --option N [--cooling 1-3] [--governor 1-2] [--day-tank 1-16]: the
// six-page generator set specification, the bytes PLANKA03 writes for the same job, option and
// answers to the specification request.

#include <memory>
#include <string>
#include <vector>

#include "cli/jobs/data_location.h"
#include "cli/output/document_output.h"
#include "cli/output/genset_specification_bytes.h"
#include "cli/arguments/number_arguments.h"
#include "cli/jobs/sized_job.h"
#include "cli/verbs/verbs.h"

namespace planka::cli {

namespace {

// The parser writes straight into these fields, the three answers included, after defineSpec has
// returned.
struct SpecOptions {
  std::string job;
  int option = 0;
  SpecificationAnswers answers;
  std::string data;
  DocumentOutput output;
};

void runSpec(const SpecOptions& options) {
  // The directory is resolved once and kept, because both the loading of the models and the list
  // of inputs below must refer to the same place.
  const std::string data = modelDataDirectory(options.data);
  const sizing::ModelData models = loadModelDataFrom(data);
  const SizedJob sized = readAndSizeJob(options.job, models);
  std::vector<std::string> inputs = modelDataFiles(data);
  inputs.push_back(options.job);
  // The option number and the answers go on unchanged, to the call that has the sized job at hand
  // and so can relate them to the chosen set.
  writeDocument(options.output,
                gensetSpecificationBytes(sized, options.option, models, options.answers), inputs);
}

void defineSpec(VerbArguments& verb) {
  // The lambda at the end holds a share of this object, which keeps the fields bound below valid
  // until the verb has run.
  auto options = std::make_shared<SpecOptions>();
  verb.option("job", options->job,
              "The job: a saved configuration (.GSC) or a job file (.toml, .json)")
      .required()
      .typeName("JOB");
  addOptionNumber(verb, options->option);
  // None of the three answers is marked required, unlike the job: which of them a job needs is
  // known only once it has been sized.
  verb.option("--cooling", options->answers.cooling,
              "Cooling system: 1 unit mounted radiator, 2 remote radiator, 3 heat exchanger")
      .typeName("1-3");
  verb.option("--governor", options->answers.governor,
              "Governor: 1 isochronous, 2 standard (5% frequency regulation)")
      .typeName("1-2");
  // The unit matters: by the help text "10gal" is the second choice, while a plain 10 is the
  // tenth, 275gal.
  verb.option("--day-tank", options->answers.dayTank,
              "Day tank capacity in gallons as the document lists it (8gal, 10gal, 20gal, "
              "25gal, 50gal, 75gal, 100gal, 150gal, 200gal, 275gal, 350gal, 400gal, 450gal, "
              "500gal, 550gal, 600gal), or its choice number 1 to 16 in that order")
      .typeName("GALLONSgal|1-16");
  addDataOption(verb, options->data);
  addDocumentOutputOptions(verb, options->output);
  verb.run([options] { runSpec(*options); });
}

}  // namespace

const VerbDefinition SpecVerb{
    "spec",
    "Write the generator set specification of option N of a saved job (the bytes of a .GSP "
    "file). The answers are given exactly when the specification request asks them: "
    "--cooling for a liquid-cooled set, --governor always, --day-tank for a diesel job",
    defineSpec};

}  // namespace planka::cli
