#pragma once
// The 4-byte number format of the model data images: byte 3 is the exponent biased by 128
// (0 means the value 0), bit 7 of byte 2 the sign, and bytes 2, 1, 0 the mantissa with its
// leading bit implied. The value is +-m x 2^(e - 152).

#include <array>
#include <cstdint>

namespace planka::sizing {

using MbfBytes = std::array<std::uint8_t, 4>;

// Any four bytes decode to a finite float; none is rejected.
float decodeMbf(const MbfBytes& bytes);

// The bytes of a value. Exact for every float from 2^-128 up to below 2^127; smaller magnitudes
// are written as 0. Throws std::range_error for a value too large, infinity or NaN, which the
// format cannot hold.
MbfBytes encodeMbf(float value);

}  // namespace planka::sizing
