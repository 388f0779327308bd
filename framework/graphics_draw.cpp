// Drawing through the render device: the context's matrix is validated (sent if it
// changed) before each device call. Images draw their frame as a sub-rectangle quad,
// or as the device's whole-surface quad when the image is exactly its surface.
// On a plain device a moved, rotated or scaled image skips the push, validate and pop:
// its matrix is composed here with the same products (or, in the common case, a short
// form proven to give the same bits) and its quad appended through the device's inline
// stand-ins, so the vertices are the same to the bit; the device keeps the context's
// matrix, which therefore needs no sending again afterwards.
#include "framework/graphics.h"
#include "framework/graphics_matrix.h"

namespace {

[[noreturn]] __attribute__((noinline, cold)) void rt_graphics_FrameIndexError() {
  Error(String("Image frame index out of range"));
}

inline rt_graphics_Frame* rt_graphics_FrameOf(rt_graphics_Image* image, int frame) {
  // An index past the frames would read a stray pointer.
  if (static_cast<unsigned>(frame) >= static_cast<unsigned>(image->f_frames.Length())) {
    rt_graphics_FrameIndexError();
  }
  return image->f_frames[frame];
}

// The frame with its top-left corner at (x, y) in the current matrix.
void rt_graphics_DrawFrame(rt_graphics_Image* image, rt_graphics_Frame* f, float x, float y) {
  if (image->f_flags & rt_graphics_Image::WholeSurface) {
    rt_graphics_renderDevice->DrawSurface(image->f_surface, x, y);
  } else {
    rt_graphics_renderDevice->DrawSurface2(image->f_surface, x, y, f->f_left, f->f_top, image->f_width,
                                           image->f_height);
  }
}

// The frame with its top-left corner at the origin of m, on a plain device.
inline void rt_graphics_DrawFrameThrough(gxtkGraphics* device, const rt_graphics_Matrix& m, rt_graphics_Image* image,
                                         rt_graphics_Frame* f) {
  if (image->f_flags & rt_graphics_Image::WholeSurface) {
    device->DrawSurfaceThrough(m, image->f_surface);
  } else {
    device->DrawSurface2Through(m, image->f_surface, f->f_left, f->f_top, image->f_width, image->f_height);
  }
}

// The frame with its top-left corner at (x, y) in the device's own matrix, on a plain device.
inline void rt_graphics_DrawFrameAt(gxtkGraphics* device, rt_graphics_Image* image, rt_graphics_Frame* f, float x,
                                    float y) {
  if (image->f_flags & rt_graphics_Image::WholeSurface) {
    device->DrawSurfaceAt(image->f_surface, x, y);
  } else {
    device->DrawSurface2At(image->f_surface, x, y, f->f_left, f->f_top, image->f_width, image->f_height);
  }
}

// The general path pushes one matrix around the draw; so much room must be left.
inline void rt_graphics_CheckPushRoom(const rt_graphics_GraphicsContext* context) {
  if (context->f_stackTop + 6 > rt_graphics_GraphicsContext::kStackFloats) rt_graphics_MatrixStackOverflow();
}

// DrawImage2's matrix. The frame's own start (the identity with positive zeros), no
// rotation and unit scale are spelled out as constants, which the compiler folds only
// where no bit can change (x * 1, products of constants).
rt_graphics_Matrix rt_graphics_ImageMatrix(const rt_graphics_GraphicsContext* context, float x, float y,
                                           float rotation, float sx, float sy, float hx, float hy) {
  constexpr rt_graphics_Matrix kIdentity = {1, 0, 0, 1, 0, 0};
  const bool resetStart = rt_graphics_IsResetIdentity(context);
  const bool unitScale = sx == 1 && sy == 1;
  if (resetStart && rotation == 0) {
    const float s = rotation * D2R;  // the sine of a zero angle is that zero, sign and all; its cosine 1
    if (unitScale) return rt_graphics_ImageMatrixFrom(kIdentity, x, y, s, 1, 1, 1, hx, hy);
    return rt_graphics_ImageMatrixFrom(kIdentity, x, y, s, 1, sx, sy, hx, hy);
  }
  float s, co;
  rt_graphics_RotationOf(rotation, &s, &co);
  if (!resetStart) return rt_graphics_ImageMatrixFrom(rt_graphics_MatrixOf(context), x, y, s, co, sx, sy, hx, hy);
  rt_graphics_Matrix m;
  if (rt_graphics_TurnedImageMatrix(x, y, s, co, sx, sy, hx, hy, &m)) return m;
  return rt_graphics_ImageMatrixFrom(kIdentity, x, y, s, co, sx, sy, hx, hy);
}

}  // namespace

int rt_graphics_DrawRect(float x, float y, float w, float h) {
  rt_graphics_context->m_Validate();
  rt_graphics_renderDevice->DrawRect(x, y, w, h);
  return 0;
}

int rt_graphics_DrawLine(float x1, float y1, float x2, float y2) {
  rt_graphics_context->m_Validate();
  rt_graphics_renderDevice->DrawLine(x1, y1, x2, y2);
  return 0;
}

int rt_graphics_DrawEllipse(float x, float y, float xRadius, float yRadius) {
  rt_graphics_context->m_Validate();
  rt_graphics_renderDevice->DrawOval(x - xRadius, y - yRadius, 2 * xRadius, 2 * yRadius);
  return 0;
}

int rt_graphics_DrawImage(rt_graphics_Image* image, float x, float y, int frame) {
  rt_graphics_Frame* f = rt_graphics_FrameOf(image, frame);
  rt_graphics_GraphicsContext* context = rt_graphics_context;
  gxtkGraphics* plain = rt_graphics_PlainDevice();
  if (plain && context->f_transformed == 1) {
    rt_graphics_CheckPushRoom(context);
    rt_graphics_Matrix m = rt_graphics_Product(rt_graphics_MatrixOf(context), 1, 0, 0, 1, x - image->f_handleX,
                                               y - image->f_handleY);
    rt_graphics_DrawFrameThrough(plain, m, image, f);
  } else if (context->f_transformed == 1) {
    rt_graphics_PushMatrixOf(context);
    rt_graphics_TransformOf(context, 1, 0, 0, 1, x - image->f_handleX, y - image->f_handleY);
    context->m_Validate();
    rt_graphics_DrawFrame(image, f, 0, 0);
    rt_graphics_PopMatrixOf(context);
  } else if (plain) {
    // The identity stays untouched; it is sent only when the device holds another matrix.
    if (context->f_matrixDirty == 1) context->m_Validate();
    rt_graphics_DrawFrameAt(plain, image, f, x - image->f_handleX, y - image->f_handleY);
  } else {
    // The identity stays untouched: the device draws the quad untransformed.
    context->m_Validate();
    rt_graphics_DrawFrame(image, f, x - image->f_handleX, y - image->f_handleY);
  }
  return 0;
}

int rt_graphics_DrawImage2(rt_graphics_Image* image, float x, float y, float rotation, float scaleX, float scaleY,
                           int frame) {
  rt_graphics_Frame* f = rt_graphics_FrameOf(image, frame);
  rt_graphics_GraphicsContext* context = rt_graphics_context;
  if (gxtkGraphics* plain = rt_graphics_PlainDevice()) {
    rt_graphics_CheckPushRoom(context);
    rt_graphics_DrawFrameThrough(plain,
                                 rt_graphics_ImageMatrix(context, x, y, rotation, scaleX, scaleY, image->f_handleX,
                                                         image->f_handleY),
                                 image, f);
    return 0;
  }
  rt_graphics_PushMatrixOf(context);
  rt_graphics_TransformOf(context, 1, 0, 0, 1, x, y);
  rt_graphics_RotateOf(context, rotation);
  rt_graphics_TransformOf(context, scaleX, 0, 0, scaleY, 0, 0);
  rt_graphics_TransformOf(context, 1, 0, 0, 1, -image->f_handleX, -image->f_handleY);
  context->m_Validate();
  rt_graphics_DrawFrame(image, f, 0, 0);
  rt_graphics_PopMatrixOf(context);
  return 0;
}
