/*
 * Turns starting kVA into the real power each step asks, then holds it against an option's rating.
 * The step kW depend on the job alone and are formed once; the percentages are worked out anew for
 * each option.
 */
#include "sizing/engine/load_step_figures.h"

#include "sizing/engine/starting_method.h"

namespace planka::sizing {

double defaultStartingPowerFactor(const JobLoad& line) {
  if (isGivenInKw(line)) return ResistiveStartingPowerFactor;
  if (startingMethodOf(line.extension) == StartingMethod::Vfd) return DriveStartingPowerFactor;
  return MotorStartingPowerFactor;
}

double startingPowerFactorOf(const JobLoad& line) {
  return line.extension.startingPowerFactor.value_or(defaultStartingPowerFactor(line));
}

std::vector<float> stepStartingKw(const ExtendedLoadFigures& figures, float lightingKw) {
  std::vector<float> kw;
  kw.reserve(figures.steps.size());
  std::size_t j = 0;
  for (std::size_t i = 0; i < figures.steps.size(); ++i) {
    // The lighting is a resistive load switched on with the first step.
    float sum = i == 0 ? static_cast<float>(ResistiveStartingPowerFactor * lightingKw) : 0.0f;
    // One index walks the lines across all the steps, so the lines must stand in the order of
    // figures.steps: a line matching no step would stop it and leave the later steps without their
    // loads. A step with no lines keeps its starting sum.
    while (j < figures.lines.size() && figures.lines[j].line.load.step == figures.steps[i].step) {
      const LineFigures& line = figures.lines[j++];
      sum = sum + static_cast<float>(static_cast<double>(line.startingKva) *
                                     startingPowerFactorOf(line.line));
    }
    kw.push_back(sum);
  }
  return kw;
}

bool StepAcceptance::allWithin() const {
  // Needed for a job without steps, which the loop below would pass.
  if (!acceptance) return false;
  for (bool within : withinAcceptance) {
    if (!within) return false;
  }
  return true;
}

StepAcceptance stepAcceptanceOf(const std::vector<float>& stepKw, float ratedKw,
                                const LoadAcceptance* acceptance) {
  StepAcceptance result;
  if (acceptance != nullptr) result.acceptance = *acceptance;
  for (float kw : stepKw) {
    const float percent = ratedKw > 0 ? kw * 100 / ratedKw : 0.0f;
    result.pickupPercent.push_back(percent);
    // A pick-up equal to the limit passes: 80 kW on a 200 kW set is 40 %, within a limit of 40.
    result.withinAcceptance.push_back(acceptance != nullptr &&
                                      !(percent > acceptance->g2StepPercent));
    if (percent > result.largestPickupPercent) result.largestPickupPercent = percent;
  }
  return result;
}

}  // namespace planka::sizing
