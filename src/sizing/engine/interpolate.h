#pragma once
// The straight-line interpolation the load arithmetic reads its model data tables with, kept
// apart so that the order of its single-precision steps is pinned down in one place.

namespace planka::sizing {

// Straight-line value at x through (x1, y1) and (x2, y2), in single precision and in this order:
// a = (x2 - x) * (y2 - y1); b = a / (x2 - x1); result = y2 - b. It gives y2 at x2 and y1 at x1.
// Points with the same x (only bad table data has them) give y2 instead of dividing by zero.
float interpolate(float x2, float x1, float y2, float y1, float x);

}  // namespace planka::sizing
