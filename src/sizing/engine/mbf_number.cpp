#include "sizing/engine/mbf_number.h"

#include <cmath>
#include <stdexcept>

namespace planka::sizing {

float decodeMbf(const MbfBytes& bytes) {
  const int exponent = bytes[3];
  if (exponent == 0) return 0.0f;
  const std::uint32_t mantissa =
      (std::uint32_t{bytes[2]} | 0x80u) << 16 | std::uint32_t{bytes[1]} << 8 | bytes[0];
  // The mantissa has 24 bits and the exponent ranges from -151 to 103, so the result is
  // always a finite float (the smallest ones come out as subnormals).
  const float magnitude = std::ldexp(static_cast<float>(mantissa), exponent - 152);
  return (bytes[2] & 0x80u) ? -magnitude : magnitude;
}

MbfBytes encodeMbf(float value) {
  if (!std::isfinite(value)) throw std::range_error("not a finite number");
  if (value == 0.0f) return {0, 0, 0, 0};
  int binaryExponent = 0;
  const float fraction = std::frexp(std::fabs(value), &binaryExponent);  // in [0.5, 1)
  const int exponent = binaryExponent + 128;
  if (exponent > 255) throw std::range_error("number too large for the image format");
  if (exponent < 1) return {0, 0, 0, 0};
  const auto mantissa = static_cast<std::uint32_t>(std::ldexp(fraction, 24));
  MbfBytes bytes{};
  bytes[0] = static_cast<std::uint8_t>(mantissa & 0xFFu);
  bytes[1] = static_cast<std::uint8_t>((mantissa >> 8) & 0xFFu);
  bytes[2] = static_cast<std::uint8_t>((mantissa >> 16) & 0x7Fu);
  if (value < 0.0f) bytes[2] |= 0x80u;
  bytes[3] = static_cast<std::uint8_t>(exponent);
  return bytes;
}

}  // namespace planka::sizing
