// rt_math: absolute values, the degree/radian factors every angle conversion uses and
// sine and cosine of degrees. Single precision throughout, so results match the game's
// other float arithmetic.
#pragma once
#include <cmath>

constexpr float R2D = 57.2957802f;   // degrees per radian
constexpr float D2R = 0.0174532924f;  // radians per degree

// Sine and cosine of an angle in degrees: converted with D2R in single precision, taken
// in double precision and rounded back to single.
inline float SinDeg(float degrees) { return static_cast<float>(std::sin(static_cast<double>(degrees * D2R))); }
inline float CosDeg(float degrees) { return static_cast<float>(std::cos(static_cast<double>(degrees * D2R))); }

// The value, negated when negative; the most negative int comes back unchanged.
int rt_math_Abs(int value);
// The value, negated when less than 0; so -0.0 stays -0.0.
float rt_math_Abs2(float value);
