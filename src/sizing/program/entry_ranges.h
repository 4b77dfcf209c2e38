#pragma once
// The values the configuration screen and the motor loads screen accept, one range for each
// field. The screens give them to the field entry routine, and the configuration file reader
// refuses a file holding a value outside them: a job taken from disk can hold only what the
// screens could have produced.

#include "sizing/engine/motor_load.h"

namespace planka::sizing {

struct EntryRange {
  float minimum;
  float maximum;
  // The range check of the field entry routine, on single-precision values.
  constexpr bool holds(float value) const { return !(value < minimum || value > maximum); }
};

// Configuration screen, F1 to F6. The three choices are stored as whole numbers, 0 while not
// chosen yet.
inline constexpr EntryRange kVoltsPhaseRange{1, 6};
inline constexpr EntryRange kVoltageDipRange{1, 6};
inline constexpr EntryRange kFuelRange{1, 4};
inline constexpr EntryRange kAltitudeRange{0, 15000};
inline constexpr EntryRange kTemperatureRange{0, 125};
inline constexpr EntryRange kLightingRange{0, 999.9f};

// Motor loads screen. A field never ended with Enter keeps the 0 of an empty line, so a load
// line may also hold 0 in each of these. The step field offers at most the 18 steps of the list.
inline constexpr EntryRange kStepRange{1, MaxLoadLines};
inline constexpr EntryRange kQuantityRange{1, 99};
inline constexpr EntryRange kHorsepowerRange{0.01f, 300};

}  // namespace planka::sizing
