// The matrix operations on a graphics context, inline so that the drawing functions,
// which push, transform and pop around every rotated image, pay no calls for them.
// The public rt_graphics_* matrix functions are these, applied to rt_graphics_context.
// Products are formed by one function, so a matrix composed without a context (a
// sprite's, below) has the same bits as the one the matrix functions build step by step.
#pragma once
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "devices/graphics.h"
#include "framework/graphics_context.h"
#include "framework/graphics_sincos.h"
#include "framework/math.h"

using rt_graphics_Matrix = gxtkGraphics::Matrix;

// Overflow and underflow reports, out of line: the stack holds 32 matrices and a push
// past them would write into other objects.
[[noreturn]] void rt_graphics_MatrixStackOverflow();
[[noreturn]] void rt_graphics_MatrixStackUnderflow();

inline void rt_graphics_MatrixChanged(rt_graphics_GraphicsContext* c) {
  c->f_transformed =
      c->f_ax != 1 || c->f_ay != 0 || c->f_bx != 0 || c->f_by != 1 || c->f_tx != 0 || c->f_ty != 0 ? 1 : 0;
  c->f_matrixDirty = 1;
}

inline rt_graphics_Matrix rt_graphics_MatrixOf(const rt_graphics_GraphicsContext* c) {
  return {c->f_ax, c->f_ay, c->f_bx, c->f_by, c->f_tx, c->f_ty};
}

// True when the context holds the identity with every zero positive, as each frame
// starts: then its products can be folded as constants without changing a bit.
inline bool rt_graphics_IsResetIdentity(const rt_graphics_GraphicsContext* c) {
  const float m[6] = {c->f_ax, c->f_ay, c->f_bx, c->f_by, c->f_tx, c->f_ty};
  static constexpr uint32_t kIdentityBits[6] = {0x3f800000u, 0, 0, 0x3f800000u, 0, 0};
  return std::memcmp(m, kIdentityBits, sizeof m) == 0;
}

// The given matrix (ax ... ty) applied to points first, m after it. Always inlined, so
// that constant factors fold wherever they occur.
[[gnu::always_inline]] inline rt_graphics_Matrix rt_graphics_Product(const rt_graphics_Matrix& m, float ax, float ay, float bx, float by,
                                              float tx, float ty) {
  return {ax * m.ax + ay * m.bx, ax * m.ay + ay * m.by, bx * m.ax + by * m.bx, bx * m.ay + by * m.by,
          tx * m.ax + ty * m.bx + m.tx, tx * m.ay + ty * m.by + m.ty};
}

inline void rt_graphics_SetMatrixOf(rt_graphics_GraphicsContext* c, float ax, float ay, float bx, float by,
                                    float tx, float ty) {
  c->f_ax = ax;
  c->f_ay = ay;
  c->f_bx = bx;
  c->f_by = by;
  c->f_tx = tx;
  c->f_ty = ty;
  rt_graphics_MatrixChanged(c);
}

// The given matrix applies to points first, the current one after it.
inline void rt_graphics_TransformOf(rt_graphics_GraphicsContext* c, float ax, float ay, float bx, float by,
                                    float tx, float ty) {
  rt_graphics_Matrix m = rt_graphics_Product(rt_graphics_MatrixOf(c), ax, ay, bx, by, tx, ty);
  rt_graphics_SetMatrixOf(c, m.ax, m.ay, m.bx, m.by, m.tx, m.ty);
}

// The rotation's matrix factor (c, -s, s, c) for an angle in degrees.
[[gnu::always_inline]] inline void rt_graphics_RotationOf(float degrees, float* s, float* c) {
  rt_graphics_SinCos(degrees * D2R, s, c);
}

inline void rt_graphics_RotateOf(rt_graphics_GraphicsContext* c, float degrees) {
  float s, co;
  rt_graphics_RotationOf(degrees, &s, &co);
  rt_graphics_TransformOf(c, co, -s, s, co, 0, 0);
}

// The matrix an image is drawn with by DrawImage2 on top of start: translate to (x, y),
// rotate by the factor (co, s), scale, then move the handle (hx, hy) to the origin.
[[gnu::always_inline]] inline rt_graphics_Matrix rt_graphics_ImageMatrixFrom(const rt_graphics_Matrix& start, float x, float y, float s,
                                                      float co, float sx, float sy, float hx, float hy) {
  rt_graphics_Matrix m = rt_graphics_Product(start, 1, 0, 0, 1, x, y);
  m = rt_graphics_Product(m, co, -s, s, co, 0, 0);
  m = rt_graphics_Product(m, sx, 0, 0, sy, 0, 0);
  return rt_graphics_Product(m, 1, 0, 0, 1, -hx, -hy);
}

inline void rt_graphics_PushMatrixOf(rt_graphics_GraphicsContext* c) {
  if (c->f_stackTop + 6 > rt_graphics_GraphicsContext::kStackFloats) rt_graphics_MatrixStackOverflow();
  float* top = c->f_stack.Data() + c->f_stackTop;
  top[0] = c->f_ax;
  top[1] = c->f_ay;
  top[2] = c->f_bx;
  top[3] = c->f_by;
  top[4] = c->f_tx;
  top[5] = c->f_ty;
  c->f_stackTop += 6;
}

inline void rt_graphics_PopMatrixOf(rt_graphics_GraphicsContext* c) {
  if (c->f_stackTop < 6) rt_graphics_MatrixStackUnderflow();
  c->f_stackTop -= 6;
  const float* top = c->f_stack.Data() + c->f_stackTop;
  rt_graphics_SetMatrixOf(c, top[0], top[1], top[2], top[3], top[4], top[5]);
}

// True for a finite number other than zero.
[[gnu::always_inline]] inline bool rt_graphics_IsFiniteNonZero(float v) {
  float magnitude = std::fabs(v);
  return magnitude > 0 && magnitude <= FLT_MAX;
}

// rt_graphics_ImageMatrixFrom on the reset identity, short: a turned and scaled image
// in the frame's own coordinates. Exact where it returns true (x and y finite, s and co
// finite, and the scale's four products with them finite and not zero): every term the
// step-by-step products add with a zero factor is then a zero added to a non-zero
// number, or to a translation that is never -0, and changes no bit.
[[gnu::always_inline]] inline bool rt_graphics_TurnedImageMatrix(float x, float y, float s, float co, float sx,
                                                               float sy, float hx, float hy,
                                                               rt_graphics_Matrix* out) {
  const float ax = sx * co, ay = sx * -s, bx = sy * s, by = sy * co;
  if (!(rt_graphics_IsFiniteNonZero(ax) && rt_graphics_IsFiniteNonZero(ay) && rt_graphics_IsFiniteNonZero(bx) &&
        rt_graphics_IsFiniteNonZero(by) && std::fabs(x) <= FLT_MAX && std::fabs(y) <= FLT_MAX)) {
    return false;
  }
  const float tx = x + 0.0f, ty = y + 0.0f;  // x*1 + y*0 + 0 for finite y: -0 becomes +0
  *out = {ax, ay, bx, by, -hx * ax + -hy * bx + tx, -hx * ay + -hy * by + ty};
  return true;
}

