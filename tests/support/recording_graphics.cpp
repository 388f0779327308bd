// RecordingGraphics: drawing calls recorded with their state instead of drawn.
#include "support/recording_graphics.h"

#include <sstream>

#include "platform/data_path.h"

// Mode 0 is set once at construction, while Mode() keeps answering with reportedMode.
RecordingGraphics::RecordingGraphics() : gxtkGraphics(Calls::Every) { SetMode(0); }

// Default stream formatting writes 255.0 as "255" and 0.5 as "0.5"; with no arguments the text is
// "Name()".
void RecordingGraphics::Log(const char* name, std::initializer_list<double> args) {
  std::ostringstream out;
  out << name << "(";
  const char* separator = "";
  for (double a : args) {
    out << separator << a;
    separator = ",";
  }
  out << ")";
  log_.push_back(out.str());
}

// The log is swapped out, so a later Take returns only calls made after this one. calls is not
// touched.
std::vector<std::string> RecordingGraphics::Take() {
  std::vector<std::string> taken;
  taken.swap(log_);
  return taken;
}

// Colour, alpha and matrix are read back from the base device. The setters forward to it, so these
// are the values from the last SetColor, SetAlpha and SetMatrix.
void RecordingGraphics::Record(const char* op, std::vector<float> args, gxtkSurface* surface) {
  const Matrix m = CurrentMatrix();
  Call call{op, std::move(args), surface, {Red(), Green(), Blue()}, Alpha(), {m.ax, m.ay, m.bx, m.by, m.tx, m.ty}};
  calls.push_back(std::move(call));
}

// Every path is logged, found or not. Each hit returns a new blank surface of the listed size.
gxtkSurface* RecordingGraphics::LoadSurface(const String& path) {
  std::string name = PathToUtf8(path);
  loads.push_back(name);
  auto file = files.find(name);
  if (file == files.end()) return nullptr;
  return MakeBlankSurface(file->second.first, file->second.second);
}

// Cls changes no colour state; it is only logged and recorded.
int RecordingGraphics::Cls(float r, float g, float b) {
  Log("Cls", {r, g, b});
  Record("cls", {r, g, b});
  return 0;
}

// The state setters keep the device's own fields, as the real device does, without GL.
int RecordingGraphics::SetAlpha(float a) {
  Log("SetAlpha", {a});
  return gxtkGraphics::SetAlpha(a);
}

int RecordingGraphics::SetColor(float r, float g, float b) {
  Log("SetColor", {r, g, b});
  return gxtkGraphics::SetColor(r, g, b);
}

// SetBlend and SetScissor are logged only. They neither reach the base device nor appear in calls.
int RecordingGraphics::SetBlend(int blend) {
  Log("SetBlend", {static_cast<double>(blend)});
  return 0;
}

int RecordingGraphics::SetScissor(int x, int y, int w, int h) {
  Log("SetScissor", {static_cast<double>(x), static_cast<double>(y), static_cast<double>(w), static_cast<double>(h)});
  return 0;
}

int RecordingGraphics::SetMatrix(float max, float may, float mbx, float mby, float mtx, float mty) {
  Log("SetMatrix", {max, may, mbx, mby, mtx, mty});
  return gxtkGraphics::SetMatrix(max, may, mbx, mby, mtx, mty);
}

int RecordingGraphics::DrawPoint(float x, float y) {
  Log("DrawPoint", {x, y});
  Record("point", {x, y});
  return 0;
}

int RecordingGraphics::DrawRect(float x, float y, float w, float h) {
  Log("DrawRect", {x, y, w, h});
  Record("rect", {x, y, w, h});
  return 0;
}

int RecordingGraphics::DrawLine(float x1, float y1, float x2, float y2) {
  Log("DrawLine", {x1, y1, x2, y2});
  Record("line", {x1, y1, x2, y2});
  return 0;
}

int RecordingGraphics::DrawOval(float x, float y, float w, float h) {
  Log("DrawOval", {x, y, w, h});
  Record("oval", {x, y, w, h});
  return 0;
}

// The log holds only the number of floats, while the call keeps every coordinate. For example, a
// triangle logs "DrawPoly(6)" and records six args.
int RecordingGraphics::DrawPoly(Array<float> points) {
  Log("DrawPoly", {static_cast<double>(points.Length())});
  Record("poly", std::vector<float>(points.Data(), points.Data() + points.Length()));
  return 0;
}

int RecordingGraphics::DrawSurface(gxtkSurface* surface, float x, float y) {
  Log("DrawSurface", {x, y});
  Record("surface", {x, y}, surface);
  return 0;
}

int RecordingGraphics::DrawSurface2(gxtkSurface* surface, float x, float y, int srcX, int srcY, int srcW,
                                    int srcH) {
  Log("DrawSurface2", {x, y, static_cast<double>(srcX), static_cast<double>(srcY), static_cast<double>(srcW),
                       static_cast<double>(srcH)});
  // The integer source rectangle is stored as floats after x and y.
  Record("surface2",
         {x, y, static_cast<float>(srcX), static_cast<float>(srcY), static_cast<float>(srcW),
          static_cast<float>(srcH)},
         surface);
  return 0;
}

// op must match exactly; matching calls are copied in order.
std::vector<RecordingGraphics::Call> RecordingGraphics::Of(const std::string& op) const {
  std::vector<Call> out;
  for (const Call& call : calls) {
    if (call.op == op) out.push_back(call);
  }
  return out;
}

gxtkSurface* MakeBlankSurface(int width, int height) {
  return gc_new<gxtkSurface>(nullptr, width, height, 0);
}
