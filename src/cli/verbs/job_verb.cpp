// planka job FILE [-o OUT] [--format gsc|toml|json] [--drop-extensions]: a job converted from
// any of its forms to another. A saved configuration (.GSC) becomes a TOML or JSON job without
// loss (written back as a .GSC it gives the same bytes); a TOML or JSON job becomes a .GSC when
// the .GSC can hold it: at most 18 lines and no extension, or with --drop-extensions every
// extension left out and named on standard error. Every conversion is read back before it is
// written, and one that would not give the same job is refused.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments/command_error.h"
#include "cli/arguments/error_line.h"
#include "cli/jobs/job_reader.h"
#include "cli/output/document_output.h"
#include "cli/verbs/verbs.h"
#include "sizing/job/job_file.h"
#include "sizing/job/job_file_error.h"
#include "sizing/job/job_file_writers.h"
#include "sizing/job/saved_job_conversion.h"

namespace planka::cli {

namespace {

struct JobOptions {
  std::string job;
  std::string format;  // "", "gsc", "toml", "json"
  bool dropExtensions = false;
  DocumentOutput output;
};

std::optional<sizing::JobFileFormat> formatNamed(const std::string& name) {
  if (name == "gsc") return sizing::JobFileFormat::Configuration;
  if (name == "toml") return sizing::JobFileFormat::Toml;
  if (name == "json") return sizing::JobFileFormat::Json;
  return std::nullopt;
}

// The form to write: --format, else the extension of OUT, else TOML on standard output.
sizing::JobFileFormat targetFormat(const JobOptions& options) {
  const bool toFile = !options.output.toStandardOutput();
  // The form OUT's extension names, or none (held apart: GCC takes an optional enum here for
  // one that may be read unset).
  bool named = false;
  sizing::JobFileFormat namedFormat = sizing::JobFileFormat::Toml;
  if (toFile) {
    if (const auto format = sizing::jobFileFormatOfName(options.output.file)) {
      named = true;
      namedFormat = *format;
    }
  }
  if (!options.format.empty()) {
    const sizing::JobFileFormat given = formatNamed(options.format).value_or(namedFormat);
    if (named && namedFormat != given) {
      throw usageError("--format " + options.format + ": " + options.output.file + " names a " +
                       std::string(sizing::jobFileFormatName(namedFormat)) + " file");
    }
    return given;
  }
  if (!toFile) return sizing::JobFileFormat::Toml;
  if (!named) {
    throw usageError("-o " + options.output.file +
                     ": the extension names no job form (.GSC, .toml, .json); give --format");
  }
  return namedFormat;
}

// The job as the one form would hold it, compared through its TOML text and, for a job a .GSC
// can hold, its .GSC bytes: two jobs that give the same of both are the same job.
bool sameJob(const sizing::Job& a, const sizing::Job& b) {
  if (sizing::tomlOfJob(a) != sizing::tomlOfJob(b)) return false;
  return sizing::jobFileBytes(a, sizing::JobFileFormat::Configuration) ==
         sizing::jobFileBytes(b, sizing::JobFileFormat::Configuration);
}

void runJob(const JobOptions& options) {
  const sizing::JobFileFormat format = targetFormat(options);
  const JobFromFile read = readJobFile(options.job);
  sizing::Job job = read.job;
  std::vector<std::string> dropped;
  if (format == sizing::JobFileFormat::Configuration) {
    if (job.loads.size() > static_cast<std::size_t>(sizing::MaxLoadLines)) {
      throw inputError(options.job, std::to_string(job.loads.size()) +
                                        " load lines: a .GSC holds at most 18 (write TOML or "
                                        "JSON instead)");
    }
    dropped = sizing::extensionItems(job);
    if (!dropped.empty() && !options.dropExtensions) {
      throw inputError(options.job, dropped.front() +
                                        ": a .GSC cannot hold it (--drop-extensions leaves out "
                                        "every extension)");
    }
    job = sizing::jobOfSavedJob(sizing::savedJobOf(job));
  }
  const std::string bytes = sizing::jobFileBytes(job, format);

  // Read back as any reader of it will, the conversion must give the same job.
  try {
    const sizing::JobFileContent back = sizing::readJobFileContent(
        bytes, format == sizing::JobFileFormat::Configuration ? "job.GSC" : "job.toml");
    if (!sameJob(back.job, job)) {
      throw inputError(options.job, "cannot be written as " +
                                        std::string(sizing::jobFileFormatName(format)) +
                                        " without a change to the job");
    }
  } catch (const sizing::JobFileError& error) {
    throw inputError(options.job, "cannot be written as " +
                                      std::string(sizing::jobFileFormatName(format)) + ": " +
                                      error.what());
  }
  writeDocument(options.output, bytes, {options.job});
  for (const std::string& item : dropped) writeErrorLine(options.job + ": dropped " + item);
}

void defineJob(VerbArguments& verb) {
  auto options = std::make_shared<JobOptions>();
  verb.option("job", options->job, "The job (.GSC, .toml or .json)").required().typeName("JOB");
  verb.option("--format", options->format, "The form to write: gsc, toml or json")
      .typeName("gsc|toml|json")
      .oneOf({"gsc", "toml", "json"});
  verb.flag("--drop-extensions", options->dropExtensions,
            "Writing a .GSC, leave out what it cannot hold (starting methods, UPS and drive "
            "figures, tank, class, frequency), naming each on standard error");
  addDocumentOutputOptions(verb, options->output);
  verb.run([options] { runJob(*options); });
}

}  // namespace

const VerbDefinition JobVerb{
    "job",
    "Convert a job between its forms: a saved configuration (.GSC), a TOML job and a JSON job. "
    "The form is --format, else OUT's extension, else TOML on standard output. A .GSC becomes "
    "TOML or JSON without loss; a TOML or JSON job becomes a .GSC when it has at most 18 lines "
    "and no extension (or with --drop-extensions, each one named on standard error)",
    defineJob};

}  // namespace planka::cli
