#pragma once
// The field entry routine: one typed value at a row, column and width, numeric ("N") or text.
// The typed characters are read back from the screen on Enter.

#include <string>
#include <utility>

#include "common/platform/console.h"
#include "common/ui/colour_scheme.h"
#include "common/ui/error_handler.h"

namespace planka {

// Inputs and outputs of the routine. A program keeps one of these for all its fields: after an
// entry ended with an ending key, value and text still hold the previous completed entry.
struct FieldEntry {
  // Inputs.
  int row = 1;
  int column = 1;
  int lastOffset = 0;       // the field is lastOffset + 1 characters wide
  std::string kind = "N";   // "N" numeric, anything else text
  float minimum = 0;
  float maximum = 0;
  bool rangeCheck = false;  // cleared by the routine when it returns
  std::string mask;         // written back one column left of the field
  // Outputs.
  float value = 0;
  std::string text;
  int endingKey = 0;  // 0 for Enter, else 72, 73, 79, 80, 81 or 83

  // Set the inputs for the next call; the outputs keep the previous entry's results.
  void setNumeric(int atRow, int atColumn, int atLastOffset, float min, float max,
                  bool checkRange, std::string outputMask) {
    setPlace(atRow, atColumn, atLastOffset, "N");
    minimum = min;
    maximum = max;
    rangeCheck = checkRange;
    mask = std::move(outputMask);
  }
  void setText(int atRow, int atColumn, int atLastOffset) {
    setPlace(atRow, atColumn, atLastOffset, "A");
    rangeCheck = false;
  }

 private:
  void setPlace(int atRow, int atColumn, int atLastOffset, std::string fieldKind) {
    row = atRow;
    column = atColumn;
    lastOffset = atLastOffset;
    kind = std::move(fieldKind);
  }
};

void enterField(Console& console, const ColourScheme& colours, ErrorHandler& errors,
                FieldEntry& field);

}  // namespace planka
