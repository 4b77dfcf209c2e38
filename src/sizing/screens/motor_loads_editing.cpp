#include "sizing/screens/motor_loads_editing.h"

#include <algorithm>
#include <cmath>

#include "sizing/engine/builtin_tables.h"

namespace planka::sizing {

namespace {

// What the user typed into a line; the computed figures belong to the sizing and stay put.
void takeEntries(MotorLoad& to, const MotorLoad& from) {
  to.step = from.step;
  to.quantity = from.quantity;
  to.horsepower = from.horsepower;
  to.codeLetter = from.codeLetter;
  to.description = from.description;
}

}  // namespace

bool isValidCodeLetter(std::string_view code) { return findCodeLetter(code) != 0; }

bool hasNoCode(std::string_view code) {
  return code.empty() || static_cast<unsigned char>(code.front()) < '!';
}

int highestStepOffered(const MotorLoadList& list, int lastLineInUse) {
  int highest = 2;
  const int last = std::clamp(lastLineInUse, 0, MaxLoadLines);
  for (int line = 1; line <= last; ++line) {
    const float step = list.lines[static_cast<std::size_t>(line)].step;
    // A step from a damaged configuration may be anything; only a sensible one raises the offer.
    if (std::isfinite(step) && step > static_cast<float>(highest)) {
      highest = static_cast<int>(std::min(std::lround(step) + 1, long{HighestStep}));
    }
  }
  return std::min(highest, HighestStep);
}

void deleteLoadLine(MotorLoadList& list, int line, int lastLineInUse) {
  const int last = std::min(lastLineInUse, MaxLoadLines);
  if (line < 1 || line > last) return;
  const MotorLoad empty;
  auto at = [&list](int i) -> MotorLoad& { return list.lines[static_cast<std::size_t>(i)]; };
  for (int i = line; i <= last; ++i) takeEntries(at(i), i < MaxLoadLines ? at(i + 1) : empty);
  // The line after the last one in use may hold what was typed into it without completing it:
  // it has moved up with the others, and its own place becomes empty so nothing stands twice.
  if (last < MaxLoadLines) takeEntries(at(last + 1), empty);
}

void recountLoads(MotorLoadList& list) {
  int count = 0;
  while (count < MaxLoadLines &&
         !hasNoCode(list.lines[static_cast<std::size_t>(count + 1)].codeLetter)) {
    ++count;
  }
  list.loadCount = static_cast<std::int16_t>(count);
}

}  // namespace planka::sizing
