/*
 * Turns a job into its sizing and answers questions about the result. readAndSizeJob() reads the
 * file and passes the job to sizeJobOf(), which refuses it or sizes it; the remaining functions
 * work from what that left. When requiredEntriesMade is false, sizedLines() falls back to the
 * loads as written and chosenOption() throws.
 */
#include "cli/jobs/sized_job.h"


#include "cli/arguments/command_error.h"
#include "cli/jobs/job_reader.h"
#include "sizing/engine/starting_method.h"

namespace planka::cli {

SizedJob sizeJobOf(const std::string& path, sizing::Job job, const sizing::ModelData& models) {
  if (const std::string refusal = sizing::jobRefusal(job); !refusal.empty()) {
    throw fileError(path, refusal);
  }
  // The job is moved first and then sized from its new place, since the parameter no longer holds
  // it.
  SizedJob sized{path, std::move(job), {}};
  sized.sizing = sizing::sizeExtendedJob(sized.job, models);
  return sized;
}

SizedJob readAndSizeJob(const std::string& path, const sizing::ModelData& models) {
  return sizeJobOf(path, readJobFile(path).job, models);
}

std::string missingEntries(const sizing::SizingConfiguration& configuration) {
  std::string missing;
  const auto add = [&missing](const char* name) {
    if (!missing.empty()) missing += ", ";
    missing += name;
  };
  // An entry below 1 counts as not made: voltsPhase 0, voltageDip 2 and fuel 0 give "volts and
  // phase, fuel".
  if (configuration.voltsPhase < 1) add("volts and phase");
  if (configuration.voltageDip < 1) add("voltage dip");
  if (configuration.fuel < 1) add("fuel");
  return missing;
}

std::vector<sizing::LineFigures> sizedLines(const SizedJob& sized) {
  if (sized.sizing.requiredEntriesMade) return sized.sizing.figures.lines;
  std::vector<sizing::LineFigures> lines;
  for (std::size_t i = 0; i < sized.job.loads.size(); ++i) {
    sizing::LineFigures line;
    line.line = sized.job.loads[i];
    // Cleared in the copy only, so no uncomputed figure is shown and sized.job keeps its values.
    line.line.load.runningKw = 0;
    line.line.load.startingKva = 0;
    line.jobIndex = static_cast<int>(i);
    const sizing::LoadExtension& e = line.line.extension;
    line.method = sizing::startingMethodOf(e);
    line.tapPercent = sizing::tapOf(e);
    line.currentLimit = sizing::currentLimitOf(e);
    line.sizingFactor = sizing::sizingFactorOf(e);
    lines.push_back(std::move(line));
  }
  return lines;
}

int optionsFound(const SizedJob& sized) {
  return sizing::optionsFound(sized.sizing.options);
}

const sizing::SizingOption& chosenOption(const SizedJob& sized, int option) {
  // Tested before the option number, so a missing entry is reported by name and not as an option
  // out of range.
  if (!sized.sizing.requiredEntriesMade) {
    throw fileError(sized.path, "a required entry has not been made (" +
                                    missingEntries(sized.job.configuration) + ")");
  }
  const int count = optionsFound(sized);
  if (option < 1 || option > count) {
    throw usageError("--option " + std::to_string(option) + ": " + sized.path +
                     (count == 0 ? " has no generator set option"
                                 : " has options 1 to " + std::to_string(count)));
  }
  // The number is itself the index: option 1 is element 1, and element 0 is never returned. The
  // reference points into `sized`, which must outlive it.
  return sized.sizing.options.options[static_cast<std::size_t>(option)];
}

}  // namespace planka::cli
