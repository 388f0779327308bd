// rt_math: absolute values with two's-complement wrap-around for the most negative int.
#include "framework/math.h"

int rt_math_Abs(int value) {
  // Negated in unsigned arithmetic: -INT_MIN overflows an int but wraps back here.
  return value < 0 ? static_cast<int>(0u - static_cast<unsigned>(value)) : value;
}

float rt_math_Abs2(float value) { return value < 0 ? -value : value; }
