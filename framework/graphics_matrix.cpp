// The context's 2D matrix and its stack. These only touch the context; the render
// device gets the matrix later, when something is drawn (m_Validate).
#include "framework/graphics_matrix.h"

#include "framework/graphics.h"

// Declared [[noreturn]], so a push that finds the 32 saved matrices (192 floats) full stops here
// instead of writing past the stack.
void rt_graphics_MatrixStackOverflow() {
  Error(String("Matrix stack overflow"));
}

void rt_graphics_MatrixStackUnderflow() {
  Error(String("Matrix stack underflow"));
}

// Only stores the matrix in the context and marks it dirty, so it may be called outside a frame;
// the render device receives it at the next draw through m_Validate.
int rt_graphics_SetMatrix(float ax, float ay, float bx, float by, float tx, float ty) {
  rt_graphics_SetMatrixOf(rt_graphics_context, ax, ay, bx, by, tx, ty);
  return 0;
}

// Reads m[0] to m[5] as ax, ay, bx, by, tx and ty, so the array needs at least six floats.
int rt_graphics_SetMatrix2(Array<float> m) {
  return rt_graphics_SetMatrix(m[0], m[1], m[2], m[3], m[4], m[5]);
}

// Example: with Translate(10, 0) current, Scale(2, 2) maps (1, 0) to (2, 0) first, then to (12,
// 0).
int rt_graphics_Transform(float ax, float ay, float bx, float by, float tx, float ty) {
  rt_graphics_TransformOf(rt_graphics_context, ax, ay, bx, by, tx, ty);
  return 0;
}

int rt_graphics_Transform2(Array<float> m) {
  return rt_graphics_Transform(m[0], m[1], m[2], m[3], m[4], m[5]);
}

int rt_graphics_Translate(float x, float y) { return rt_graphics_Transform(1, 0, 0, 1, x, y); }

int rt_graphics_Scale(float x, float y) { return rt_graphics_Transform(x, 0, 0, y, 0, 0); }

// Goes through RotateOf and rt_graphics_SinCos, the same path DrawImage2 uses, so both build
// identical bits.
int rt_graphics_Rotate(float degrees) {
  rt_graphics_RotateOf(rt_graphics_context, degrees);
  return 0;
}

int rt_graphics_PushMatrix() {
  rt_graphics_PushMatrixOf(rt_graphics_context);
  return 0;
}

// A pop on an empty stack raises underflow. A pop that succeeds marks the matrix dirty even when
// it equals the current one, so the next draw resends it.
int rt_graphics_PopMatrix() {
  rt_graphics_PopMatrixOf(rt_graphics_context);
  return 0;
}
