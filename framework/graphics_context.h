// The one drawing state of the graphics module: font, colour, alpha, blend, scissor and
// the current matrix with its 32-level stack. The matrix reaches the render device
// lazily: m_Validate sends it only when it changed since it was last sent.
#pragma once
#include "framework/graphics_image.h"
#include "runtime/runtime.h"

struct rt_graphics_GraphicsContext : Object {
  static constexpr int kStackFloats = 32 * 6;  // 32 saved matrices of 6 floats

  rt_graphics_Image* f_defaultFont = nullptr;  // loaded by the first SetFont without a font
  rt_graphics_Image* f_font = nullptr;
  int f_fontFirstChar = 0;                     // character shown by the font's frame 0
  int f_stackTop = 0;                          // floats in use in f_stack
  // (x, y) -> (x*ax + y*bx + tx, x*ay + y*by + ty)
  float f_ax = 1, f_ay = 0, f_bx = 0, f_by = 1, f_tx = 0, f_ty = 0;
  int f_transformed = 0;  // 1 when the matrix is not the identity
  int f_matrixDirty = 0;  // 1 when the matrix changed since it was last sent to the device
  float f_red = 0, f_green = 0, f_blue = 0;  // 0..255
  float f_alpha = 0;                         // 0..1
  int f_blendMode = 0;                       // 0 alpha blending, 1 additive
  float f_scissorX = 0, f_scissorY = 0, f_scissorW = 0, f_scissorH = 0;
  Array<float> f_stack = Array<float>(kStackFloats);

  void mark() override;

  // Sends the matrix to the render device if it changed since it was last sent.
  virtual int m_Validate();
};
