#pragma once
// The checks the fuzz targets hold their parsers' results to. A failed check aborts, which
// libFuzzer reports as a crash and keeps the input of.

#include <cstdlib>
#include <string_view>

namespace planka::fuzz {

inline void require(bool condition) {
  if (!condition) std::abort();
}

// A control byte (0 to 31, and 127): what no text a reader hands to a job may hold
// (common/text/control_bytes.h).
inline bool hasControlByte(std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) return true;
  }
  return false;
}

}  // namespace planka::fuzz
