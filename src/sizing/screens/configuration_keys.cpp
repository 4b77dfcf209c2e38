// The keys of the configuration screen: F1 to F6 take one number each, F9 the project, date and
// time, Shift+F2 takes date and time from the clock, End ends the sizing session.

#include <cmath>
#include <cstdint>

#include "common/ui/entry_ranges.h"
#include "sizing/screens/configuration_screen.h"
#include "sizing/screens/file_utility.h"
#include "sizing/screens/motor_loads_screen.h"
#include "sizing/screens/sizing_run.h"

namespace planka {

namespace {

struct NumericField {
  LabelBlock block;
  ConfigurationItem item;
  int row;
  int column;
  EntryRange range;
  int width;
  const char* mask;
};

constexpr NumericField kVoltsPhaseField{
    LabelBlock::VoltsPhase, ConfigurationItem::VoltsPhase, 15, 30, kVoltsPhaseRange, 1, "##"};
constexpr NumericField kVoltageDipField{
    LabelBlock::VoltageDip, ConfigurationItem::VoltageDip, 16, 30, kVoltageDipRange, 1, "##"};
constexpr NumericField kFuelField{
    LabelBlock::Fuel, ConfigurationItem::Fuel, 17, 30, kFuelRange, 1, "##"};
constexpr NumericField kAltitudeField{
    LabelBlock::Altitude, ConfigurationItem::Altitude, 18, 30, kAltitudeRange, 5, "######"};
constexpr NumericField kTemperatureField{
    LabelBlock::Temperature, ConfigurationItem::Temperature, 19, 30, kTemperatureRange, 3, "####"};
constexpr NumericField kLightingField{
    LabelBlock::Lighting, ConfigurationItem::Lighting, 20, 30, kLightingRange, 5, "####.#"};

struct TextField {
  ConfigurationItem item;
  int row;
  int column;
  int width;
};

// The date and time fields are one cell wider than their shown values: the cell after each is
// typed into and stored, but not shown by a redraw.
constexpr TextField kProjectFields[] = {
    {ConfigurationItem::Project, 4, 10, 30},
    {ConfigurationItem::JobDate, 4, 52, 11},
    {ConfigurationItem::JobTime, 4, 70, 9},
};

// A choice typed with a fraction is taken to the nearest whole number, an exact half away from
// zero: the same rounding that writes the accepted value back through its mask, so the stored
// choice is the one the screen shows.
std::int16_t nearestChoice(float value) { return static_cast<std::int16_t>(std::lround(value)); }

void store(sizing::SizingConfiguration& job, ConfigurationItem item, float value) {
  switch (item) {
    case ConfigurationItem::VoltsPhase:
      job.voltsPhase = nearestChoice(value);
      break;
    case ConfigurationItem::VoltageDip:
      job.voltageDip = nearestChoice(value);
      break;
    case ConfigurationItem::Fuel:
      job.fuel = nearestChoice(value);
      break;
    case ConfigurationItem::Altitude:
      job.altitudeFt = value;
      break;
    case ConfigurationItem::Temperature:
      job.temperatureF = value;
      break;
    case ConfigurationItem::Lighting:
      job.lightingKw = value;
      break;
    default:
      break;
  }
}

void store(sizing::SizingConfiguration& job, ConfigurationItem item, const std::string& text) {
  switch (item) {
    case ConfigurationItem::Project:
      job.project = text;
      break;
    case ConfigurationItem::JobDate:
      job.jobDate = text;
      break;
    case ConfigurationItem::JobTime:
      job.jobTime = text;
      break;
    default:
      break;
  }
}

// An entry left with an ending key stores nothing; whatever was typed is replaced by the stored
// value, so that the screen never shows a value the job does not hold.
void showStoredValue(SizingProgram& program, ConfigurationItem item) {
  drawConfigurationValue(program.context, program.configuration, item);
}

void enterNumber(SizingProgram& program, const NumericField& f) {
  ProgramContext& context = program.context;
  context.select(Role::Highlighted);
  drawLabelBlock(context, f.block);
  context.field.setNumeric(f.row, f.column, f.width - 1, f.range.minimum, f.range.maximum, true,
                           f.mask);
  context.enter();
  if (context.field.endingKey == 0) {
    store(program.configuration, f.item, context.field.value);
  } else {
    showStoredValue(program, f.item);
  }
  context.select(Role::Normal);
  drawLabelBlock(context, f.block);
}

void enterProjectDateAndTime(SizingProgram& program) {
  ProgramContext& context = program.context;
  context.select(Role::Highlighted);
  drawLabelBlock(context, LabelBlock::Project);
  for (const TextField& f : kProjectFields) {
    context.field.setText(f.row, f.column, f.width - 1);
    context.enter();
    if (context.field.endingKey == 0) {
      store(program.configuration, f.item, context.field.text);
    } else {
      showStoredValue(program, f.item);
    }
  }
  context.select(Role::Normal);
  drawLabelBlock(context, LabelBlock::Project);
}

void refreshDateAndTime(SizingProgram& program) {
  Console& console = program.context.console;
  program.configuration.jobTime = console.timeText();
  program.configuration.jobDate = console.dateText();
  drawConfigurationScreen(program.context, program.configuration);
}

}  // namespace

void handleConfigurationKey(SizingProgram& program) {
  Screen& screen = program.context.screen();
  screen.locate(kScreenRows, 1, false);
  const Key key = program.context.console.waitKey();
  if (!key.extended) return;  // ordinary characters do nothing here
  switch (key.code) {
    case scan::F1:
      enterNumber(program, kVoltsPhaseField);
      break;
    case scan::F2:
      enterNumber(program, kVoltageDipField);
      break;
    case scan::F3:
      enterNumber(program, kFuelField);
      break;
    case scan::F4:
      enterNumber(program, kAltitudeField);
      break;
    case scan::F5:
      enterNumber(program, kTemperatureField);
      break;
    case scan::F6:
      enterNumber(program, kLightingField);
      break;
    case scan::F9:
      enterProjectDateAndTime(program);
      break;
    case scan::ShiftF2:
      refreshDateAndTime(program);
      break;
    case scan::F8:
      enterMotorLoads(program);
      break;
    case scan::F10:
      sizeGensets(program);
      break;
    case scan::End:
      program.running = false;
      break;
    case scan::ShiftF1:
      runFileUtility(program);
      drawConfigurationScreen(program.context, program.configuration);
      break;
    default:
      break;
  }
}

}  // namespace planka
