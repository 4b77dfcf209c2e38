#pragma once
// The generator set specification request: which option, and the cooling system, governor and
// day tank of the set; the values the specification document needs, then the hand-over to
// PLANKA03 with the shared block.

#include "sizing/screens/sizing_program.h"

namespace planka {

// Runs the dialogue from the options menu. Returns to the menu when the user answers N to the
// first question; otherwise it ends with the hand-over to PLANKA03, which does not return (a
// hand-over that returns, as in tests, brings the menu back).
void runSpecificationRequest(SizingProgram& program);

// The values for the document from option `optionNumber` (1 to optionCount) of the last sizing:
// the texts, the power factor, the kVA and the full-load amperes. The three choices are not
// touched.
void fillSpecificationValues(SizingProgram& program, int optionNumber);

}  // namespace planka
