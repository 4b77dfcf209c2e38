#pragma once
// The load extensions the tests of starting methods and non-linear loads write their lines
// with: a motor started by a method (with its tap or current limit), a UPS, and a non-linear
// load (a UPS or a drive) with its rectifier or its own sizing factor. One set of builders, so
// that every test means the same line by the same words.

#include <optional>

#include "sizing/job/job.h"

namespace planka::testing {

// A motor line started by `method`, with the tap (autotransformer, reactor) or the current
// limit (soft starter, VFD) when given.
inline sizing::LoadExtension started(sizing::StartingMethod method, std::optional<int> tap = {},
                                     std::optional<double> limit = {}) {
  sizing::LoadExtension e;
  e.start = method;
  e.tapPercent = tap;
  e.currentLimit = limit;
  return e;
}

// A non-linear line: a UPS, or (as a motor) a drive started by a VFD; with its rectifier or a
// sizing factor given directly.
inline sizing::LoadExtension nonLinear(sizing::LoadKind kind,
                                       std::optional<sizing::Rectifier> rectifier,
                                       std::optional<double> factor = {}) {
  sizing::LoadExtension e;
  e.kind = kind;
  if (kind == sizing::LoadKind::Motor) e.start = sizing::StartingMethod::Vfd;
  e.rectifier = rectifier;
  e.sizingFactor = factor;
  return e;
}

// A UPS line, by its input kW, with the rectifier when given.
inline sizing::LoadExtension ups(std::optional<sizing::Rectifier> rectifier = {}) {
  return nonLinear(sizing::LoadKind::Ups, rectifier);
}

}  // namespace planka::testing
