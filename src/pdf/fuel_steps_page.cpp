/*
 * Gathers the figures of one option from the job, its sizing and the model tables into a
 * FuelStepsPage for the drawing code. Figures the sizing lacks stay empty optionals, which the
 * drawing turns into words.
 */
#include "pdf/fuel_steps_page.h"

#include "sizing/engine/builtin_tables.h"

namespace planka::pdf {

FuelStepsPage fuelStepsPageOf(const sizing::Job& job, const sizing::ExtendedSizing& sizing,
                              int option, const sizing::ModelData& models) {
  // The option number is itself the index in both lists and is not checked here, so the caller
  // must pass one that exists.
  const sizing::SizingOption& o = sizing.options.options[static_cast<std::size_t>(option)];
  const sizing::OptionFigures& f = sizing.optionFigures[static_cast<std::size_t>(option)];
  FuelStepsPage page;
  page.project = job.configuration.project;
  page.setModel = models.text.row(static_cast<int>(o.modelRow)).setModel;
  page.fuelText = std::string(sizing::fuelText(job.configuration.fuel));
  page.option = option;
  page.ratedKw = o.ratedKw;
  page.runningKw = sizing.totals.totalRunningKw;
  // A fraction becomes a percentage: 0.62 is shown as 62.
  page.loadPercent = f.fuel.loadFraction * 100;
  page.unit = std::string(sizing::fuelUnitWord(f.fuel.unit));
  if (f.fuel.rate) page.rates = f.fuel.rate->perHour;
  page.perHour = f.fuel.perHour;
  page.lightLoad = f.fuel.lightLoad;
  page.liquidFuel = sizing::isLiquidFuel(job.configuration.fuel);
  page.tankGallons = job.extras.tankGallons;
  page.runHours = f.fuel.runHours;
  page.classHours = job.extras.classHours;
  page.classFuelGallons = f.fuel.classFuelGallons;
  // Step numbers come from the job's figures and pick-ups from the option's; the drawing pairs
  // them by position, so both must keep the same order.
  for (const sizing::StepFigures& step : sizing.figures.steps) {
    page.steps.push_back(static_cast<int>(step.step));
  }
  page.pickupPercent = f.steps.pickupPercent;
  // The percentage and the aspiration are set together, as the legend prints the second only
  // beside the first.
  if (f.steps.acceptance) {
    page.acceptancePercent = f.steps.acceptance->g2StepPercent;
    page.aspiration = std::string(sizing::aspirationWord(f.steps.acceptance->aspiration));
  }
  page.largestPickupPercent = f.steps.largestPickupPercent;
  page.frequencyClassG2 = job.extras.frequencyClassG2;
  return page;
}

}  // namespace planka::pdf
