/*
 * Holds the constant texts of the configuration screen with their rows and columns, and hands them
 * out as spans for the drawing code to write. The frame is split by colour, while each label block
 * gathers the texts of one field, so that they can be redrawn together in another colour. The
 * arrays live as long as the program, so a span stays valid after the call.
 */
#include "sizing/screens/configuration_labels.h"

namespace planka {

namespace {

constexpr PlacedText kHighlightedFrame[] = {
    {1, 16, "G E N E R A T O R   S I Z I N G   S O F T W A R E"},
    {2, 29, "GENERATOR CONFIGURATION"},
    {21, 47, "[End]-> END SIZING SESSION"},
};

constexpr PlacedText kNormalFrame[] = {
    {15, 50, "F8-> ENTER MOTOR LOADS"},
    {17, 49, "F10-> SIZE GENSET(S)"},
    {18, 49, "SF1-> FILE UTILITY"},
    {19, 49, "SF2-> REFRESH DATE AND TIME"},
};

// The number before each entry is the value the job stores, so a change to the list must agree
// with kVoltsPhaseRange and kHighestVoltsPhase.
constexpr PlacedText kVoltsPhaseBlock[] = {
    {6, 7, "VOLTS / PHASE"},
    {7, 7, "-------------"},
    {8, 1, "1. 120/240 VOLT  1 PHASE"},
    {9, 1, "2. 120/240 VOLT  3 PHASE"},
    {10, 1, "3. 120/208 VOLT  3 PHASE"},
    {11, 1, "4. 139/240 VOLT  3 PHASE"},
    {12, 1, "5. 277/480 VOLT  3 PHASE"},
    {13, 1, "6. 347/600 VOLT  3 PHASE"},
    {15, 1, "F1-> VOLTAGE/PHASE ........."},
    {15, 34, "(1 THRU 6)"},
};

// The job holds the list number, not the percentage: 3 stands for 20%, 6 for 35%.
constexpr PlacedText kVoltageDipBlock[] = {
    {6, 39, "MAX VOLTAGE DIP"},
    {7, 39, "---------------"},
    {8, 37, "1. 10% VOLTAGE DIP"},
    {9, 37, "2. 15% VOLTAGE DIP"},
    {10, 37, "3. 20% VOLTAGE DIP"},
    {11, 37, "4. 25% VOLTAGE DIP"},
    {12, 37, "5. 30% VOLTAGE DIP"},
    {13, 37, "6. 35% VOLTAGE DIP"},
    {16, 1, "F2-> MAX VOLTAGE DIP ......."},
    {16, 34, "(1 THRU 6)"},
};

// Position matters here too: the specification request asks for a day tank only when the stored
// fuel is 1, DIESEL.
constexpr PlacedText kFuelBlock[] = {
    {6, 69, "FUEL TYPE"},
    {7, 69, "---------"},
    {8, 67, "1. DIESEL"},
    {9, 67, "2. GASOLINE"},
    {10, 67, "3. LP GAS"},
    {11, 67, "4. NATURAL GAS"},
    {17, 1, "F3-> FUEL TYPE ............."},
    {17, 34, "(1 THRU 4)"},
};

// Like the other F1 to F6 labels, this fills columns 1 to 28, so redrawing it leaves the value
// from column 29 on untouched.
constexpr PlacedText kAltitudeBlock[] = {
    {18, 1, "F4-> ALTITUDE  (in feet)...."},
};

// Character 248 of the PC character set is the degree sign.
constexpr PlacedText kTemperatureBlock[] = {
    {19, 1,
     "F5-> TEMPERATURE (in F\xF8"
     ") ..."},
};

constexpr PlacedText kLightingBlock[] = {
    {20, 1, "F6-> LIGHTING LOAD (in kw) ."},
};

// The F9 line belongs to this block and not to the normal frame, so it is highlighted together
// with the three labels it serves.
constexpr PlacedText kProjectBlock[] = {
    {16, 50, "F9-> PROJECT, DATE & TIME"},
    {4, 1, "PROJECT:"},
    {4, 46, "DATE:"},
    {4, 64, "TIME:"},
};

}  // namespace

std::span<const PlacedText> highlightedFrameTexts() { return kHighlightedFrame; }
std::span<const PlacedText> normalFrameTexts() { return kNormalFrame; }

std::span<const PlacedText> labelBlockTexts(LabelBlock block) {
  switch (block) {
    case LabelBlock::VoltsPhase:
      return kVoltsPhaseBlock;
    case LabelBlock::VoltageDip:
      return kVoltageDipBlock;
    case LabelBlock::Fuel:
      return kFuelBlock;
    case LabelBlock::Altitude:
      return kAltitudeBlock;
    case LabelBlock::Temperature:
      return kTemperatureBlock;
    case LabelBlock::Lighting:
      return kLightingBlock;
    case LabelBlock::Project:
      return kProjectBlock;
  }
  // Reached only with a value that is no enumerator; the empty span draws nothing.
  return {};
}

}  // namespace planka
