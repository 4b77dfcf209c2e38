#pragma once
// The changes the motor loads entry makes to the load list, apart from the screen: which code
// letters are accepted, the steps the STEP field offers, deleting a line and counting the lines
// in use.

#include <string_view>

#include "common/ui/entry_ranges.h"
#include "sizing/engine/motor_load.h"

namespace planka::sizing {

// The largest starting step the STEP field ever accepts: the load list has 18 steps.
inline constexpr int HighestStep = static_cast<int>(kStepRange.maximum);
static_assert(HighestStep == MaxLoadLines);

// True when the code is the upper- or lower-case letter of a row of the code letter table
// (exactly, so "a" and "A" both pass and "I", "O", "Q", a blank or nothing at all do not).
bool isValidCodeLetter(std::string_view code);

// A code that sorts below "!" (nothing, a blank, a control character) marks a line not in use.
bool hasNoCode(std::string_view code);

// The highest step the STEP field offers when lines 1 to lastLineInUse are shown: 2 at least,
// and one more than any step above what was offered so far, never beyond HighestStep.
int highestStepOffered(const MotorLoadList& list, int lastLineInUse);

// Removes line `line` of the lines 1 to lastLineInUse: each following line moves up by one and
// the place the last of them left becomes an empty line. The computed figures stay where they
// are; the next sizing computes them again. A line outside 1 to lastLineInUse changes nothing.
void deleteLoadLine(MotorLoadList& list, int line, int lastLineInUse);

// The lines in use: those with a code, counted from line 1 up to the first line without one.
void recountLoads(MotorLoadList& list);

}  // namespace planka::sizing
