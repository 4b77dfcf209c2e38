#pragma once
// The order the load figures must leave the lines in, as the two bubble sorts the sizing is
// described by give it. The load figures sort faster ways; the tests hold them to this order.

#include <cstddef>
#include <utility>
#include <vector>

namespace planka::testing {

// Passes over the adjacent pairs, swapping when the key of the first is larger, until a pass
// makes no swap. A NaN key compares with nothing: a line holding one is never swapped.
template <typename Line>
void bubbleSort(std::vector<Line>& lines, float Line::*key) {
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i].*key > lines[i + 1].*key) {
        std::swap(lines[i], lines[i + 1]);
        swapped = true;
      }
    }
  }
}

}  // namespace planka::testing
