#pragma once
// The value axis of a chart: a top a little above the largest value and ticks at round steps
// (1, 2 or 5 times a power of ten, at most seven of them), so that the labels read easily. Pure,
// for the tests.

#include <string>

namespace planka::pdf {

struct AxisScale {
  double top = 1;   // the value at the end of the axis, a whole number of ticks
  double tick = 1;  // the distance between labelled ticks
};

// For values from 0 to `largest`; a largest value of 0 or less (or not a number) gets the axis
// 0 to 1.
AxisScale axisScaleFor(double largest);

// A tick's label: no decimals when the tick step is whole, else as many as the step needs.
std::string tickLabel(double value, double tick);

}  // namespace planka::pdf
