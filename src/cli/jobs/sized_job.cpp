#include "cli/jobs/sized_job.h"

#include <algorithm>

#include "cli/arguments/command_error.h"
#include "cli/jobs/job_reader.h"

namespace planka::cli {

SizedJob readAndSizeJob(const std::string& path, const sizing::ModelData& models) {
  SizedJob sized{path, readJob(path), {}};
  sized.sizing = sizing::sizeJob(sized.job.configuration, sized.job.loads, models);
  return sized;
}

std::string missingEntries(const sizing::SizingConfiguration& configuration) {
  std::string missing;
  const auto add = [&missing](const char* name) {
    if (!missing.empty()) missing += ", ";
    missing += name;
  };
  if (configuration.voltsPhase < 1) add("volts and phase");
  if (configuration.voltageDip < 1) add("voltage dip");
  if (configuration.fuel < 1) add("fuel");
  return missing;
}

int optionsFound(const SizedJob& sized) {
  return std::clamp<int>(sized.sizing.options.optionCount, 0, sizing::MaxOptions);
}

const sizing::SizingOption& chosenOption(const SizedJob& sized, int option) {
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
  return sized.sizing.options.options[static_cast<std::size_t>(option)];
}

}  // namespace planka::cli
