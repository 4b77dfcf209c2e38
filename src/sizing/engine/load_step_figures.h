#pragma once
// The load steps against the engine: how much real power each starting step asks of the engine
// at once, in percent of an option's rated kW, against the largest step the set takes within
// frequency class G2 (load_acceptance.csv). The voltage dip is the alternator's business and is
// sized from the starting kVA; the frequency dip is the engine's, and it answers to kW.
//
// - A line's starting kW = its starting kVA (by its starting method) x its starting power factor:
//   the one the line gives (starting-pf, 0.1 to 1.0), else 0.35 for a motor started across the
//   line, by autotransformer, wye-delta, part-winding, reactor or soft starter (the usual power
//   factor of an induction motor at locked rotor, which a reduced voltage start leaves about as
//   it is); 0.95 for a drive (its input power factor, as the drive's starting kVA takes it);
//   1.0 for a UPS, a load given in kW ("@") and the lighting, which draw real power.
// - A step's pick-up = the sum of its lines' starting kW, the lighting load with the first step;
//   in percent of the option's rated kW (not derated: the acceptance is the maker's, of the
//   nameplate rating). It is within the acceptance when it is at most the G2 step percent.

#include <optional>
#include <vector>

#include "sizing/engine/engine_data.h"
#include "sizing/engine/extended_load_figures.h"

namespace planka::sizing {

inline constexpr double MotorStartingPowerFactor = 0.35;
inline constexpr double DriveStartingPowerFactor = 0.95;
inline constexpr double ResistiveStartingPowerFactor = 1.0;

// The default starting power factor of a line by its kind and method, as above.
double defaultStartingPowerFactor(const JobLoad& line);
// The line's own starting-pf, else the default.
double startingPowerFactorOf(const JobLoad& line);

// The starting kW of each step of `figures.steps`, in that order (the lighting with the first).
std::vector<float> stepStartingKw(const ExtendedLoadFigures& figures, float lightingKw);

struct StepAcceptance {
  std::vector<float> pickupPercent;     // per step, in the order of the job's steps
  std::vector<bool> withinAcceptance;   // per step; all false when there is no acceptance
  float largestPickupPercent = 0;
  std::optional<LoadAcceptance> acceptance;  // the row of the set model and fuel; none: no data
  // Every step within the acceptance; false when there is no acceptance to hold it against.
  bool allWithin() const;
};

// The steps of `stepKw` against an option of rated kW `ratedKw` and its acceptance row (nullptr
// for no data).
StepAcceptance stepAcceptanceOf(const std::vector<float>& stepKw, float ratedKw,
                                const LoadAcceptance* acceptance);

}  // namespace planka::sizing
