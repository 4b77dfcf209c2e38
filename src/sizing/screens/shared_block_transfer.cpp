/*
 * Copies the sizing program's working state into a block that another program can receive, and
 * copies an arriving block back over that state. The two directions are written out separately,
 * field by field, so a value added to one must be added to the other or it is lost on the way.
 * Option rows and the numbers of a load line travel as plain arrays in which only the position
 * tells what a value is. The load totals are not copied in either direction.
 */
#include "sizing/screens/shared_block_transfer.h"

#include <algorithm>

#include "sizing/engine/model_data.h"
#include "sizing/documents/specification_values.h"

namespace planka {

namespace {

// The block carries the tables of the sizing program whole.
static_assert(SharedModelCount == sizing::ModelCount && SharedOptionCount == sizing::MaxOptions &&
              SharedLoadLines == sizing::MaxLoadLines);

// The order here is the meaning of each position and must match optionOf: position 3, for
// instance, is the derated kW in both.
std::array<float, SharedOptionFields> fieldsOf(const sizing::SizingOption& o) {
  return {o.modelRow, o.ratedKw,        o.powerFactor, o.deratedKw,        o.percentUsed,
          o.ratedKva, o.maxStartingKva, o.startMode,   o.actualDipPercent, o.over85};
}

sizing::SizingOption optionOf(const std::array<float, SharedOptionFields>& f) {
  return {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]};
}

}  // namespace

SharedBlock sharedBlockOf(const SizingProgram& program) {
  SharedBlock block;
  // The bound is inclusive because options are numbered from 1; row 0 is copied as well.
  for (int i = 0; i <= SharedOptionCount; ++i)
    block.sizingOptions[i] = fieldsOf(program.options.options[i]);
  // Copies the whole table, not just the first loadCount lines.
  for (int i = 0; i <= SharedLoadLines; ++i) {
    const sizing::MotorLoad& line = program.loads.lines[i];
    block.motorLoadNumbers[i] = {line.step, line.quantity, line.horsepower, line.runningKw,
                                 line.startingKva};
    block.motorLoadTexts[i] = {line.codeLetter, line.description};
  }
  putSpecificationValues(block, program.specification);
  const sizing::SizingConfiguration& job = program.configuration;
  block.fuel = job.fuel;
  block.voltageDip = job.voltageDip;
  block.voltsPhase = job.voltsPhase;
  block.altitudeFt = job.altitudeFt;
  block.temperatureF = job.temperatureF;
  block.lightingKw = job.lightingKw;
  block.project = job.project;
  block.jobDate = job.jobDate;
  block.jobTime = job.jobTime;
  block.loadCount = program.loads.loadCount;
  block.colours = program.context.colours;
  return block;
}

// Overwrites the state in place and leaves the model data and the running flag alone. With 18 load
// lines, a count of 40 would be held to 18 and one of -3 to 0.
void takeSharedBlock(SizingProgram& program, const SharedBlock& block) {
  for (int i = 0; i <= SharedOptionCount; ++i)
    program.options.options[i] = optionOf(block.sizingOptions[i]);
  program.options.optionCount = 0;
  for (int i = 0; i <= SharedLoadLines; ++i) {
    sizing::MotorLoad& line = program.loads.lines[i];
    const auto& numbers = block.motorLoadNumbers[i];
    line.step = numbers[0];
    line.quantity = numbers[1];
    line.horsepower = numbers[2];
    line.runningKw = numbers[3];
    line.startingKva = numbers[4];
    line.codeLetter = block.motorLoadTexts[i][0];
    line.description = block.motorLoadTexts[i][1];
  }
  // The decoder admits only 0 to 18; held to it here as well, as the screens index by it.
  program.loads.loadCount =
      block.loadCount < 0 ? 0 : std::min<std::int16_t>(block.loadCount, SharedLoadLines);
  // The three choices taken here are the ones fillSpecificationValues later keeps for questions
  // that are not asked.
  SpecificationValues& spec = program.specification;
  spec.specText = block.specText;
  spec.specPowerFactor = block.specPowerFactor;
  spec.specAmperes = block.specAmperes;
  spec.specKva = block.specKva;
  spec.dayTankChoice = block.dayTankChoice;
  spec.governorChoice = block.governorChoice;
  spec.coolingChoice = block.coolingChoice;
  sizing::SizingConfiguration& job = program.configuration;
  job.fuel = block.fuel;
  job.voltageDip = block.voltageDip;
  job.voltsPhase = block.voltsPhase;
  job.altitudeFt = block.altitudeFt;
  job.temperatureF = block.temperatureF;
  job.lightingKw = block.lightingKw;
  job.project = block.project;
  job.jobDate = block.jobDate;
  job.jobTime = block.jobTime;
  program.context.colours = block.colours;
}

}  // namespace planka
