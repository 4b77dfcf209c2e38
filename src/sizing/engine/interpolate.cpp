/*
 * Works back from the second point: halfway between 4 and 8 gives 8 - 2 = 6.
 */
#include "sizing/engine/interpolate.h"

namespace planka::sizing {

float interpolate(float x2, float x1, float y2, float y1, float x) {
  if (x2 == x1) return y2;
  const float a = (x2 - x) * (y2 - y1);
  const float b = a / (x2 - x1);
  return y2 - b;
}

}  // namespace planka::sizing
