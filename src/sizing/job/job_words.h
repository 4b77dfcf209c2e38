#pragma once
// The words of a job file for the choices of a job: the starting methods, the rectifiers, the
// kinds of load line, the volts and phases, the voltage dips and the fuels, each as the
// engineer writes it ("soft-starter", "12-pulse", "277/480", "natural-gas"). One table each,
// read by the job file readers and written by the writers, so that a word read back is always
// the word written.

#include <optional>
#include <string>
#include <string_view>

#include "sizing/job/job.h"

namespace planka::sizing {

// "across-the-line", "autotransformer", "reactor", "wye-delta", "part-winding",
// "soft-starter", "vfd".
std::string_view startingMethodName(StartingMethod method);
std::optional<StartingMethod> startingMethodNamed(std::string_view name);
// Every starting method's word, in the order above, joined with ", ".
std::string startingMethodNames();

// "6-pulse", "6-pulse-filtered", "12-pulse".
std::string_view rectifierName(Rectifier rectifier);
std::optional<Rectifier> rectifierNamed(std::string_view name);
std::string rectifierNames();

// "motor" (the default, not written), "ups".
std::string_view loadKindName(LoadKind kind);
std::optional<LoadKind> loadKindNamed(std::string_view name);
std::string loadKindNames();

// The volts and phases of the configuration screen's choices 1 to 6: "120/240" with 1 or 3
// phases, "120/208", "139/240", "277/480", "347/600" with 3.
struct VoltsAndPhases {
  std::string_view volts;
  int phases;
};
// Choice 1 to 6; none for any other value.
std::optional<VoltsAndPhases> voltsPhaseOfChoice(int choice);
// The choice (1 to 6) of these volts and phases, or 0 when the screen offers none.
int voltsPhaseChoiceOf(std::string_view volts, int phases);
// True when the volts are one of the screen's, with any phases.
bool isVoltsOffered(std::string_view volts);
// Every offered pair, "120/240 with 1 or 3 phases, 120/208, ... with 3", for a message.
std::string voltsOffered();

// The maximum voltage dip of choice d (1 to 6) is 5 x (d + 1) percent: 10 to 35 in steps of 5.
int dipPercentOfChoice(int choice);
// The choice of a percent of 10, 15, ... 35, or 0 for any other.
int dipChoiceOfPercent(double percent);

// The fuels' words ("diesel", "gasoline", "lp", "natural-gas": choices 1 to 4) are those of the
// engine data, fuelWord and fuelOfWord (sizing/engine/engine_data.h); here they are only joined,
// with ", ", for a message.
std::string fuelNames();

// The only frequency and voltage performance class offered for the load steps.
inline constexpr std::string_view kFrequencyClassG2 = "G2";

}  // namespace planka::sizing
