// Headings of the playfield: degrees, 0 up, growing clockwise, y pointing down, so a
// step of d along heading h moves by (d sin h, -d cos h). Sine, cosine and arc tangent
// are taken in double precision and rounded to single, like the game's other maths.
#pragma once
#include <cmath>

#include "framework/math.h"

namespace play {

inline float SinDeg(float degrees) { return static_cast<float>(std::sin(degrees * D2R)); }
inline float CosDeg(float degrees) { return static_cast<float>(std::cos(degrees * D2R)); }

// The heading of the vector (dx, dy) in degrees, -180..180, 0 up and 90 right.
inline float HeadingOf(float dx, float dy) { return static_cast<float>(std::atan2(dx, -dy)) * R2D; }

}  // namespace play
