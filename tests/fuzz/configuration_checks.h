#pragma once
// What the fuzz targets of the job readers (a .GSC, a job file) hold a job's configuration to:
// every figure one the configuration screen could have taken, no control byte in a text. One
// check, so that both readers promise the screens the same.

#include "common/ui/entry_ranges.h"
#include "fuzz_checks.h"
#include "sizing/engine/sizing_configuration.h"

namespace planka::fuzz {

// A choice field holds one of its choices, or 0 when never entered.
inline bool isChoice(int value, EntryRange range) { return value == 0 || range.holds(value); }

inline void requireScreenConfiguration(const sizing::SizingConfiguration& c) {
  require(!hasControlByte(c.project) && !hasControlByte(c.jobDate) && !hasControlByte(c.jobTime));
  require(isChoice(c.voltsPhase, kVoltsPhaseRange) && isChoice(c.voltageDip, kVoltageDipRange) &&
          isChoice(c.fuel, kFuelRange));
  require(kAltitudeRange.holds(c.altitudeFt) && kTemperatureRange.holds(c.temperatureF) &&
          kLightingRange.holds(c.lightingKw));
}

}  // namespace planka::fuzz
