// gxtkGraphics: the graphics device, a batch renderer over OpenGL 1.x fixed function.
// (Minimal for now: window size and the frame bracket the host drives.)
#pragma once
#include "devices/gxtk_object.h"

struct gxtkGraphics : gxtkObject {
  int mode = 1;
  int width = 0;
  int height = 0;

  virtual int Mode() { return mode; }
  virtual int Width() { return width; }
  virtual int Height() { return height; }

  bool Validate();
  void BeginRender();
  void EndRender();
};
