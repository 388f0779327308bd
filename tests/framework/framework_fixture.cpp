// The framework tests' fixtures: the recording device, the shared test window and the
// PNG writer. The window is opened once per test program and kept.
#include "framework_fixture.h"

#include <stb/stb_image_write.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <sstream>

#include "platform/glfw_window.h"

namespace {

std::string Call(const char* name, std::initializer_list<double> args) {
  std::ostringstream out;
  out << name << "(";
  const char* separator = "";
  for (double a : args) {
    out << separator << a;
    separator = ",";
  }
  out << ")";
  return out.str();
}

GlfwWindow* TestWindow() {
  static GlfwWindow* window = []() -> GlfwWindow* {
    if (!wnd_glfw_init()) return nullptr;
    return GlfwWindow::Open(640, 480);
  }();
  return window;
}

void FreshContext() {
  gc_assign(rt_graphics_context, gc_new<rt_graphics_GraphicsContext>());
  rt_graphics_renderDevice = nullptr;
}

}  // namespace

int CallLogGraphics::SetColor(float r, float g, float b) {
  calls.push_back(Call("SetColor", {r, g, b}));
  return gxtkGraphics::SetColor(r, g, b);
}

int CallLogGraphics::SetAlpha(float a) {
  calls.push_back(Call("SetAlpha", {a}));
  return gxtkGraphics::SetAlpha(a);
}

int CallLogGraphics::SetBlend(int blend) {
  calls.push_back(Call("SetBlend", {static_cast<double>(blend)}));
  return 0;
}

int CallLogGraphics::SetScissor(int x, int y, int w, int h) {
  calls.push_back(Call("SetScissor", {static_cast<double>(x), static_cast<double>(y), static_cast<double>(w),
                                      static_cast<double>(h)}));
  return 0;
}

int CallLogGraphics::SetMatrix(float ax_, float ay_, float bx_, float by_, float tx_, float ty_) {
  calls.push_back(Call("SetMatrix", {ax_, ay_, bx_, by_, tx_, ty_}));
  return gxtkGraphics::SetMatrix(ax_, ay_, bx_, by_, tx_, ty_);
}

int CallLogGraphics::Cls(float r, float g, float b) {
  calls.push_back(Call("Cls", {r, g, b}));
  return 0;
}

int CallLogGraphics::DrawRect(float x, float y, float w, float h) {
  calls.push_back(Call("DrawRect", {x, y, w, h}));
  return 0;
}

int CallLogGraphics::DrawLine(float x1, float y1, float x2, float y2) {
  calls.push_back(Call("DrawLine", {x1, y1, x2, y2}));
  return 0;
}

int CallLogGraphics::DrawOval(float x, float y, float w, float h) {
  calls.push_back(Call("DrawOval", {x, y, w, h}));
  return 0;
}

int CallLogGraphics::DrawSurface(gxtkSurface*, float x, float y) {
  calls.push_back(Call("DrawSurface", {x, y}));
  return 0;
}

int CallLogGraphics::DrawSurface2(gxtkSurface*, float x, float y, int srcX, int srcY, int srcW, int srcH) {
  calls.push_back(Call("DrawSurface2", {x, y, static_cast<double>(srcX), static_cast<double>(srcY),
                                        static_cast<double>(srcW), static_cast<double>(srcH)}));
  return 0;
}

std::vector<std::string> CallLogGraphics::Take() {
  std::vector<std::string> taken;
  taken.swap(calls);
  return taken;
}

void CallLogTest::SetUp() {
  FreshContext();
  device = gc_new<CallLogGraphics>();
  gc_assign(rt_graphics_device, device);
  context = rt_graphics_context;
}

void CallLogTest::TearDown() {
  rt_graphics_device = nullptr;
  rt_graphics_renderDevice = nullptr;
}

void WindowTest::SetUp() {
  GlfwWindow* window = TestWindow();
  ASSERT_NE(window, nullptr) << "no window: run under xvfb-run";
  wnd_set_current(window);
  FreshContext();
  device = gc_new<gxtkGraphics>();
  gc_assign(rt_graphics_device, device);
  ASSERT_TRUE(device->Validate());
  ASSERT_EQ(device->Width(), 640);
  device->BeginRender();
  rt_graphics_BeginRender();
  rt_graphics_Cls(0, 0, 0);
}

void WindowTest::TearDown() {
  if (device) device->Flush();
  rt_graphics_EndRender();
  rt_graphics_device = nullptr;
}

uint32_t WindowTest::Rgb(int x, int y) {
  Array<int> out(1);
  rt_graphics_ReadPixels(out, x, y, 1, 1, 0, 0);
  return static_cast<uint32_t>(out[0]) & 0xffffff;
}

gxtkSurface* fw_FakeSurface(int width, int height) { return gc_new<gxtkSurface>(nullptr, width, height, 4); }

const std::string& fw_TestFolder() {
  static std::string folder = [] {
    char name[] = "/tmp/zorblat_fw_XXXXXX";
    return std::string(mkdtemp(name) ? name : "/tmp");
  }();
  return folder;
}

std::string fw_WritePng(const std::string& name, int width, int height, uint32_t fill,
                        const std::function<uint32_t(int x, int y)>& paint) {
  std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t p = paint ? paint(x, y) : fill;
      unsigned char* out = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      out[0] = p >> 16 & 255;
      out[1] = p >> 8 & 255;
      out[2] = p & 255;
      out[3] = p >> 24 & 255;
    }
  }
  std::string path = fw_TestFolder() + "/" + name;
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) ADD_FAILURE() << "cannot write " << path;
  return path;
}

void fw_PrepareErrorChild() {
  if (!freopen("/dev/null", "r", stdin)) _exit(3);
  fflush(stdout);
  dup2(STDERR_FILENO, STDOUT_FILENO);
}
