// Shapes as signed distance functions (negative inside, in logical pixels) with
// a bounding box, plus the combinators the artwork is built from. Distances let
// the canvas antialias every edge at whatever resolution it draws.
#pragma once

#include <functional>
#include <vector>

#include "geometry.h"

namespace assets {

struct Box {
  float x0, y0, x1, y1;
};

struct Shape {
  std::function<float(Vec2)> sdf;
  Box box;
  float operator()(Vec2 p) const { return sdf(p); }
};

Shape circle(Vec2 c, float r);
Shape ellipse(Vec2 c, Vec2 radii);
// Axis-aligned rectangle from corner (x0, y0) to (x1, y1) with rounded corners.
Shape rect(float x0, float y0, float x1, float y1, float round = 0);
Shape capsule(Vec2 a, Vec2 b, float r);
Shape polygon(std::vector<Vec2> points);
// Round-jointed thick line through the points.
Shape polyline(const std::vector<Vec2>& points, float r);
Shape ring(Vec2 c, float r, float thickness);
// Arc of a ring from angle a0 to a1 (degrees, 0 = up, clockwise), round ends.
Shape arc(Vec2 c, float r, float a0, float a1, float thickness);

Shape unite(const Shape& a, const Shape& b);
Shape unite(const std::vector<Shape>& shapes);
Shape intersect(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& b);
Shape grow(const Shape& s, float r);            // outset by r (negative insets)
Shape outline(const Shape& s, float thickness);  // band centred on the edge
Shape moved(const Shape& s, Vec2 by);
Shape turned(const Shape& s, Vec2 pivot, float degrees);
Shape scaled(const Shape& s, Vec2 pivot, float factor);
// Pushes the edge outwards by bump(p) (in pixels); the box grows by maxBump.
Shape bumpy(const Shape& s, std::function<float(Vec2)> bump, float maxBump);

// Regular polygon with n corners of circumradius r, first corner straight up.
std::vector<Vec2> regularPoints(Vec2 c, float r, int n, float startDeg = 0);
// Star with n points, outer and inner radius.
std::vector<Vec2> starPoints(Vec2 c, float outer, float inner, int n, float startDeg = 0);

}  // namespace assets
