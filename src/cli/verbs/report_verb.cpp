// planka report JOB.GSC --option N: the option report of one option, the bytes the option
// viewer's [ALT]+[P] writes to a .OPT file for the same job after [F10].

#include <memory>
#include <string>
#include <vector>

#include "cli/jobs/data_location.h"
#include "cli/output/document_output.h"
#include "cli/arguments/number_arguments.h"
#include "cli/output/option_report_bytes.h"
#include "cli/output/report_pdf.h"
#include "cli/jobs/sized_job.h"
#include "cli/verbs/verbs.h"

namespace planka::cli {

namespace {

// Filled in while the command line is parsed, through the references that defineReport binds, and
// read when the verb runs.
struct ReportOptions {
  std::string job;
  int option = 0;
  std::string data;
  DocumentOutput output;
  ReportPdfOptions pdf;
};

// The model data is loaded once, and the same models serve the sizing, the report and its PDF
// form, so that all of them rest on the same tables.
void runReport(const ReportOptions& options) {
  const std::string data = modelDataDirectory(options.data);
  const sizing::ModelData models = loadModelDataFrom(data);
  const SizedJob sized = readAndSizeJob(options.job, models);
  // The model data files and the job together make the list of inputs that writeDocument receives
  // beside the output options.
  std::vector<std::string> inputs = modelDataFiles(data);
  inputs.push_back(options.job);
  // The report bytes are made first and then pass through reportDocument with the PDF options. An
  // exception in either step leaves writeDocument uncalled.
  writeDocument(options.output,
                reportDocument(options.pdf, options.output,
                               optionReportBytes(sized, options.option, models), sized,
                               options.option, models),
                inputs);
}

void defineReport(VerbArguments& verb) {
  // Shared because the options must outlive this function: the parser fills these fields later,
  // and the lambda given to verb.run keeps them alive until then.
  auto options = std::make_shared<ReportOptions>();
  verb.option("job", options->job,
              "The job: a saved configuration (.GSC) or a job file (.toml, .json)")
      .required()
      .typeName("JOB");
  addOptionNumber(verb, options->option);
  addDataOption(verb, options->data);
  addDocumentOutputOptions(verb, options->output);
  addReportPdfOptions(verb, options->pdf);
  verb.run([options] { runReport(*options); });
}

}  // namespace

const VerbDefinition ReportVerb{
    "report", "Write the option report of option N of a saved job (the bytes of a .OPT file)",
    defineReport};

}  // namespace planka::cli
