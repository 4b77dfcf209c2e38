#pragma once
// The configuration file (".GSC"): a sizing job put aside on disk and taken up again. One item to
// a line, CR LF line ends: project, date and time as text lines; the volts and phase, voltage dip
// and fuel choices, altitude, temperature and lighting load and the load count in the free
// number format; then for each load its code, description, step, quantity and horsepower.
// The computed figures of the loads and the sizing results are not kept: a sizing makes them anew.

#include <optional>
#include <string>

#include "sizing/engine/motor_load.h"
#include "sizing/engine/sizing_configuration.h"

namespace planka::sizing {

struct SavedJob {
  SizingConfiguration configuration;
  // Lines 1 to loadCount as read; every other line empty.
  MotorLoadList loads;
};

// What identify shows of a file: its first three items.
struct ConfigurationIdentity {
  std::string project;
  std::string date;
  std::string time;
};

// The exact bytes of the file for this job (10 + 5 x loadCount lines).
std::string writeConfigurationFile(const SizingConfiguration& configuration,
                                   const MotorLoadList& loads);

// The job held in a file's content, or nothing when the content is not a whole configuration
// the screens could have produced: it ends before its last item, a value lies outside what its
// field accepts (a choice or the load count included), or a code is not one of the code letter
// table. Then *refusal, when given, gets a short reason naming the line, such as
// "line 15: load 1 horsepower -7.5 out of range". Control bytes in the texts become blanks.
// Anything after the last item is ignored.
std::optional<SavedJob> readConfigurationFile(std::string content, std::string* refusal = nullptr);

// The first three items read as comma-separated items (so a project holding a comma spills into
// the date and time), or nothing when the file holds fewer than three. Control bytes in them
// become blanks.
std::optional<ConfigurationIdentity> identifyConfigurationFile(std::string content);

}  // namespace planka::sizing
