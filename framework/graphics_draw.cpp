// Drawing through the render device: the context's matrix is validated (sent if it
// changed) before each device call. Images draw their frame as a sub-rectangle quad,
// or as the device's whole-surface quad when the image is exactly its surface.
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
  if (context->f_transformed == 1) {
    rt_graphics_PushMatrixOf(context);
    rt_graphics_TransformOf(context, 1, 0, 0, 1, x - image->f_handleX, y - image->f_handleY);
    context->m_Validate();
    rt_graphics_DrawFrame(image, f, 0, 0);
    rt_graphics_PopMatrixOf(context);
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
