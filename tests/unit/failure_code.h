#pragma once
// The error code a step fails with, or 0 when it does not fail.

#include <functional>

#include "common/platform/failure.h"

namespace planka::testing {

inline int failureCodeOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const Failure& failure) {
    return failure.code;
  }
  return 0;
}

}  // namespace planka::testing
