/*
 * Holds the conversions that the header does not do inline: decoding words with exponent 1 or 2,
 * and encoding a float with its range checks.
 */
#include "sizing/engine/mbf_number.h"

#include <cmath>
#include <stdexcept>

namespace planka::sizing {

float decodeSmallMbf(std::uint32_t word) {
  const int exponent = static_cast<int>(word >> 24);
  if (exponent == 0) return 0.0f;
  // The implied leading one overwrites the sign bit here, so the sign has to be taken from `word`
  // afterwards.
  const std::uint32_t mantissa = (word & 0xFFFFFFu) | 0x800000u;
  // Exponents down to -151: the smallest values come out as subnormals, rounded to nearest.
  const float magnitude = std::ldexp(static_cast<float>(mantissa), exponent - 152);
  return (word & 0x800000u) ? -magnitude : magnitude;
}

MbfBytes encodeMbf(float value) {
  if (!std::isfinite(value)) throw std::range_error("not a finite number");
  if (value == 0.0f) return {0, 0, 0, 0};
  int binaryExponent = 0;
  const float fraction = std::frexp(std::fabs(value), &binaryExponent);  // in [0.5, 1)
  // For 1.0f, frexp gives 0.5 and 1, so the exponent is 129 and the mantissa 0x800000: bytes 0, 0,
  // 0, 129.
  const int exponent = binaryExponent + 128;
  if (exponent > 255) throw std::range_error("number too large for the image format");
  if (exponent < 1) return {0, 0, 0, 0};
  const auto mantissa = static_cast<std::uint32_t>(std::ldexp(fraction, 24));
  MbfBytes bytes{};
  bytes[0] = static_cast<std::uint8_t>(mantissa & 0xFFu);
  bytes[1] = static_cast<std::uint8_t>((mantissa >> 8) & 0xFFu);
  // Dropping the leading one frees bit 7 for the sign.
  bytes[2] = static_cast<std::uint8_t>((mantissa >> 16) & 0x7Fu);
  if (value < 0.0f) bytes[2] |= 0x80u;
  bytes[3] = static_cast<std::uint8_t>(exponent);
  return bytes;
}

}  // namespace planka::sizing
