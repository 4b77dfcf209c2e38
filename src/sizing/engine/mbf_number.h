#pragma once
// The 4-byte number format of the model data images: byte 3 is the exponent biased by 128
// (0 means the value 0), bit 7 of byte 2 the sign, and bytes 2, 1, 0 the mantissa with its
// leading bit implied. The value is +-m x 2^(e - 152).

#include <array>
#include <bit>
#include <cstdint>

namespace planka::sizing {

using MbfBytes = std::array<std::uint8_t, 4>;

// Exponents 1 and 2 give values below the smallest normal float, rounded to a subnormal one.
float decodeSmallMbf(std::uint32_t word);

// The four bytes of a value as one little-endian word: byte 0 lowest, the exponent highest.
inline std::uint32_t mbfWord(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

// The bits of the single precision value of a word whose exponent is 0 (the value 0) or 3 and
// above, without a branch, so that a whole table decodes in one straight loop.
inline std::uint32_t normalMbfBits(std::uint32_t word) {
  const std::uint32_t exponent = word >> 24;
  const std::uint32_t bits = (word & 0x800000u) << 8 | (exponent - 2) << 23 | (word & 0x7FFFFFu);
  return bits & (0u - static_cast<std::uint32_t>(exponent != 0));
}

// Any four bytes decode to a finite float; none is rejected. Inline and without a library call
// for every exponent from 3 on: the model data images hold some 2800 values, read at every
// start. The mantissa m has 24 bits, its leading one implied, so m x 2^(e - 152) is the single
// precision number 1.f x 2^(e - 129): the sign and the 23 fraction bits stay where they are,
// and the biased exponent is e - 2.
inline float decodeMbfWord(std::uint32_t word) {
  const std::uint32_t exponent = word >> 24;
  if (exponent - 1u < 2u) return decodeSmallMbf(word);  // exponents 1 and 2
  return std::bit_cast<float>(normalMbfBits(word));
}

inline float decodeMbf(const MbfBytes& bytes) { return decodeMbfWord(mbfWord(bytes.data())); }

// The bytes of a value. Exact for every float from 2^-128 up to below 2^127; smaller magnitudes
// are written as 0. Throws std::range_error for a value too large, infinity or NaN, which the
// format cannot hold.
MbfBytes encodeMbf(float value);

}  // namespace planka::sizing
