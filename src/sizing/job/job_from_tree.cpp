/*
 * Builds a job from a parsed tree in one pass over the root's members, each branch checking its
 * value before storing it. A refusal throws at the first fault, so no half-filled job is returned.
 * Volts and phases together make one choice and may stand in either order, so the pass only keeps
 * pointers to them and they are settled after it. Load lines go to readLoads, which appends them
 * to the same job.
 */
#include "sizing/job/job_from_tree.h"

#include <algorithm>

#include "common/ui/entry_ranges.h"
#include "sizing/engine/engine_data.h"
#include "sizing/job/job_file_error.h"
#include "sizing/job/job_load_from_tree.h"
#include "sizing/job/job_value_reading.h"
#include "sizing/job/job_words.h"

namespace planka::sizing {

using namespace job_reading;

namespace {

// One known key is enough, whatever else the table holds: a misspelt key beside it is then refused
// by name, while an empty table is no job.
bool holdsAJobKey(const JobValue& root) {
  for (const auto& member : root.members) {
    if (std::find(jobKeys().begin(), jobKeys().end(), member.key) != jobKeys().end()) return true;
  }
  return false;
}

}  // namespace

// Built on the first call and kept, so the reference stays valid. A key added here needs its
// branch in jobFromTree too, or it is refused as unknown with itself as the suggestion.
const std::vector<std::string>& jobKeys() {
  static const std::vector<std::string> keys{
      "project",  "date",        "time",     "volts", "phases", "dip",       "fuel",
      "altitude", "temperature", "lighting", "tank",  "class",  "frequency", "load"};
  return keys;
}

const std::vector<std::string>& loadKeys() {
  static const std::vector<std::string> keys{
      "step",        "quantity",      "hp",         "kw",  "code",
      "description", "kind",          "start",      "tap", "current-limit",
      "rectifier",   "sizing-factor", "starting-pf"};
  return keys;
}

Job jobFromTree(const JobValue& root) {
  if (root.type != JobValue::Type::Table || !holdsAJobKey(root)) {
    throw JobFileError(
        JobFileError::Kind::NotAJob,
        root.type == JobValue::Type::Table
            ? "not a job file (a document with none of the job keys: project, volts, load, ...)"
            : "not a job file (it is " + describeType(root) + ", not a table of job keys)");
  }
  Job job;
  SizingConfiguration& c = job.configuration;
  const Where top;
  const JobValue* volts = nullptr;
  const JobValue* phases = nullptr;
  Where voltsAt, phasesAt;
  for (const auto& [key, value] : root.members) {
    const Where where = top.member(key, value);
    if (key == "project") {
      c.project = screenText(where, value, kProjectWidth, true);
    } else if (key == "date") {
      c.jobDate = screenText(where, value, kDateWidth, false);
    } else if (key == "time") {
      c.jobTime = screenText(where, value, kTimeWidth, false);
    } else if (key == "volts") {
      if (!isVoltsOffered(textOf(where, value))) {
        refuseValue(where, value, "not offered (" + voltsOffered() + ")");
      }
      volts = &value;
      voltsAt = where;
    } else if (key == "phases") {
      const double count = numberOf(where, value);
      // Only exactly 1 or 3 gets through, so the later cast to int loses nothing.
      if (count != 1 && count != 3) refuseValue(where, value, "1 or 3 phases");
      phases = &value;
      phasesAt = where;
    } else if (key == "dip") {
      const int choice = dipChoiceOfPercent(numberOf(where, value));
      // Choice 0 stands for none made, so a dip that is given must never be stored as 0.
      if (choice == 0) refuseValue(where, value, "not offered (10, 15, 20, 25, 30 or 35 percent)");
      c.voltageDip = static_cast<std::int16_t>(choice);
    } else if (key == "fuel") {
      const int choice = fuelOfWord(textOf(where, value));
      if (choice == 0) refuseValue(where, value, "not a fuel (" + fuelNames() + ")");
      c.fuel = static_cast<std::int16_t>(choice);
    } else if (key == "altitude") {
      c.altitudeFt = screenFigureWithUnit(where, value, kAltitudeUnits, kAltitudeRange);
    } else if (key == "temperature") {
      c.temperatureF = screenFigureWithUnit(where, value, kTemperatureUnits, kTemperatureRange);
    } else if (key == "lighting") {
      c.lightingKw = screenFigure(where, value, kLightingRange);
    } else if (key == "tank") {
      job.extras.tankGallons = tankGallons(where, value);
    } else if (key == "class") {
      job.extras.classHours = figureInRange(where, value, kLowestClassHours, kHighestClassHours);
    } else if (key == "frequency") {
      if (textOf(where, value) != kFrequencyClassG2) {
        refuseValue(where, value, "not offered: G2 is the only frequency class offered");
      }
      job.extras.frequencyClassG2 = true;
    } else if (key == "load") {
      readLoads(where, value, job);
    } else {
      refuseUnknownKey(top, key, value, jobKeys());
    }
  }
  // This has to wait for the end of the loop, since phases may stand before volts in the file.
  if (phases && !volts) refuseValue(phasesAt, *phases, "give the volts with the phases");
  if (volts) {
    const int count = phases ? static_cast<int>(phases->number) : 0;
    // 120/240 is the one text that needs the phases spelled out; other volts without phases are
    // taken as 3-phase.
    if (!phases && volts->text == "120/240") {
      refuseValue(voltsAt, *volts, "give phases = 1 or 3 with it");
    }
    const int choice = voltsPhaseChoiceOf(volts->text, phases ? count : 3);
    // A 0 is reported at the phases, which are null when not given, so every volts text accepted
    // above must have a 3-phase choice.
    if (choice == 0) {
      refuseValue(phasesAt, *phases, volts->text + " volts is offered with 3 phases only");
    }
    c.voltsPhase = static_cast<std::int16_t>(choice);
  }
  return job;
}

}  // namespace planka::sizing
