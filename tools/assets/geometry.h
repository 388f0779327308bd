// Small value types shared by the whole generator: 2D vectors, straight-alpha
// colours and a seeded random source, so every picture and sound comes out the
// same on every run.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assets {

constexpr float kPi = 3.14159265358979f;

struct Vec2 {
  float x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }
inline float clampf(float v, float lo, float hi) { return std::min(hi, std::max(lo, v)); }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float smoothstep(float e0, float e1, float x) {
  float t = clampf((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
inline float radians(float deg) { return deg * kPi / 180.0f; }

// Rotates v by deg degrees clockwise on screen (y points down).
inline Vec2 rotated(Vec2 v, float deg) {
  float c = std::cos(radians(deg)), s = std::sin(radians(deg));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Straight (not premultiplied) colour, every component 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

inline Color rgb(int r, int g, int b, float a = 1.0f) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}
inline Color mix(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
inline Color shade(Color c, float f) {  // f > 1 lightens towards white, < 1 darkens
  if (f >= 1) return mix(c, Color{1, 1, 1, c.a}, f - 1);
  return {c.r * f, c.g * f, c.b * f, c.a};
}
inline Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// xorshift32: tiny, fast and identical on every platform, unlike the
// distributions of <random>.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  uint32_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  float unit() { return (next() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
  float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
  float signedUnit() { return unit() * 2 - 1; }

 private:
  uint32_t s_;
};

// Smooth 2D value noise in [0, 1] and a few octaves of it.
float valueNoise(Vec2 p, uint32_t seed);
float fractalNoise(Vec2 p, uint32_t seed, int octaves);

}  // namespace assets
