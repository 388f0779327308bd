// The context's 2D matrix and its stack. These only touch the context; the render
// device gets the matrix later, when something is drawn (m_Validate).
#include <cmath>

#include "framework/graphics.h"
#include "framework/math.h"

namespace {

void rt_graphics_MatrixChanged(rt_graphics_GraphicsContext* c) {
  c->f_transformed =
      c->f_ax != 1 || c->f_ay != 0 || c->f_bx != 0 || c->f_by != 1 || c->f_tx != 0 || c->f_ty != 0 ? 1 : 0;
  c->f_matrixDirty = 1;
}

}  // namespace

int rt_graphics_SetMatrix(float ax, float ay, float bx, float by, float tx, float ty) {
  rt_graphics_GraphicsContext* c = rt_graphics_context;
  c->f_ax = ax;
  c->f_ay = ay;
  c->f_bx = bx;
  c->f_by = by;
  c->f_tx = tx;
  c->f_ty = ty;
  rt_graphics_MatrixChanged(c);
  return 0;
}

int rt_graphics_SetMatrix2(Array<float> m) {
  return rt_graphics_SetMatrix(m[0], m[1], m[2], m[3], m[4], m[5]);
}

int rt_graphics_Transform(float ax, float ay, float bx, float by, float tx, float ty) {
  rt_graphics_GraphicsContext* c = rt_graphics_context;
  float oldAx = c->f_ax, oldAy = c->f_ay, oldBx = c->f_bx, oldBy = c->f_by;
  c->f_ax = ax * oldAx + ay * oldBx;
  c->f_ay = ax * oldAy + ay * oldBy;
  c->f_bx = bx * oldAx + by * oldBx;
  c->f_by = bx * oldAy + by * oldBy;
  c->f_tx = tx * oldAx + ty * oldBx + c->f_tx;
  c->f_ty = tx * oldAy + ty * oldBy + c->f_ty;
  rt_graphics_MatrixChanged(c);
  return 0;
}

int rt_graphics_Transform2(Array<float> m) {
  return rt_graphics_Transform(m[0], m[1], m[2], m[3], m[4], m[5]);
}

int rt_graphics_Translate(float x, float y) { return rt_graphics_Transform(1, 0, 0, 1, x, y); }

int rt_graphics_Scale(float x, float y) { return rt_graphics_Transform(x, 0, 0, y, 0, 0); }

int rt_graphics_Rotate(float degrees) {
  float r = degrees * D2R;
  // Double-precision sine and cosine, rounded to float, so results match everywhere.
  float s = static_cast<float>(std::sin(static_cast<double>(r)));
  float c = static_cast<float>(std::cos(static_cast<double>(r)));
  return rt_graphics_Transform(c, -s, s, c, 0, 0);
}

int rt_graphics_PushMatrix() {
  rt_graphics_GraphicsContext* c = rt_graphics_context;
  // More than 32 levels would write past the stack into other objects.
  if (c->f_stackTop + 6 > rt_graphics_GraphicsContext::kStackFloats) Error(String("Matrix stack overflow"));
  float* top = c->f_stack.Data() + c->f_stackTop;
  top[0] = c->f_ax;
  top[1] = c->f_ay;
  top[2] = c->f_bx;
  top[3] = c->f_by;
  top[4] = c->f_tx;
  top[5] = c->f_ty;
  c->f_stackTop += 6;
  return 0;
}

int rt_graphics_PopMatrix() {
  rt_graphics_GraphicsContext* c = rt_graphics_context;
  if (c->f_stackTop < 6) Error(String("Matrix stack underflow"));
  c->f_stackTop -= 6;
  const float* top = c->f_stack.Data() + c->f_stackTop;
  return rt_graphics_SetMatrix(top[0], top[1], top[2], top[3], top[4], top[5]);
}
