// planka size JOB...: each job (a saved configuration, or a job file in TOML or JSON) read as the
// file utility's retrieve reads it and sized as [F10] sizes it, printed as a table, one JSON
// document or CSV, each job written as soon as it is sized. A job that cannot be read is an
// error naming it, and the other jobs go on; a job with no adequate set is a result.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cli/arguments/command_error.h"
#include "cli/arguments/error_line.h"
#include "cli/jobs/data_location.h"
#include "cli/output/document_output.h"
#include "cli/formats/output_format.h"
#include "cli/jobs/sized_job.h"
#include "cli/formats/sizing_csv.h"
#include "cli/formats/sizing_json.h"
#include "cli/formats/sizing_text.h"
#include "cli/verbs/verbs.h"

namespace planka::cli {

namespace {

struct SizeOptions {
  std::vector<std::string> jobs;
  std::string data;
  OutputFormat format = OutputFormat::Text;
  CsvTable table = CsvTable::Options;
};

// Output is written as each job is sized, in pieces of about this size, so that a batch of any
// length holds one job's output at a time and a reader at the other end of a pipe sees results
// while the batch goes on.
constexpr std::size_t kOutputPiece = 32 * 1024;

void runSize(const SizeOptions& options) {
  const sizing::ModelData models = loadModelDataFrom(modelDataDirectory(options.data));
  std::string out;
  SizingJsonDocument json(out);
  bool anySized = false;
  // The worst status of the jobs that could not be sized: 2 when one is a job file with a
  // fault to mend, else 1.
  int failedStatus = exit_status::Ok;
  for (const std::string& path : options.jobs) {
    try {
      const SizedJob sized = readAndSizeJob(path, models);
      switch (options.format) {
        case OutputFormat::Json:
          json.add(sized, models);
          break;
        case OutputFormat::Csv:
          // The header comes with the first job: when no job can be read there is no result,
          // not even a header.
          if (!anySized) out += sizingCsvHeader(options.table);
          appendSizedJobCsvRows(out, sized, models, options.table);
          break;
        case OutputFormat::Text:
          if (anySized) out += '\n';
          out += sizedJobText(sized, models);
          break;
      }
      anySized = true;
    } catch (const CommandError& error) {
      // Said at once, and the batch goes on; the call still ends with the error's status.
      writeErrorLine(error.what());
      failedStatus = std::max(failedStatus, error.exitStatus);
    }
    if (out.size() >= kOutputPiece) {
      writeStandardOutput(out);
      out.clear();
    }
  }
  json.finish();
  if (!out.empty()) writeStandardOutput(out);
  if (failedStatus != exit_status::Ok) {
    CommandError failed(failedStatus, std::string());
    failed.withUsageLine = false;
    throw failed;
  }
}

void defineSize(VerbArguments& verb) {
  auto options = std::make_shared<SizeOptions>();
  verb.option("jobs", options->jobs,
              "Jobs: saved configurations (.GSC) or job files (.toml, .json)")
      .required()
      .typeName("JOB");
  addDataOption(verb, options->data);
  addFormatOption(verb, options->format);
  verb.option(
          "--table",
          [options](const std::string& name) {
            options->table = name == "loads"   ? CsvTable::Loads
                             : name == "steps" ? CsvTable::Steps
                                               : CsvTable::Options;
          },
          "The table of --format csv: one row per option (options, the default), per load line "
          "(loads) or per starting step (steps)")
      .typeName("TABLE")
      .oneOf({"options", "loads", "steps"});
  verb.run([options] { runSize(*options); });
}

}  // namespace

const VerbDefinition SizeVerb{
    "size",
    "Size saved jobs: each job's configuration, its loads as the sizing leaves them, the totals "
    "and every option with the option viewer's figures",
    defineSize};

}  // namespace planka::cli
