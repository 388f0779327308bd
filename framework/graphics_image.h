// Images: frames cut from one surface, a handle (the frame point placed on the drawing
// position) and the flags that pad frames or centre the handle. An image grabbed from
// an atlas keeps the atlas, and so the surface, alive. Relies on devices/surface.h.
#pragma once
#include "devices/surface.h"
#include "runtime/runtime.h"

// One frame: its top-left corner on the surface. Its size is the owning image's.
struct rt_graphics_Frame : Object {
  int f_left = 0;
  int f_top = 0;

  rt_graphics_Frame* g_new(int left, int top);
};

struct rt_graphics_Image : Object {
  enum {
    CentreHandle = 1,      // handle at the centre of the frame
    PadX = 2,              // a 1-pixel border left and right of every frame is not drawn
    PadY = 4,              // the same at the top and bottom
    WholeSurface = 65536,  // set by the image: one frame covering exactly the surface
  };
  static int g_DefaultFlags;

  gxtkSurface* f_surface = nullptr;  // shared by every image grabbed from the same file
  int f_width = 0;                   // size of every frame in pixels
  int f_height = 0;
  Array<rt_graphics_Frame*> f_frames;
  int f_flags = 0;
  float f_handleX = 0;
  float f_handleY = 0;
  rt_graphics_Image* f_source = nullptr;  // the image this one was grabbed from

  void mark() override;

  // Size of every frame in pixels, and the number of frames.
  int Width() const { return f_width; }
  int Height() const { return f_height; }
  int FrameCount() const { return f_frames.Length(); }

  virtual int m_SetHandle(float x, float y);
  virtual int m_ApplyFlags(int flags);
  // Frames side by side in one row across the whole surface; frameCount >= 1.
  virtual rt_graphics_Image* m_Init(gxtkSurface* surface, int frameCount, int flags);
  // Frames cut row by row from source, starting at (x, y) inside its frame 0. A frame
  // that does not fit raises "Image frame outside surface".
  virtual rt_graphics_Image* m_Grab(int x, int y, int width, int height, int frameCount, int flags,
                                    rt_graphics_Image* source);
  // A new image grabbed from this one; null unless this image has exactly one frame.
  virtual rt_graphics_Image* m_GrabImage(int x, int y, int width, int height, int frameCount, int flags);
};

// The frame walk of a grab: frames of frameWidth x frameHeight are cut left to right
// from (x, y) inside an area of areaWidth x areaHeight; a frame that would cross the
// right edge starts the next row at the left edge (not at x). Calls place(i, left, top)
// for each frame in turn; returns false at the first frame that does not fit.
template <class Place>
bool rt_graphics_WalkFrames(int x, int y, int frameWidth, int frameHeight, int frameCount, int areaWidth,
                            int areaHeight, Place place) {
  int cx = x, cy = y;
  for (int i = 0; i < frameCount; ++i) {
    if (cx + frameWidth > areaWidth) {
      cy += frameHeight;
      if (frameWidth > areaWidth) return false;
      cx = 0;
    }
    if (cy + frameHeight > areaHeight) return false;
    place(i, cx, cy);
    cx += frameWidth;
  }
  return true;
}

// Would frameCount frames cut from (0, 0) fit an atlas of the given size?
inline bool rt_graphics_FramesFit(int atlasWidth, int atlasHeight, int frameWidth, int frameHeight, int frameCount) {
  return rt_graphics_WalkFrames(0, 0, frameWidth, frameHeight, frameCount, atlasWidth, atlasHeight,
                                [](int, int, int) {});
}

// An image of frameCount frames in one row across the file; null when the file is
// missing or unreadable or the texture cannot be made.
rt_graphics_Image* rt_graphics_LoadImage(String path, int frameCount, int flags);
// frameCount frames of frameWidth x frameHeight cut row by row from the file; null as above.
rt_graphics_Image* rt_graphics_LoadImage2(String path, int frameWidth, int frameHeight, int frameCount, int flags);
