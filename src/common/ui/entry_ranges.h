#pragma once
// The values the configuration screen and the motor loads screen accept, one range for each
// field, and those of the questions of the specification request. The screens give them to the
// field entry routine; the configuration file reader and the shared block refuse a file or block
// holding a value outside them, so that a job taken from disk or from the other program can hold
// only what the screens could have produced.

namespace planka {

struct EntryRange {
  float minimum;
  float maximum;
  // The range check of the field entry routine, on single-precision values; a value that is not
  // a number is in no range.
  constexpr bool holds(float value) const { return value >= minimum && value <= maximum; }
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
// line may also hold 0 in each of these. The step field offers at most one step for each of the
// 18 lines of the list.
inline constexpr EntryRange kStepRange{1, 18};
inline constexpr EntryRange kQuantityRange{1, 99};
inline constexpr EntryRange kHorsepowerRange{0.01f, 300};

// The questions of the specification request, 0 while not asked. Cooling system and governor
// take a whole number; the day tank any number of its range, a fraction included.
inline constexpr EntryRange kCoolingChoiceRange{1, 3};
inline constexpr EntryRange kGovernorChoiceRange{1, 2};
inline constexpr EntryRange kDayTankChoiceRange{1, 16};

}  // namespace planka
