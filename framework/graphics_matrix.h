// The matrix operations on a graphics context, inline so that the drawing functions,
// which push, transform and pop around every rotated image, pay no calls for them.
// The public rt_graphics_* matrix functions are these, applied to rt_graphics_context.
#pragma once
#include <cmath>

#include "framework/graphics_context.h"
#include "framework/math.h"

// Overflow and underflow reports, out of line: the stack holds 32 matrices and a push
// past them would write into other objects.
[[noreturn]] void rt_graphics_MatrixStackOverflow();
[[noreturn]] void rt_graphics_MatrixStackUnderflow();

inline void rt_graphics_MatrixChanged(rt_graphics_GraphicsContext* c) {
  c->f_transformed =
      c->f_ax != 1 || c->f_ay != 0 || c->f_bx != 0 || c->f_by != 1 || c->f_tx != 0 || c->f_ty != 0 ? 1 : 0;
  c->f_matrixDirty = 1;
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
  float oldAx = c->f_ax, oldAy = c->f_ay, oldBx = c->f_bx, oldBy = c->f_by;
  c->f_ax = ax * oldAx + ay * oldBx;
  c->f_ay = ax * oldAy + ay * oldBy;
  c->f_bx = bx * oldAx + by * oldBx;
  c->f_by = bx * oldAy + by * oldBy;
  c->f_tx = tx * oldAx + ty * oldBx + c->f_tx;
  c->f_ty = tx * oldAy + ty * oldBy + c->f_ty;
  rt_graphics_MatrixChanged(c);
}

inline void rt_graphics_RotateOf(rt_graphics_GraphicsContext* c, float degrees) {
  float r = degrees * D2R;
  // Double-precision sine and cosine, rounded to float, so results match everywhere.
  float s = static_cast<float>(std::sin(static_cast<double>(r)));
  float co = static_cast<float>(std::cos(static_cast<double>(r)));
  rt_graphics_TransformOf(c, co, -s, s, co, 0, 0);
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
