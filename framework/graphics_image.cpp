// Images: frame layout on load and on grab, padding, handles, and loading from files.
// Relies on the graphics device for surfaces and on Error for frames outside a surface.
#include "framework/graphics_image.h"

#include "framework/graphics.h"
#include "platform/data_path.h"

rt_graphics_Frame* rt_graphics_Frame::g_new(int left, int top) {
  f_left = left;
  f_top = top;
  return this;
}

void rt_graphics_Image::mark() {
  gc_enqueue(f_surface);
  f_frames.Enqueue();
  gc_enqueue(f_source);
}

int rt_graphics_Image::m_SetHandle(float x, float y) {
  f_handleX = x;
  f_handleY = y;
  f_flags &= ~CentreHandle;
  return 0;
}

int rt_graphics_Image::m_ApplyFlags(int flags) {
  f_flags = flags;
  int count = f_frames.Length();
  if (flags & PadX) {
    for (int i = 0; i < count; ++i) f_frames[i]->f_left += 1;
    f_width -= 2;
  }
  if (flags & PadY) {
    for (int i = 0; i < count; ++i) f_frames[i]->f_top += 1;
    f_height -= 2;
  }
  if (flags & CentreHandle) m_SetHandle(f_width * 0.5f, f_height * 0.5f);
  // One frame that is exactly the surface draws with the device's whole-surface quad.
  if (count == 1 && f_frames[0]->f_left == 0 && f_frames[0]->f_top == 0 && f_width == f_surface->Width() &&
      f_height == f_surface->Height()) {
    f_flags |= WholeSurface;
  }
  return 0;
}

rt_graphics_Image* rt_graphics_Image::m_Init(gxtkSurface* surface, int frameCount, int flags) {
  // A count below 1 would divide by zero or leave an image with no frame to draw.
  if (frameCount < 1) Error(String("Image frame count must be at least 1"));
  gc_assign(f_surface, surface);
  f_width = surface->Width() / frameCount;
  f_height = surface->Height();
  f_frames = Array<rt_graphics_Frame*>(frameCount);
  for (int i = 0; i < frameCount; ++i) f_frames[i] = gc_new<rt_graphics_Frame>()->g_new(i * f_width, 0);
  m_ApplyFlags(flags);
  return this;
}

rt_graphics_Image* rt_graphics_Image::m_Grab(int x, int y, int width, int height, int frameCount, int flags,
                                             rt_graphics_Image* source) {
  gc_assign(f_source, source);
  gc_assign(f_surface, source->f_surface);
  f_width = width;
  f_height = height;
  f_frames = Array<rt_graphics_Frame*>(frameCount);
  // Grabbing from a padded source is relative to its inner area.
  rt_graphics_Frame* inner = source->f_frames[0];
  const bool fits = rt_graphics_WalkFrames(x, y, width, height, frameCount, source->f_width, source->f_height,
                                           [&](int i, int left, int top) {
                                             f_frames[i] = gc_new<rt_graphics_Frame>()->g_new(
                                                 left + inner->f_left, top + inner->f_top);
                                           });
  if (!fits) Error(String("Image frame outside surface"));
  m_ApplyFlags(flags);
  return this;
}

rt_graphics_Image* rt_graphics_Image::m_GrabImage(int x, int y, int width, int height, int frameCount,
                                                  int flags) {
  if (f_frames.Length() != 1) return nullptr;
  return gc_new<rt_graphics_Image>()->m_Grab(x, y, width, height, frameCount, flags, this);
}

rt_graphics_Image* rt_graphics_LoadImage(String path, int frameCount, int flags) {
  gxtkSurface* surface = rt_graphics_device->LoadSurface(rt_data_FixDataPath(path));
  if (!surface) return nullptr;
  return gc_new<rt_graphics_Image>()->m_Init(surface, frameCount, flags);
}

rt_graphics_Image* rt_graphics_LoadImage2(String path, int frameWidth, int frameHeight, int frameCount,
                                          int flags) {
  rt_graphics_Image* atlas = rt_graphics_LoadImage(path, 1, 0);
  if (!atlas) return nullptr;
  return atlas->m_GrabImage(0, 0, frameWidth, frameHeight, frameCount, flags);
}
