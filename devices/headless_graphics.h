// HeadlessGraphics: a graphics device for running the game with no window and no
// OpenGL (replays in CI). Images are decoded and checked exactly as the real device
// does, so the game sees the same image sizes and the same missing files, but nothing
// is uploaded or drawn.
#pragma once
#include "devices/graphics.h"

struct HeadlessGraphics : gxtkGraphics {
  // The device's own frame bracket does nothing (mode 0), while the framework is still
  // told it draws, so the game's render runs as it does in a window.
  HeadlessGraphics() : gxtkGraphics(Calls::Every) { SetMode(0); }
  int Mode() override { return 1; }

  gxtkSurface* LoadSurface(const String& path) override;
  gxtkSurface* CreateSurface(int width, int height) override;
  int Cls(float, float, float) override { return 0; }
  int SetBlend(int) override { return 0; }
  int SetScissor(int, int, int, int) override { return 0; }
  int DrawPoint(float, float) override { return 0; }
  int DrawRect(float, float, float, float) override { return 0; }
  int DrawLine(float, float, float, float) override { return 0; }
  int DrawOval(float, float, float, float) override { return 0; }
  int DrawPoly(Array<float>) override { return 0; }
  int DrawSurface(gxtkSurface*, float, float) override { return 0; }
  int DrawSurface2(gxtkSurface*, float, float, int, int, int, int) override { return 0; }
  int ReadPixels(Array<int>, int, int, int, int, int, int) override { return 0; }
  int WritePixels2(gxtkSurface*, Array<int>, int, int, int, int, int, int) override { return 0; }
};
