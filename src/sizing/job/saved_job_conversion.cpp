/*
 * Converts between a job and its saved configuration, and names what the saved form has no room
 * for. Both directions copy the configuration whole and the load lines in order, up to
 * MaxLoadLines. savedJobOf drops extensions and extra lines without a word, so extensionItems has
 * to be asked beforehand.
 */
#include "sizing/job/saved_job_conversion.h"

#include <algorithm>

namespace planka::sizing {

Job jobOfSavedJob(const SavedJob& saved) {
  Job job;
  job.configuration = saved.configuration;
  // A negative count gives no lines, and one too large cannot read past the limit. Saved lines
  // start at index 1, job lines at 0.
  const int count = std::clamp<int>(saved.loads.loadCount, 0, MaxLoadLines);
  for (int i = 1; i <= count; ++i) {
    JobLoad line;
    line.load = saved.loads.lines[static_cast<std::size_t>(i)];
    // The kW and kVA figures are cleared in both directions, so none is carried over from the
    // source.
    line.load.runningKw = 0;
    line.load.startingKva = 0;
    job.loads.push_back(std::move(line));
  }
  return job;
}

std::vector<std::string> extensionItems(const Job& job) {
  std::vector<std::string> items;
  const std::size_t lines = std::min<std::size_t>(job.loads.size(), MaxLoadLines);
  for (std::size_t i = 0; i < lines; ++i) {
    const JobLoad& line = job.loads[i];
    const LoadExtension& e = line.extension;
    const std::string where =
        "load " + std::to_string(i + 1) +
        (line.sourceLine > 0 ? " (line " + std::to_string(line.sourceLine) + ")" : "") + ": ";
    if (e.kind == LoadKind::Ups) items.push_back(where + "kind = \"ups\"");
    if (e.start) items.push_back(where + "start");
    if (e.tapPercent) items.push_back(where + "tap");
    if (e.currentLimit) items.push_back(where + "current-limit");
    if (e.rectifier) items.push_back(where + "rectifier");
    if (e.sizingFactor) items.push_back(where + "sizing-factor");
    if (e.startingPowerFactor) items.push_back(where + "starting-pf");
  }
  if (job.extras.tankGallons) items.push_back("tank");
  if (job.extras.classHours) items.push_back("class");
  if (job.extras.frequencyClassG2) items.push_back("frequency");
  return items;
}

SavedJob savedJobOf(const Job& job) {
  SavedJob saved;
  saved.configuration = job.configuration;
  const std::size_t lines = std::min<std::size_t>(job.loads.size(), MaxLoadLines);
  saved.loads.loadCount = static_cast<std::int16_t>(lines);
  for (std::size_t i = 0; i < lines; ++i) {
    MotorLoad load = job.loads[i].load;
    // The UPS kind survives only as this code letter; jobOfSavedJob does not turn it back into an
    // extension.
    if (job.loads[i].extension.kind == LoadKind::Ups) load.codeLetter = "@";
    load.runningKw = 0;
    load.startingKva = 0;
    saved.loads.lines[i + 1] = std::move(load);
  }
  return saved;
}

}  // namespace planka::sizing
