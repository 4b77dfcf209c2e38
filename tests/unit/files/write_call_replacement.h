#pragma once
// A write call of a test's own (a disk that fills up, a slow or interrupted one) for as long as
// the replacement lives; the one before is restored however the test leaves the scope.

#include "common/platform/write_all.h"

namespace planka::testing {

struct WriteCallReplacement {
  explicit WriteCallReplacement(WriteCall call) : previous(replaceWriteCallForTesting(call)) {}
  ~WriteCallReplacement() { replaceWriteCallForTesting(previous); }
  WriteCallReplacement(const WriteCallReplacement&) = delete;
  WriteCallReplacement& operator=(const WriteCallReplacement&) = delete;
  WriteCall previous;
};

}  // namespace planka::testing
