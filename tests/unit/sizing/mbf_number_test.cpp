#include "sizing/engine/mbf_number.h"

#include <gtest/gtest.h>

#include <cmath>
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

TEST(MbfNumber, ValuesTheFormatCannotHoldAreRefusedOrFlushed) {
  EXPECT_THROW(encodeMbf(std::ldexp(1.0f, 127)), std::range_error);
  EXPECT_THROW(encodeMbf(NAN), std::range_error);
  EXPECT_THROW(encodeMbf(INFINITY), std::range_error);
  EXPECT_EQ(encodeMbf(std::ldexp(1.0f, -140)), (MbfBytes{0, 0, 0, 0}));
  EXPECT_EQ(decodeMbf(encodeMbf(std::ldexp(1.0f, -128))), std::ldexp(1.0f, -128));
}

}  // namespace
}  // namespace planka::sizing
