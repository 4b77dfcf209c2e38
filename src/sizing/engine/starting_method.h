#pragma once
// What a job asks of a load line beyond the screens, turned into figures: the starting kVA of a
// motor line by its starting method, and the generator sizing factor of a non-linear load (a UPS
// or a drive). The screens size every motor across the line at the locked-rotor kVA of its code
// letter and every load as linear; a line that asks for nothing here keeps exactly those figures.
//
// The factors are the usual engineering figures of the trade:
// - locked-rotor kVA: the NEMA MG-1 code letters (the code letter table);
// - autotransformer: the line current falls with the square of the tap (0.50, 0.65, 0.80 give
//   0.25, 0.4225, 0.64 of the locked-rotor kVA);
// - primary reactor or resistor: the line current falls with the voltage (the tap itself);
// - wye-delta: a third of the locked-rotor kVA (0.33); part-winding: 0.60 of it;
// - soft starter: the current limit times the full-load kVA (running kW / 0.85, the running power
//   factor of a motor), never more than the locked-rotor kVA;
// - drive (VFD): no inrush, the current limit times running kW / 0.95 (its input power factor);
// - sizing factor of a non-linear load, by its rectifier: 6-pulse 2.0, 6-pulse filtered 1.4,
//   12-pulse 1.4, or a factor given directly (1.0 to 3.0). It is how much more alternator a
//   load of that kW heats than a linear one.

#include <optional>
#include <string>

#include "sizing/job/job.h"

namespace planka::sizing {

// The method a line is started with: across the line unless it asks for another.
StartingMethod startingMethodOf(const LoadExtension& extension);

// The tap (50, 65, 80) of an autotransformer or reactor line; none for any other method.
std::optional<int> tapOf(const LoadExtension& extension);
// The current limit of a soft starter (default 3.0) or a drive (default 1.25); none otherwise.
std::optional<double> currentLimitOf(const LoadExtension& extension);

// A load given by its kW, not its horsepower: a "@" line, or a UPS (given by its input kW). It
// runs at that kW and starts without inrush.
bool isGivenInKw(const JobLoad& line);

// A UPS, or a motor started by a drive: its rectifier heats the alternator beyond its kW.
bool isNonLinear(const LoadExtension& extension);
// The rectifier of a non-linear line (6-pulse when none is named); none for a linear line.
std::optional<Rectifier> nonLinearRectifier(const LoadExtension& extension);
// The generator sizing factor of a non-linear line (given, or by its rectifier, 6-pulse when
// none is named); none for a linear line.
std::optional<double> sizingFactorOf(const LoadExtension& extension);

// The starting kVA of a line by its method, from its locked-rotor kVA and running kW (single
// precision figures of the load arithmetic), formed in double precision and stored as single.
// Across the line it is the locked-rotor kVA itself, bit for bit.
float startingKvaByMethod(const LoadExtension& extension, float lockedRotorKva, float runningKw);

// Why a line cannot be sized as it is written (a tap not 50, 65 or 80, a current limit outside
// its method's range, a method on a "@" line or a UPS, a rectifier on a linear motor, ...), or
// "" when it can. The job readers refuse these already; the engine checks again so that a job
// built any other way can never size to a figure that means nothing.
std::string lineRefusal(const JobLoad& line);

}  // namespace planka::sizing
