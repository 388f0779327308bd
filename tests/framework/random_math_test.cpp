// The random generator against its recurrence computed here in 64-bit arithmetic, and
// the math module's edge values.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>

#include "framework/math.h"
#include "framework/random.h"

namespace {

// The reference: state * 1664525 + 1013904223 mod 2^32, value = top 24 bits / 2^24.
struct Reference {
  // Held in 64 bits so the multiply never wraps: a state under 2^32 times 1664525 stays under
  // 2^53, and the mod then gives what a 32-bit wrap would.
  uint64_t state;
  float Next() {
    state = (state * 1664525 + 1013904223) % 4294967296ull;
    // The top 24 bits fit a float exactly and dividing by 2^24 is exact, so values lie in [0, 1 -
    // 2^-24].
    return static_cast<float>(static_cast<double>(state >> 8) / 16777216.0);
  }
};

TEST(Random, SequenceFromTheStartSeedFollowsTheRecurrence) {
  rt_random_Seed = 1234;
  // The first step worked out by hand: 1234 * 1664525 + 1013904223 = 3067928073.
  float first = rt_random_Rnd();
  // Read through uint32_t since 3067928073 is above INT_MAX and seeds are assigned to
  // rt_random_Seed as int.
  EXPECT_EQ(static_cast<uint32_t>(rt_random_Seed), 3067928073u);
  EXPECT_EQ(first, static_cast<float>(3067928073u >> 8) / 16777216.0f);
  // Starts from the state after the first call, so the loop's first Next matches call 1.
  Reference ref{3067928073u};
  for (int i = 1; i < 1000; ++i) {
    float want = ref.Next();
    float got = rt_random_Rnd();
    ASSERT_EQ(got, want) << "call " << i;
    ASSERT_EQ(static_cast<uint32_t>(rt_random_Seed), ref.state) << "call " << i;
    ASSERT_GE(got, 0.0f);
    ASSERT_LT(got, 1.0f);
  }
}

TEST(Random, SeedIsReadAsUnsigned) {
  for (uint32_t seed : {0x80000000u, 0xffffffffu, 0u}) {
    rt_random_Seed = static_cast<int>(seed);
    Reference ref{seed};
    EXPECT_EQ(rt_random_Rnd(), ref.Next()) << seed;
    EXPECT_EQ(rt_random_Rnd(), ref.Next()) << seed;
  }
}

TEST(Random, RangesScaleOneStepEach) {
  rt_random_Seed = 99;
  Reference ref{99};
  float r = ref.Next();
  EXPECT_EQ(rt_random_Rnd2(-3, 7), r * 10.0f + -3.0f);
  r = ref.Next();
  EXPECT_EQ(rt_random_Rnd3(360), r * 360.0f);
  // Step three's value is unused: a 5 to 5 range gives 5 whatever r is, yet the seed check below
  // needs the step taken.
  ref.Next();
  EXPECT_EQ(rt_random_Rnd2(5, 5), 5.0f);
  EXPECT_EQ(static_cast<uint32_t>(rt_random_Seed), ref.state);  // the empty range still advanced
}

TEST(Random, SameSeedSameSequence) {
  float first[8], second[8];
  rt_random_Seed = 4242;
  for (float& v : first) v = rt_random_Rnd2(1, 6);
  rt_random_Seed = 4242;
  for (float& v : second) v = rt_random_Rnd2(1, 6);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(first[i], second[i]);
}

TEST(Math, AbsoluteValues) {
  EXPECT_EQ(rt_math_Abs(-5), 5);
  EXPECT_EQ(rt_math_Abs(7), 7);
  EXPECT_EQ(rt_math_Abs(0), 0);
  EXPECT_EQ(rt_math_Abs(INT_MIN), INT_MIN);  // two's complement: unchanged
  EXPECT_EQ(rt_math_Abs(INT_MIN + 1), INT_MAX);

  EXPECT_EQ(rt_math_Abs2(-2.5f), 2.5f);
  EXPECT_EQ(rt_math_Abs2(3.0f), 3.0f);
  // EXPECT_EQ cannot see the sign, since -0.0 == 0.0; signbit below can.
  float negativeZero = rt_math_Abs2(-0.0f);
  EXPECT_EQ(negativeZero, 0.0f);
  EXPECT_TRUE(std::signbit(negativeZero));  // -0.0 is not less than 0
}

TEST(Math, AngleFactors) {
  // Exact equality pins the float constants; the NEAR checks tie them to 180 degrees being pi
  // radians.
  EXPECT_EQ(D2R, 0.0174532924f);
  EXPECT_EQ(R2D, 57.2957802f);
  EXPECT_NEAR(180 * D2R, 3.14159265, 1e-6);
  EXPECT_NEAR(D2R * R2D, 1.0f, 1e-6);
}

}  // namespace
