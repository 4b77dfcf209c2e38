// Drawing the configuration screen. The redraw is either the whole screen or one label block;
// nothing else is ever redrawn, so there is no redraw mode to keep between calls.

#include "sizing/screens/configuration_screen.h"

#include "common/format/number_format.h"

namespace planka {

namespace {

// Where a value's mask starts. That is one column left of the entry field in the key handler:
// altitude is drawn from column 29 and typed from column 30.
struct ValuePlace {
  int row;
  int column;
  std::string_view mask;
};

// The masks for the six numbers must stay the same as those in the key handler's field table, or a
// value would look different after a redraw than after its entry.
ValuePlace placeOf(ConfigurationItem item) {
  switch (item) {
    case ConfigurationItem::VoltsPhase:
      return {15, 29, "##"};
    case ConfigurationItem::VoltageDip:
      return {16, 29, "##"};
    case ConfigurationItem::Fuel:
      return {17, 29, "##"};
    case ConfigurationItem::Altitude:
      return {18, 29, "######"};
    case ConfigurationItem::Temperature:
      return {19, 29, "####"};
    case ConfigurationItem::Lighting:
      return {20, 29, "####.#"};
    // The leading space in these three masks fills the cell after the label, so the text itself
    // begins at columns 10, 52 and 70, where typing starts.
    case ConfigurationItem::Project:
      return {4, 9, " \\                            \\"};
    case ConfigurationItem::JobDate:
      return {4, 51, " \\        \\"};
    case ConfigurationItem::JobTime:
      return {4, 69, " \\      \\"};
  }
  // Covers a value outside the enumeration, with an empty mask to match the empty text from
  // valueOf.
  return {25, 1, ""};
}

// Has to cover the same items as placeOf, since drawConfigurationValue pairs the two results. The
// whole-number choices are converted to float, like the other numbers.
MaskValue valueOf(const sizing::SizingConfiguration& job, ConfigurationItem item) {
  switch (item) {
    case ConfigurationItem::VoltsPhase:
      return static_cast<float>(job.voltsPhase);
    case ConfigurationItem::VoltageDip:
      return static_cast<float>(job.voltageDip);
    case ConfigurationItem::Fuel:
      return static_cast<float>(job.fuel);
    case ConfigurationItem::Altitude:
      return job.altitudeFt;
    case ConfigurationItem::Temperature:
      return job.temperatureF;
    case ConfigurationItem::Lighting:
      return job.lightingKw;
    case ConfigurationItem::Project:
      return job.project;
    case ConfigurationItem::JobDate:
      return job.jobDate;
    case ConfigurationItem::JobTime:
      return job.jobTime;
  }
  return std::string();
}

// A new item must be added here as well as in placeOf and valueOf, or the full redraw leaves it
// out.
constexpr ConfigurationItem kItemsInDrawingOrder[] = {
    ConfigurationItem::Project,    ConfigurationItem::JobDate,     ConfigurationItem::JobTime,
    ConfigurationItem::VoltsPhase, ConfigurationItem::VoltageDip,  ConfigurationItem::Fuel,
    ConfigurationItem::Altitude,   ConfigurationItem::Temperature, ConfigurationItem::Lighting,
};

// Selects no colours itself; the texts appear in whatever role the caller chose last.
void writeAll(ProgramContext& context, std::span<const PlacedText> texts) {
  for (const PlacedText& text : texts) context.writeAt(text.row, text.column, text.text);
}

}  // namespace

void drawConfigurationScreen(ProgramContext& context, const sizing::SizingConfiguration& job) {
  context.select(Role::Normal);
  context.screen().clear();
  context.select(Role::Highlighted);
  writeAll(context, highlightedFrameTexts());
  context.select(Role::Normal);
  writeAll(context, normalFrameTexts());
  for (ConfigurationItem item : kItemsInDrawingOrder) drawConfigurationValue(context, job, item);
  // Needed because each value drawn above leaves REVERSED selected, which the label blocks would
  // otherwise take on.
  context.select(Role::Normal);
  // Relies on the LabelBlock enumerators running without a gap from 1 to kLabelBlockCount.
  for (int block = 1; block <= kLabelBlockCount; ++block) {
    drawLabelBlock(context, static_cast<LabelBlock>(block));
  }
}

// Writes the same texts to the same cells every time, so a change of colours needs no clearing
// first.
void drawLabelBlock(ProgramContext& context, LabelBlock block) {
  writeAll(context, labelBlockTexts(block));
}

void drawConfigurationValue(ProgramContext& context, const sizing::SizingConfiguration& job,
                            ConfigurationItem item) {
  const ValuePlace place = placeOf(item);
  // Stays selected on return, so a caller that draws anything else next has to select its own
  // role.
  context.select(Role::Reversed);
  context.writeAt(place.row, place.column, formatMask(place.mask, {valueOf(job, item)}));
}

}  // namespace planka
