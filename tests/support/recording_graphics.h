// RecordingGraphics: a graphics device that draws nothing and records what the
// framework sends it, two ways: every drawing call with the colour, alpha and matrix
// in force (calls), and every state and drawing call as text in order (Take). Needs no
// OpenGL: the frame bracket is switched off (mode 0) while Mode() still reports a
// drawing device to the framework.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devices/graphics.h"

struct RecordingGraphics : gxtkGraphics {
  struct Call {
    std::string op;            // "rect", "oval", "line", "point", "surface", "surface2", "cls", "poly"
    std::vector<float> args;   // the call's arguments, in order (ints as floats)
    gxtkSurface* surface;      // for the surface calls, else null
    float color[3];            // colour and alpha at the time of the call
    float alpha;
    float matrix[6];           // ax, ay, bx, by, tx, ty at the time of the call
  };
  std::vector<Call> calls;
  // Image files: LoadSurface serves a blank surface of the listed size for a listed
  // path (as the device sees it, e.g. "corvid://data/menu-hd.png") and null for any
  // other, and logs every path asked for.
  std::map<std::string, std::pair<int, int>> files;
  std::vector<std::string> loads;
  int reportedMode = 1;  // what Mode() tells the framework; 0 = no drawing device
  // The size reported when set (> 0), for tests without a window; else the window's.
  int width = 0, height = 0;

  RecordingGraphics();

  int Mode() override { return reportedMode; }
  int Width() override { return width > 0 ? width : gxtkGraphics::Width(); }
  int Height() override { return height > 0 ? height : gxtkGraphics::Height(); }
  gxtkSurface* LoadSurface(const String& path) override;
  int Cls(float r, float g, float b) override;
  int SetAlpha(float a) override;
  int SetColor(float r, float g, float b) override;
  int SetBlend(int blend) override;
  int SetScissor(int x, int y, int w, int h) override;
  int SetMatrix(float ax, float ay, float bx, float by, float tx, float ty) override;
  int DrawPoint(float x, float y) override;
  int DrawRect(float x, float y, float w, float h) override;
  int DrawLine(float x1, float y1, float x2, float y2) override;
  int DrawOval(float x, float y, float w, float h) override;
  int DrawPoly(Array<float> points) override;
  int DrawSurface(gxtkSurface* surface, float x, float y) override;
  int DrawSurface2(gxtkSurface* surface, float x, float y, int srcX, int srcY, int srcW, int srcH) override;

  // The calls of one kind, in order.
  std::vector<Call> Of(const std::string& op) const;
  // Every call so far as text, e.g. "SetColor(255,0,0)" or "DrawRect(1,2,3,4)"; then
  // forgets them.
  std::vector<std::string> Take();

 private:
  std::vector<std::string> log_;
  void Log(const char* name, std::initializer_list<double> args);
  void Record(const char* op, std::vector<float> args, gxtkSurface* surface = nullptr);
};

// A surface of the given size with no pixels and no texture, for images in tests.
gxtkSurface* MakeBlankSurface(int width, int height);
