// rt_random: the generator state, its step and the three ranges, all in single precision.
#include "framework/random.h"

int rt_random_Seed;

float rt_random_StepOwn(int* seed) {
  const unsigned state = static_cast<unsigned>(*seed) * 1664525u + 1013904223u;
  *seed = static_cast<int>(state);
  return static_cast<float>(state >> 8) * (1.0f / 16777216.0f);  // 24 bits, exact in a float
}

namespace {

float rt_random_Step() { return rt_random_StepOwn(&rt_random_Seed); }

}  // namespace

float rt_random_Rnd() { return rt_random_Step(); }

float rt_random_Rnd2(float low, float high) { return rt_random_Step() * (high - low) + low; }

float rt_random_Rnd3(float range) { return rt_random_Step() * range; }
