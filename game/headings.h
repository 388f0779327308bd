// Headings of the playfield: degrees, 0 up, growing clockwise, y pointing down, so a
// step of d along heading h moves by (SinDeg(h) d, -CosDeg(h) d) (framework/math.h).
// The arc tangent is taken in double precision and rounded to single, like those.
#pragma once
#include <cmath>

#include "framework/math.h"

namespace play {

// atan2(across, up) in degrees, -180..180: the heading of a vector that goes `across`
// to the right and `up` upward. Callers pass the upward part as the game computes it
// (y - py, or -vy), which keeps the sign of a zero: a point right on the tank is
// heading 0.
inline float Atan2Deg(float across, float up) { return static_cast<float>(std::atan2(across, up)) * R2D; }

}  // namespace play
