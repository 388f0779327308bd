// Signed distance shapes and their combinators (see shapes.h).
#include "shapes.h"

#include <limits>

namespace assets {

namespace {

Box boxUnion(Box a, Box b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// At least one point is required, since the box starts from pts[0]. The pad enlarges every side
// equally.
Box boxAround(const std::vector<Vec2>& pts, float pad) {
  Box b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
  for (Vec2 p : pts) b = boxUnion(b, Box{p.x, p.y, p.x, p.y});
  return {b.x0 - pad, b.y0 - pad, b.x1 + pad, b.y1 + pad};
}

// This is the distance from p to the closest point of segment ab. A degenerate segment measures to
// a.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 pa = p - a, ba = b - a;
  float len2 = dot(ba, ba);
  float h = len2 > 0 ? clampf(dot(pa, ba) / len2, 0, 1) : 0;
  return length(pa - ba * h);
}

}  // namespace

Shape circle(Vec2 c, float r) {
  return {[=](Vec2 p) { return length(p - c) - r; }, {c.x - r, c.y - r, c.x + r, c.y + r}};
}

Shape ellipse(Vec2 c, Vec2 radii) {
  // A close approximation of the true distance, exact on the axes.
  return {[=](Vec2 p) {
            Vec2 q = p - c;
            // k0 is the scaled radius, which equals 1 on the edge. k1 is the length of its
            // gradient term, and k0 * (k0 - 1) / k1 gives a first-order distance. Example: radii
            // (2,2) and a point 4 from the centre give k0 = 2, k1 = 1, result 2, which is exact.
            float k0 = length({q.x / radii.x, q.y / radii.y});
            float k1 = length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
            // At the exact centre k1 is 0, which would divide by zero. The depth there is the
            // smaller radius.
            if (k1 == 0) return -std::min(radii.x, radii.y);
            return k0 * (k0 - 1) / k1;
          },
          {c.x - radii.x, c.y - radii.y, c.x + radii.x, c.y + radii.y}};
}

Shape rect(float x0, float y0, float x1, float y1, float round) {
  Vec2 c{(x0 + x1) / 2, (y0 + y1) / 2};
  Vec2 half{(x1 - x0) / 2, (y1 - y0) / 2};
  // The rounding is capped at half the shorter side. A value that large turns the rectangle into a
  // stadium.
  round = std::min(round, std::min(half.x, half.y));
  return {[=](Vec2 p) {
            // q measures from an inner rectangle shrunk by round. The positive parts give the
            // outside distance, the largest negative part gives the inside depth, and subtracting
            // round grows the corners back out as arcs.
            Vec2 q{std::fabs(p.x - c.x) - half.x + round, std::fabs(p.y - c.y) - half.y + round};
            float outside = length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)});
            return outside + std::min(std::max(q.x, q.y), 0.0f) - round;
          },
          {x0, y0, x1, y1}};
}

Shape capsule(Vec2 a, Vec2 b, float r) {
  return {[=](Vec2 p) { return segmentDistance(p, a, b) - r; },
          {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
           std::max(a.y, b.y) + r}};
}

Shape polygon(std::vector<Vec2> v) {
  Box box = boxAround(v, 0);
  return {[v = std::move(v)](Vec2 p) {
            float d = dot(p - v[0], p - v[0]);
            float s = 1;
            // j trails i, so the edges are (v[n-1],v[0]), (v[0],v[1]) and so on. d keeps the
            // smallest squared distance to any edge. s flips for each edge that crosses p's
            // horizontal on the winding-consistent side, so points inside end up negative.
            for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
              Vec2 e = v[j] - v[i], w = p - v[i];
              Vec2 b = w - e * clampf(dot(w, e) / dot(e, e), 0, 1);
              d = std::min(d, dot(b, b));
              // c1 and c2 test whether the edge straddles p.y. c3 tests which side of the edge p
              // lies on. The reversed triple covers edges that run the other way.
              bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
            }
            return s * std::sqrt(d);
          },
          box};
}

Shape polyline(const std::vector<Vec2>& pts, float r) {
  return {[=](Vec2 p) {
            // Starting from the first point makes a single point yield a disc, because the segment
            // loop then never runs.
            float d = length(p - pts[0]);
            for (size_t i = 1; i < pts.size(); ++i) d = std::min(d, segmentDistance(p, pts[i - 1], pts[i]));
            return d - r;
          },
          boxAround(pts, r)};
}

Shape ring(Vec2 c, float r, float thickness) {
  // The distance to the circle of radius r is folded with fabs so both sides count, then reduced
  // by half the thickness to form a band.
  float h = thickness / 2;
  return {[=](Vec2 p) { return std::fabs(length(p - c) - r) - h; },
          {c.x - r - h, c.y - r - h, c.x + r + h, c.y + r + h}};
}

Shape arc(Vec2 c, float r, float a0, float a1, float thickness) {
  std::vector<Vec2> pts;
  // About one segment is used per 6 degrees, with at least 2. For example, a 90-degree arc gets 15
  // segments and a 10-degree arc gets 2.
  int steps = std::max(2, static_cast<int>(std::fabs(a1 - a0) / 6));
  for (int i = 0; i <= steps; ++i) {
    float a = a0 + (a1 - a0) * i / steps;
    pts.push_back(c + rotated({0, -r}, a));
  }
  return polyline(pts, thickness / 2);
}

Shape unite(const Shape& a, const Shape& b) {
  // The minimum of the two distances is inside wherever either shape is. Outside both shapes it is
  // only a bound, not an exact distance.
  return {[a, b](Vec2 p) { return std::min(a(p), b(p)); }, boxUnion(a.box, b.box)};
}

Shape unite(const std::vector<Shape>& shapes) {
  // At least one shape is required. The box is the union of all the boxes.
  Box box = shapes[0].box;
  for (const Shape& s : shapes) box = boxUnion(box, s.box);
  return {[shapes](Vec2 p) {
            float d = std::numeric_limits<float>::max();
            for (const Shape& s : shapes) d = std::min(d, s(p));
            return d;
          },
          box};
}

Shape intersect(const Shape& a, const Shape& b) {
  Box box{std::max(a.box.x0, b.box.x0), std::max(a.box.y0, b.box.y0), std::min(a.box.x1, b.box.x1),
          std::min(a.box.y1, b.box.y1)};
  return {[a, b](Vec2 p) { return std::max(a(p), b(p)); }, box};
}

Shape subtract(const Shape& a, const Shape& b) {
  // max(a, -b) keeps only the parts of a that lie outside b. The result lies within a, so a's box
  // is kept.
  return {[a, b](Vec2 p) { return std::max(a(p), -b(p)); }, a.box};
}

Shape grow(const Shape& s, float r) {
  // Shifting the zero level set by r moves the edge outwards, or inwards when r is negative.
  return {[s, r](Vec2 p) { return s(p) - r; }, {s.box.x0 - r, s.box.y0 - r, s.box.x1 + r, s.box.y1 + r}};
}

Shape outline(const Shape& s, float thickness) {
  float h = thickness / 2;
  // Points within h of the original edge, on either side, are inside the outline.
  return {[s, h](Vec2 p) { return std::fabs(s(p)) - h; },
          {s.box.x0 - h, s.box.y0 - h, s.box.x1 + h, s.box.y1 + h}};
}

Shape moved(const Shape& s, Vec2 by) {
  // The shape is sampled at p - by, which moves it by +by.
  return {[s, by](Vec2 p) { return s(p - by); },
          {s.box.x0 + by.x, s.box.y0 + by.y, s.box.x1 + by.x, s.box.y1 + by.y}};
}

Shape turned(const Shape& s, Vec2 pivot, float degrees) {
  // The four corners are rotated and boxed. For angles that are not a multiple of 90 degrees, the
  // box is larger than the turned shape.
  std::vector<Vec2> corners{{s.box.x0, s.box.y0}, {s.box.x1, s.box.y0}, {s.box.x0, s.box.y1}, {s.box.x1, s.box.y1}};
  for (Vec2& c : corners) c = pivot + rotated(c - pivot, degrees);
  // The sample point is turned back by -degrees into the shape's own frame.
  return {[s, pivot, degrees](Vec2 p) { return s(pivot + rotated(p - pivot, -degrees)); }, boxAround(corners, 0)};
}

Shape scaled(const Shape& s, Vec2 pivot, float f) {
  // p is mapped back by 1/f and the distance is scaled by f. Example: a unit circle at the pivot
  // with f = 2, sampled 3 away, gives s(1.5) = 0.5 * 2 = 1, which matches a radius-2 circle.
  return {[s, pivot, f](Vec2 p) { return s(pivot + (p - pivot) * (1 / f)) * f; },
          {pivot.x + (s.box.x0 - pivot.x) * f, pivot.y + (s.box.y0 - pivot.y) * f,
           pivot.x + (s.box.x1 - pivot.x) * f, pivot.y + (s.box.y1 - pivot.y) * f}};
}

Shape bumpy(const Shape& s, std::function<float(Vec2)> bump, float maxBump) {
  // The edge moves outward by bump(p) wherever bump is positive. The box grows by maxBump, which
  // the caller supplies as its bound.
  return {[s, bump](Vec2 p) { return s(p) - bump(p); },
          {s.box.x0 - maxBump, s.box.y0 - maxBump, s.box.x1 + maxBump, s.box.y1 + maxBump}};
}

std::vector<Vec2> regularPoints(Vec2 c, float r, int n, float startDeg) {
  std::vector<Vec2> pts;
  // The n corners are 360/n degrees apart, starting at startDeg measured from straight up.
  for (int i = 0; i < n; ++i) pts.push_back(c + rotated({0, -r}, startDeg + 360.0f * i / n));
  return pts;
}

std::vector<Vec2> starPoints(Vec2 c, float outer, float inner, int n, float startDeg) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 2 * n; ++i)
    pts.push_back(c + rotated({0, -(i % 2 ? inner : outer)}, startDeg + 180.0f * i / n));
  return pts;
}

// Value noise lives here too: it is geometry in the same sense, a function of
// position, and the art files use both together.
namespace {
float hash(int x, int y, uint32_t seed) {
  // The seed and lattice coordinates are mixed by multiplies and xors, then the shifts and
  // multiplies spread the bits. The same inputs always give the same value.
  uint32_t h = seed * 0x27d4eb2dU ^ static_cast<uint32_t>(x) * 0x85ebca6bU ^ static_cast<uint32_t>(y) * 0xc2b2ae35U;
  h ^= h >> 15;
  h *= 0x2c1b3c6dU;
  h ^= h >> 12;
  h *= 0x297a2d39U;
  h ^= h >> 15;
  // The top 24 bits are scaled by 2^-24, giving a value in [0, 1).
  return (h >> 8) * (1.0f / 16777216.0f);
}
}  // namespace

float valueNoise(Vec2 p, uint32_t seed) {
  // floor, rather than truncation, puts negative coordinates in the right cell. For example, -0.5
  // lands in cell -1 with fraction 0.5.
  int ix = static_cast<int>(std::floor(p.x)), iy = static_cast<int>(std::floor(p.y));
  float fx = p.x - ix, fy = p.y - iy;
  // This smoothstep fade has zero slope at the lattice points, so neighbouring cells join without
  // creases.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  float a = hash(ix, iy, seed), b = hash(ix + 1, iy, seed);
  float c = hash(ix, iy + 1, seed), d = hash(ix + 1, iy + 1, seed);
  // The four corner values are blended bilinearly with the faded fractions.
  return lerp(lerp(a, b, fx), lerp(c, d, fx), fy);
}

float fractalNoise(Vec2 p, uint32_t seed, int octaves) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    // Each octave uses its own seed, offset by 101. Frequency is multiplied by 2.03 and amplitude
    // halved at each step.
    sum += amp * valueNoise(p, seed + i * 101);
    norm += amp;
    p = p * 2.03f;
    amp *= 0.5f;
  }
  // Dividing by the sum of the amplitudes keeps the result in [0, 1). For example, 3 octaves give
  // a norm of 0.875.
  return sum / norm;
}

}  // namespace assets
