/*
 * Checks the conversion between float and four-byte MBF numbers, where byte 3 is the exponent and
 * the top bit of byte 2 is the sign. Documented pairs run in both directions. Exponents 1 to 255
 * are then swept twice, once back through the encoder and once against a value computed apart from
 * the decoder. The other cases pin the ends of the range: exponent zero, flushing to zero and
 * refusal by exception.
 */
#include "sizing/engine/mbf_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace planka::sizing {
namespace {

struct Example {
  float value;
  MbfBytes bytes;
};

TEST(MbfNumber, DecodesAndEncodesTheDocumentedExamples) {
  const Example examples[] = {
      {1.0f, {0x00, 0x00, 0x00, 0x81}},  {1000.0f, {0x00, 0x00, 0x7A, 0x8A}},
      {0.85f, {0x9A, 0x99, 0x59, 0x80}}, {-1.0f, {0x00, 0x00, 0x80, 0x81}},
      {0.0f, {0x00, 0x00, 0x00, 0x00}},
  };
  for (const Example& e : examples) {
    EXPECT_EQ(decodeMbf(e.bytes), e.value) << e.value;
    EXPECT_EQ(encodeMbf(e.value), e.bytes) << e.value;
  }
}

TEST(MbfNumber, ExponentZeroIsZeroWhateverTheOtherBytes) {
  EXPECT_EQ(decodeMbf({0xFF, 0xFF, 0xFF, 0x00}), 0.0f);
  // -0.0f compares equal to 0.0f, so signbit is needed to show that the sign bit in byte 2 is
  // dropped.
  EXPECT_FALSE(std::signbit(decodeMbf({0x00, 0x00, 0x80, 0x00})));
}

TEST(MbfNumber, EveryExponentDecodesToAFiniteValueAndNormalOnesRoundTrip) {
  for (int e = 1; e <= 255; ++e) {
    for (MbfBytes bytes : {MbfBytes{0x00, 0x00, 0x00, 0}, MbfBytes{0xFF, 0xFF, 0xFF, 0},
                           MbfBytes{0x35, 0x12, 0x47, 0}}) {
      bytes[3] = static_cast<std::uint8_t>(e);
      const float value = decodeMbf(bytes);
      ASSERT_TRUE(std::isfinite(value)) << e;
      ASSERT_NE(value, 0.0f) << e;
      // Below exponent 3 the value is a subnormal float and keeps fewer mantissa bits.
      if (e >= 3) {
        ASSERT_EQ(encodeMbf(value), bytes) << e;
      }
    }
  }
}

// The value is +-m x 2^(e - 152), m = ((byte 2 OR 0x80) x 65536) + (byte 1 x 256) + byte 0:
// formed exactly in double precision and rounded once to single, it is what every four bytes
// decode to, subnormal results included.
TEST(MbfNumber, EveryExponentAndSignDecodesToTheFormulaValue) {
  // The low bits are chosen for the rounding at exponents 1 and 2. At exponent 1 a float keeps m /
  // 4: m = 0x800006 lies halfway and goes up to the even 0x200002, while 0xC00002 goes down to
  // 0x300000.
  const MbfBytes mantissas[] = {{0x00, 0x00, 0x00, 0}, {0x01, 0x00, 0x00, 0}, {0xFF, 0xFF, 0x7F, 0},
                                {0x9A, 0x99, 0x59, 0}, {0x03, 0x00, 0x00, 0}, {0x02, 0x00, 0x40, 0},
                                {0x06, 0x00, 0x00, 0}, {0x35, 0x12, 0x47, 0}};
  for (int e = 1; e <= 255; ++e) {
    for (MbfBytes bytes : mantissas) {
      for (std::uint8_t sign : {0x00, 0x80}) {
        bytes[2] = static_cast<std::uint8_t>((bytes[2] & 0x7F) | sign);
        bytes[3] = static_cast<std::uint8_t>(e);
        const double m = ((bytes[2] | 0x80) * 65536.0) + bytes[1] * 256.0 + bytes[0];
        const float expected = static_cast<float>((sign ? -m : m) * std::pow(2.0, e - 152));
        ASSERT_EQ(decodeMbf(bytes), expected) << "exponent " << e << ", byte 2 " << int{bytes[2]};
      }
    }
  }
}

TEST(MbfNumber, ValuesTheFormatCannotHoldAreRefusedOrFlushed) {
  // Exponent 255 reaches just under 2^127, so 2^127 is the first power of two too large.
  EXPECT_THROW(encodeMbf(std::ldexp(1.0f, 127)), std::range_error);
  EXPECT_THROW(encodeMbf(NAN), std::range_error);
  EXPECT_THROW(encodeMbf(INFINITY), std::range_error);
  // The smallest nonzero magnitude is 2^-128, at exponent 1; 2^-140 lies below it and becomes four
  // zero bytes.
  EXPECT_EQ(encodeMbf(std::ldexp(1.0f, -140)), (MbfBytes{0, 0, 0, 0}));
  EXPECT_EQ(decodeMbf(encodeMbf(std::ldexp(1.0f, -128))), std::ldexp(1.0f, -128));
}

}  // namespace
}  // namespace planka::sizing
