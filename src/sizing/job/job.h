#pragma once
// A sizing job as an engineer writes it in a job file, and as a saved configuration (.GSC)
// holds it: the site and electrical choices, the load lines, and what the job asks beyond the
// configuration screens (starting methods, non-linear loads, fuel and load step figures).
// One model for the three forms (TOML, JSON, .GSC), so that every verb sizes any of them the
// same way. A job whose lines carry no extension and that asks for no extra figure, with at
// most 18 lines, is exactly a .GSC job and is sized exactly as the sizing screen sizes it.

#include <optional>
#include <string>
#include <vector>

#include "sizing/engine/motor_load.h"
#include "sizing/engine/sizing_configuration.h"

namespace planka::sizing {

// A job file may hold a building's whole load schedule, longer than the screens' 18 lines.
inline constexpr int MaxJobLoadLines = 200;

// How a motor line is started. The names are the job file's words (startingMethodName).
enum class StartingMethod {
  AcrossTheLine,    // "across-the-line": the locked-rotor kVA of the code letter
  Autotransformer,  // "autotransformer": with a tap of 50, 65 or 80 %
  Reactor,          // "reactor": primary reactor or resistor, with a tap of 50, 65 or 80 %
  WyeDelta,         // "wye-delta"
  PartWinding,      // "part-winding"
  SoftStarter,      // "soft-starter": with a current limit of 1.5 to 4.5 x full-load current
  Vfd,              // "vfd": variable frequency drive, current limit 1.0 to 1.5, a rectifier
};

// What a line is: a motor (or a load given in kW with code "@"), or a UPS given by its input kW.
enum class LoadKind { Motor, Ups };

// The input rectifier of a non-linear load (a UPS or a drive), which sets how much harder it
// heats the alternator than a linear load of the same kW.
enum class Rectifier { SixPulse, SixPulseFiltered, TwelvePulse };

// What a load line asks beyond the screens' five fields. Every field unset is a line the screens
// could have entered.
struct LoadExtension {
  LoadKind kind = LoadKind::Motor;
  std::optional<StartingMethod> start;        // unset: across the line, as the screens size it
  std::optional<int> tapPercent;              // autotransformer and reactor: 50, 65 or 80
  std::optional<double> currentLimit;         // soft starter and VFD, x full-load current
  std::optional<Rectifier> rectifier;         // UPS and VFD
  std::optional<double> sizingFactor;         // UPS and VFD: given directly, 1.0 to 3.0
  std::optional<double> startingPowerFactor;  // 0.1 to 1.0, for the engine's load step

  bool empty() const {
    return kind == LoadKind::Motor && !start && !tapPercent && !currentLimit && !rectifier &&
           !sizingFactor && !startingPowerFactor;
  }
};

struct JobLoad {
  // Step, quantity, horsepower (kW on a "@" line or a UPS), code letter and description, as the
  // motor loads screen takes them; the computed figures are left to the sizing.
  MotorLoad load;
  LoadExtension extension;
  int sourceLine = 0;  // the line of the job file it was read from, for messages; 0 if none
};

// The figures a job asks of every option beyond the screens'.
struct JobExtras {
  std::optional<double> tankGallons;  // the fuel tank, for the run time (liquid fuels)
  std::optional<double> classHours;   // the NFPA 110 class, in hours
  bool frequencyClassG2 = false;      // the load steps are a test of the search
  bool empty() const { return !tankGallons && !classHours && !frequencyClassG2; }
};

struct Job {
  SizingConfiguration configuration;
  std::vector<JobLoad> loads;  // in the order written; at most MaxJobLoadLines
  JobExtras extras;

  // True when the job is exactly a .GSC job: at most 18 lines, no line with an extension, no
  // extra figure asked.
  bool isPlainConfiguration() const {
    if (loads.size() > static_cast<std::size_t>(MaxLoadLines) || !extras.empty()) return false;
    for (const JobLoad& line : loads) {
      if (!line.extension.empty()) return false;
    }
    return true;
  }
};

}  // namespace planka::sizing
