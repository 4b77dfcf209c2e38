/*
 * Turns the starting and rectifier choices of a load line into sizing figures, and words the
 * reason when a line cannot be sized. startingMethodOf settles the method first; the tap, the
 * current limit, the starting kVA and the non-linear test all branch on its answer, so a UPS
 * counts as across the line in each of them. No state is kept between calls. The figure functions
 * do not check ranges themselves, so lineRefusal has to accept a line before its figures mean
 * anything.
 */
#include "sizing/engine/starting_method.h"

#include <algorithm>
#include <cmath>

#include "common/format/shortest_decimal.h"

namespace planka::sizing {
namespace {

// Both defaults must stay inside their own minimum and maximum: lineRefusal checks a limit only
// when the line gives one, so a default is used without a check.
constexpr double kSoftStarterDefaultLimit = 3.0;
constexpr double kSoftStarterMinLimit = 1.5;
constexpr double kSoftStarterMaxLimit = 4.5;
constexpr double kDriveDefaultLimit = 1.25;
constexpr double kDriveMinLimit = 1.0;
constexpr double kDriveMaxLimit = 1.5;
// A motor's running power factor, from which its full-load kVA is taken for a soft starter.
constexpr double kMotorRunningPowerFactor = 0.85;
// A drive's input power factor: it draws its kW at about this, with no inrush.
constexpr double kDriveInputPowerFactor = 0.95;
constexpr double kWyeDeltaFactor = 0.33;
constexpr double kPartWindingFactor = 0.60;
constexpr double kMinSizingFactor = 1.0;
constexpr double kMaxSizingFactor = 3.0;

bool usesTap(StartingMethod method) {
  return method == StartingMethod::Autotransformer || method == StartingMethod::Reactor;
}

bool usesCurrentLimit(StartingMethod method) {
  return method == StartingMethod::SoftStarter || method == StartingMethod::Vfd;
}

// The tap as a fraction, and its square, as exact decimal constants (0.65 x 0.65 in binary
// would not be 0.4225 to the last bit).
struct Tap {
  double fraction;
  double squared;
};
// Whole percents are matched exactly, so 66 gives nothing rather than the nearest tap. The kVA
// formula passes a missing tap as 0, which ends in the same empty result.
std::optional<Tap> tapFactors(int tapPercent) {
  switch (tapPercent) {
    case 50:
      return Tap{0.50, 0.25};
    case 65:
      return Tap{0.65, 0.4225};
    case 80:
      return Tap{0.80, 0.64};
    default:
      return std::nullopt;
  }
}

}  // namespace

// The kind is tested before the start field, so a method set on a UPS has no effect here;
// lineRefusal reports it from the raw field instead.
StartingMethod startingMethodOf(const LoadExtension& extension) {
  if (extension.kind == LoadKind::Ups) return StartingMethod::AcrossTheLine;
  return extension.start.value_or(StartingMethod::AcrossTheLine);
}

std::optional<int> tapOf(const LoadExtension& extension) {
  if (!usesTap(startingMethodOf(extension))) return std::nullopt;
  return extension.tapPercent;
}

// Holds a value for both limited methods, given or default, which is why startingKvaByMethod
// dereferences it without a test. A given limit is passed on as it stands, not clamped.
std::optional<double> currentLimitOf(const LoadExtension& extension) {
  switch (startingMethodOf(extension)) {
    case StartingMethod::SoftStarter:
      return extension.currentLimit.value_or(kSoftStarterDefaultLimit);
    case StartingMethod::Vfd:
      return extension.currentLimit.value_or(kDriveDefaultLimit);
    default:
      return std::nullopt;
  }
}

bool isGivenInKw(const JobLoad& line) {
  return line.extension.kind == LoadKind::Ups || line.load.codeLetter == "@";
}

bool isNonLinear(const LoadExtension& extension) {
  return extension.kind == LoadKind::Ups || startingMethodOf(extension) == StartingMethod::Vfd;
}

std::optional<Rectifier> nonLinearRectifier(const LoadExtension& extension) {
  if (!isNonLinear(extension)) return std::nullopt;
  return extension.rectifier.value_or(Rectifier::SixPulse);
}

// A factor given on the line wins over the one for its rectifier: a 12-pulse drive with 1.8 given
// uses 1.8, not 1.4.
std::optional<double> sizingFactorOf(const LoadExtension& extension) {
  const std::optional<Rectifier> rectifier = nonLinearRectifier(extension);
  if (!rectifier) return std::nullopt;
  if (extension.sizingFactor) return *extension.sizingFactor;
  switch (*rectifier) {
    case Rectifier::SixPulse:
      return 2.0;
    case Rectifier::SixPulseFiltered:
      return 1.4;
    case Rectifier::TwelvePulse:
      return 1.4;
  }
  return 2.0;
}

float startingKvaByMethod(const LoadExtension& extension, float lockedRotorKva, float runningKw) {
  const double lockedRotor = lockedRotorKva;
  const double running = runningKw;
  switch (startingMethodOf(extension)) {
    case StartingMethod::AcrossTheLine:
      return lockedRotorKva;
    case StartingMethod::Autotransformer: {
      const std::optional<Tap> tap = tapFactors(extension.tapPercent.value_or(0));
      // With 200 kVA locked-rotor and a 65 % tap this gives 200 x 0.4225 = 84.5 kVA; the reactor
      // case below gives 200 x 0.65 = 130. A tap without factors leaves the locked-rotor kVA
      // unreduced.
      return tap ? static_cast<float>(lockedRotor * tap->squared) : lockedRotorKva;
    }
    case StartingMethod::Reactor: {
      const std::optional<Tap> tap = tapFactors(extension.tapPercent.value_or(0));
      return tap ? static_cast<float>(lockedRotor * tap->fraction) : lockedRotorKva;
    }
    case StartingMethod::WyeDelta:
      return static_cast<float>(lockedRotor * kWyeDeltaFactor);
    case StartingMethod::PartWinding:
      return static_cast<float>(lockedRotor * kPartWindingFactor);
    case StartingMethod::SoftStarter: {
      const double limit = *currentLimitOf(extension);
      // At the default limit, 34 kW running gives 3.0 x 34 / 0.85 = 120 kVA. If the locked-rotor
      // kVA is only 100, the minimum keeps it at 100.
      return static_cast<float>(std::min(lockedRotor, limit * running / kMotorRunningPowerFactor));
    }
    case StartingMethod::Vfd: {
      const double limit = *currentLimitOf(extension);
      // The locked-rotor kVA plays no part here, not even as a ceiling: 38 kW at the default limit
      // gives 1.25 x 38 / 0.95 = 50 kVA.
      return static_cast<float>(limit * running / kDriveInputPowerFactor);
    }
  }
  return lockedRotorKva;
}

// Returns the first reason found, so the order of the tests decides which message a line with
// several faults gets.
std::string lineRefusal(const JobLoad& line) {
  const LoadExtension& e = line.extension;
  if (e.kind == LoadKind::Ups) {
    if (e.start) return "a UPS takes no starting method";
    if (e.tapPercent) return "a UPS takes no tap";
    if (e.currentLimit) return "a UPS takes no current limit";
  } else if (e.start && isGivenInKw(line)) {
    // Presence alone is refused, so even an explicit across-the-line start fails on a "@" line.
    // With no start set, the line goes on to the tests below, which still refuse a tap or a
    // current limit.
    return "a load given in kW (code \"@\") takes no starting method";
  }
  const StartingMethod method = startingMethodOf(e);
  if (usesTap(method)) {
    // A tap has no default, unlike a current limit, so leaving it out is refused.
    if (!e.tapPercent) return "the tap (50, 65 or 80) is required";
    if (!tapFactors(*e.tapPercent)) {
      return "tap " + std::to_string(*e.tapPercent) + ": not 50, 65 or 80";
    }
  } else if (e.tapPercent) {
    return "a tap applies only to an autotransformer or a reactor";
  }
  if (usesCurrentLimit(method)) {
    const bool soft = method == StartingMethod::SoftStarter;
    const double low = soft ? kSoftStarterMinLimit : kDriveMinLimit;
    const double high = soft ? kSoftStarterMaxLimit : kDriveMaxLimit;
    // The bounds are inclusive. Negating the in-range test also refuses a NaN, which would slip
    // through a test written as below low or above high.
    if (e.currentLimit && !(*e.currentLimit >= low && *e.currentLimit <= high)) {
      return "current limit " + shortestDecimal(*e.currentLimit) + ": not within " +
             shortestDecimal(low) + " to " + shortestDecimal(high);
    }
  } else if (e.currentLimit) {
    return "a current limit applies only to a soft starter or a drive";
  }
  if (!isNonLinear(e)) {
    if (e.rectifier) return "a rectifier applies only to a UPS or a drive";
    if (e.sizingFactor) return "a sizing factor applies only to a UPS or a drive";
  } else if (e.sizingFactor &&
             !(*e.sizingFactor >= kMinSizingFactor && *e.sizingFactor <= kMaxSizingFactor)) {
    return "sizing factor " + shortestDecimal(*e.sizingFactor) + ": not within 1 to 3";
  }
  // The share of the starting kVA that is real power, which the engine must pick up.
  if (e.startingPowerFactor && !(*e.startingPowerFactor >= 0.1 && *e.startingPowerFactor <= 1.0)) {
    return "starting power factor " + shortestDecimal(*e.startingPowerFactor) +
           ": not within 0.1 to 1";
  }
  return "";
}

}  // namespace planka::sizing
