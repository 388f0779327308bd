// rt_math: absolute values and the degree/radian factors every angle conversion uses.
// Single precision throughout, so results match the game's other float arithmetic.
#pragma once

constexpr float R2D = 57.2957802f;   // degrees per radian
constexpr float D2R = 0.0174532924f;  // radians per degree

// The value, negated when negative; the most negative int comes back unchanged.
int rt_math_Abs(int value);
// The value, negated when less than 0; so -0.0 stays -0.0.
float rt_math_Abs2(float value);
