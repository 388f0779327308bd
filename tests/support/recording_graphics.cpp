// RecordingGraphics: drawing calls recorded with their state instead of drawn.
#include "support/recording_graphics.h"

#include "platform/data_path.h"

RecordingGraphics::RecordingGraphics() { mode = 0; }

void RecordingGraphics::Record(const char* op, std::vector<float> args, gxtkSurface* surface) {
  Call call{op, std::move(args), surface, {red, green, blue}, alpha, {ax, ay, bx, by, tx, ty}};
  calls.push_back(std::move(call));
}

gxtkSurface* RecordingGraphics::LoadSurface(const String& path) {
  std::string name = PathToUtf8(path);
  loads.push_back(name);
  auto file = files.find(name);
  if (file == files.end()) return nullptr;
  return MakeBlankSurface(file->second.first, file->second.second);
}

int RecordingGraphics::Cls(float r, float g, float b) {
  Record("cls", {r, g, b});
  return 0;
}

int RecordingGraphics::SetAlpha(float a) {
  alpha = a;
  return 0;
}

int RecordingGraphics::SetColor(float r, float g, float b) {
  red = r;
  green = g;
  blue = b;
  return 0;
}

int RecordingGraphics::SetBlend(int) { return 0; }

int RecordingGraphics::SetScissor(int, int, int, int) { return 0; }

int RecordingGraphics::SetMatrix(float max, float may, float mbx, float mby, float mtx, float mty) {
  ax = max;
  ay = may;
  bx = mbx;
  by = mby;
  tx = mtx;
  ty = mty;
  return 0;
}

int RecordingGraphics::DrawPoint(float x, float y) {
  Record("point", {x, y});
  return 0;
}

int RecordingGraphics::DrawRect(float x, float y, float w, float h) {
  Record("rect", {x, y, w, h});
  return 0;
}

int RecordingGraphics::DrawLine(float x1, float y1, float x2, float y2) {
  Record("line", {x1, y1, x2, y2});
  return 0;
}

int RecordingGraphics::DrawOval(float x, float y, float w, float h) {
  Record("oval", {x, y, w, h});
  return 0;
}

int RecordingGraphics::DrawPoly(Array<float> points) {
  Record("poly", std::vector<float>(points.Data(), points.Data() + points.Length()));
  return 0;
}

int RecordingGraphics::DrawSurface(gxtkSurface* surface, float x, float y) {
  Record("surface", {x, y}, surface);
  return 0;
}

int RecordingGraphics::DrawSurface2(gxtkSurface* surface, float x, float y, int srcX, int srcY, int srcW,
                                    int srcH) {
  Record("surface2",
         {x, y, static_cast<float>(srcX), static_cast<float>(srcY), static_cast<float>(srcW),
          static_cast<float>(srcH)},
         surface);
  return 0;
}

std::vector<RecordingGraphics::Call> RecordingGraphics::Of(const std::string& op) const {
  std::vector<Call> out;
  for (const Call& call : calls) {
    if (call.op == op) out.push_back(call);
  }
  return out;
}

gxtkSurface* MakeBlankSurface(int width, int height) {
  gxtkSurface* surface = gc_new<gxtkSurface>();
  surface->width = width;
  surface->height = height;
  return surface;
}
