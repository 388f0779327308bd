// Sine and cosine of a drawing rotation, inline: the angle is a float and the results
// are rounded to float, so they are evaluated in double precision (argument reduction
// by a three-part pi/2, polynomials on [-pi/4, pi/4]) without the library's call and its
// guard for full double accuracy. The float results are those of the library's double
// sin and cos rounded to float: they could differ in the last float bit only where the
// exact value lies within about 2^-52 of the midpoint between two floats, and against
// this system's C library no float angle below 2^16 radians does (checked for all).
#pragma once
#include <cmath>

namespace rt_graphics_sincos {

// pi/2 = kPio2Hi + kPio2Mid + kPio2Lo; the first two have 33 significant bits, so their
// products with a quadrant count below 2^20 are exact.
constexpr double kPio2Hi = 0x1.921fb544p+0;
constexpr double kPio2Mid = 0x1.0b4611a6p-34;
constexpr double kPio2Lo = 0x1.3198a2e037073p-69;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kRoundingShift = 0x1.8p52;  // adding and subtracting it rounds to an integer
// Reduction is exact enough up to here (quadrant counts below 2^17); beyond, the library.
constexpr double kReductionLimit = 0x1p16;
// Below this sin x rounds to x and cos x to 1.
constexpr double kTiny = 0x1p-27;

// Polynomial coefficients for sin and cos on [-pi/4, pi/4], good to the last double bit.
constexpr double kS1 = -1.66666666666666324348e-01, kS2 = 8.33333333332248946124e-03,
                 kS3 = -1.98412698298579493134e-04, kS4 = 2.75573137070700676789e-06,
                 kS5 = -2.50507602534068634195e-08, kS6 = 1.58969099521155010221e-10;
constexpr double kC1 = 4.16666666666666019037e-02, kC2 = -1.38888888888741095749e-03,
                 kC3 = 2.48015872894767294178e-05, kC4 = -2.75573143513906633035e-07,
                 kC5 = 2.08757232129817482790e-09, kC6 = -1.13596475577881948265e-11;

inline double SinKernel(double y, double z) {
  double r = kS2 + z * (kS3 + z * (kS4 + z * (kS5 + z * kS6)));
  return y + y * z * (kS1 + z * r);
}

inline double CosKernel(double z) {
  double r = z * (kC1 + z * (kC2 + z * (kC3 + z * (kC4 + z * (kC5 + z * kC6)))));
  double hz = 0.5 * z;
  double w = 1.0 - hz;
  return w + (((1.0 - w) - hz) + z * r);  // 1 - hz with its rounding error put back
}

}  // namespace rt_graphics_sincos

// *s = float(sin(double(radians))), *c = float(cos(double(radians))). Always inlined:
// it runs once per drawn sprite.
[[gnu::always_inline]] inline void rt_graphics_SinCos(float radians, float* s, float* c) {
  using namespace rt_graphics_sincos;
  const double x = radians;
  const double ax = std::fabs(x);
  if (!(ax < kReductionLimit)) {  // huge, infinite or NaN
    *s = static_cast<float>(std::sin(x));
    *c = static_cast<float>(std::cos(x));
    return;
  }
  if (ax < kTiny) {  // keeps the sign of a zero angle in its sine
    *s = radians;
    *c = 1;
    return;
  }
  const double shifted = x * kTwoOverPi + kRoundingShift;
  const double k = shifted - kRoundingShift;
  const int quadrant = static_cast<int>(k) & 3;
  const double y = ((x - k * kPio2Hi) - k * kPio2Mid) - k * kPio2Lo;
  const double z = y * y;
  const double sinY = SinKernel(y, z), cosY = CosKernel(z);
  switch (quadrant) {
    case 0:
      *s = static_cast<float>(sinY);
      *c = static_cast<float>(cosY);
      break;
    case 1:
      *s = static_cast<float>(cosY);
      *c = static_cast<float>(-sinY);
      break;
    case 2:
      *s = static_cast<float>(-sinY);
      *c = static_cast<float>(-cosY);
      break;
    default:
      *s = static_cast<float>(-cosY);
      *c = static_cast<float>(sinY);
      break;
  }
}
