// The drawing rotation's sine and cosine: the same floats as the library's double sin
// and cos rounded to float, for angles across the whole reduced range and at its edges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "framework/graphics_sincos.h"

namespace {

float FromBits(uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

uint32_t Bits(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, 4);
  return bits;
}

// True when both results carry the library's bits (any NaN matches a NaN).
::testing::AssertionResult MatchesLibrary(float radians) {
  float s = 0, c = 0;
  rt_graphics_SinCos(radians, &s, &c);
  float libS = static_cast<float>(std::sin(static_cast<double>(radians)));
  float libC = static_cast<float>(std::cos(static_cast<double>(radians)));
  bool sameS = Bits(s) == Bits(libS) || (std::isnan(s) && std::isnan(libS));
  bool sameC = Bits(c) == Bits(libC) || (std::isnan(c) && std::isnan(libC));
  if (sameS && sameC) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::hexfloat << "angle " << radians << ": sin " << s << " (library "
                                       << libS << "), cos " << c << " (library " << libC << ")";
}

TEST(RotationSinCos, EdgesOfEachBranchMatchTheLibrary) {
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<float> angles = {0.0f, -0.0f, FromBits(1), -FromBits(1), 1e-30f, 0x1p-27f, 0x1.fffffep-28f,
                               0x1.000002p-27f, 0.785398f, 0.7853982f, 1.5707963f, 1.5707964f, 3.1415927f,
                               -3.1415927f, 4.712389f, 6.2831855f, 0x1p16f, 0x1.fffffep15f, -0x1p16f, 1e20f,
                               3e38f, inf, -inf, std::numeric_limits<float>::quiet_NaN()};
  // Floats next to multiples of pi/2, where the reduced angle is smallest.
  for (int k = 1; k < 40000; k += 97) {
    float nearest = static_cast<float>(k * 1.5707963267948966);
    angles.push_back(std::nextafter(nearest, -inf));
    angles.push_back(nearest);
    angles.push_back(std::nextafter(nearest, inf));
  }
  for (float angle : angles) EXPECT_TRUE(MatchesLibrary(angle));
}

TEST(RotationSinCos, SweepOfTheReducedRangeMatchesTheLibrary) {
  // Every 257th float of either sign below 2^16 radians, the range reduced inline.
  int failures = 0;
  for (uint32_t bits = 0; bits < Bits(0x1p16f) && failures < 5; bits += 257) {
    for (uint32_t sign : {0u, 0x80000000u}) {
      ::testing::AssertionResult result = MatchesLibrary(FromBits(bits | sign));
      if (!result) {
        ADD_FAILURE() << result.message();
        ++failures;
      }
    }
  }
}

}  // namespace
