#pragma once
// The motor load list: up to 18 lines of motors (or loads given in kW), grouped into starting
// steps, and the three totals the sizing decides by.

#include <array>
#include <cstdint>
#include <string>

namespace planka::sizing {

inline constexpr int MaxLoadLines = 18;

struct MotorLoad {
  float step = 0;           // 1 to 18; loads of one step start together
  float quantity = 0;       // 1 to 99 identical motors
  float horsepower = 0;     // of one motor; on a "@" line the load in kW
  std::string codeLetter;   // a letter of the code letter table, either case, or "@"
  std::string description;  // what the motor drives
  float runningKw = 0;      // of the whole line, set by computeLoadFigures
  float startingKva = 0;    // of the whole line, set by computeLoadFigures
};

// Lines 1 to loadCount are the loads; line 0 is never used.
struct MotorLoadList {
  std::array<MotorLoad, MaxLoadLines + 1> lines{};
  std::int16_t loadCount = 0;
};

// The starting demand of one step: its loads' starting kVA plus the running kW of everything
// started before it, the lighting load included.
struct StepDemand {
  float step = 0;
  float demandKva = 0;
};

// One more step than there are lines: the lighting load forms a step of its own when no line is
// in step 1.
inline constexpr int MaxStepDemands = MaxLoadLines + 1;

struct LoadTotals {
  float totalRunningKw = 0;    // all lines plus the lighting load
  float totalStartingKva = 0;  // all lines plus the lighting load
  float worstStepKva = 0;      // the largest demand of any starting step
  // The demand of each step in starting order, as the worst step was chosen from them (for the
  // chart of the option report); entries 0 to stepCount - 1.
  std::array<StepDemand, MaxStepDemands> steps{};
  int stepCount = 0;
};

}  // namespace planka::sizing
