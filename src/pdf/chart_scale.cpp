#include "pdf/chart_scale.h"

#include <cmath>
#include <cstdio>

namespace planka::pdf {

AxisScale axisScaleFor(double largest) {
  if (!(largest > 0) || !std::isfinite(largest)) return {1, 0.2};
  // Room above the highest bar for its value label, and the finest round step that needs no more
  // than seven ticks.
  const double span = largest * 1.1;
  double magnitude = std::pow(10.0, std::floor(std::log10(span / 10)));
  for (;; magnitude *= 10) {
    for (const double factor : {1.0, 2.0, 5.0}) {
      const double tick = factor * magnitude;
      const double ticks = std::ceil(span / tick - 1e-9);
      if (ticks <= 7) return {ticks * tick, tick};
    }
  }
}

std::string tickLabel(double value, double tick) {
  int decimals = 0;
  while (decimals < 6 && std::fabs(tick * std::pow(10.0, decimals) -
                                   std::round(tick * std::pow(10.0, decimals))) > 1e-6) {
    ++decimals;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace planka::pdf
