// The framework tests' fixtures: the recording device's set-up, the shared test window
// and the PNG writer. The window is opened once per test program and kept.
#include "framework_fixture.h"

#include <stb/stb_image_write.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include "platform/glfw_window.h"
#include "support/test_window.h"

namespace {

// Each test gets a new graphics context. Clearing renderDevice ensures no earlier test's frame is
// still open.
void FreshContext() {
  gc_assign(rt_graphics_context, gc_new<rt_graphics_GraphicsContext>());
  rt_graphics_renderDevice = nullptr;
}

}  // namespace

void CallLogTest::SetUp() {
  FreshContext();
  device = gc_new<RecordingGraphics>();
  // These sizes are what the draw tests expect from the reset's scissor and from DeviceWidth and
  // DeviceHeight.
  device->width = 640;
  device->height = 480;
  gc_assign(rt_graphics_device, device);
  // Kept after FreshContext, so tests read the same context object that rt_graphics_BeginRender
  // resets.
  context = rt_graphics_context;
}

void CallLogTest::TearDown() {
  rt_graphics_device = nullptr;
  rt_graphics_renderDevice = nullptr;
}

void WindowTest::SetUp() {
  GlfwWindow* window = SharedTestWindow();
  ASSERT_NE(window, nullptr) << "no window: run under xvfb-run";
  wnd_set_current(window);
  FreshContext();
  device = gc_new<gxtkGraphics>();
  gc_assign(rt_graphics_device, device);
  // Validate must succeed before the device's BeginRender.
  ASSERT_TRUE(device->Validate());
  ASSERT_EQ(device->Width(), 640);
  // First the device's frame, then the framework's frame, cleared to black, so every window test
  // starts drawing on black.
  device->BeginRender();
  rt_graphics_BeginRender();
  rt_graphics_Cls(0, 0, 0);
}

void WindowTest::TearDown() {
  // Flush before EndRender, so batched draws still reach the window.
  if (device) device->Flush();
  rt_graphics_EndRender();
  rt_graphics_device = nullptr;
}

uint32_t WindowTest::Rgb(int x, int y) {
  Array<int> out(1);
  rt_graphics_ReadPixels(out, x, y, 1, 1, 0, 0);
  // The top byte of the framework's pixel word is dropped, leaving 0xRRGGBB.
  return static_cast<uint32_t>(out[0]) & 0xffffff;
}

gxtkSurface* fw_FakeSurface(int width, int height) { return gc_new<gxtkSurface>(nullptr, width, height, 4); }

const std::string& fw_TestFolder() {
  static std::string folder = [] {
    char name[] = "/tmp/zorblat_fw_XXXXXX";
    // mkdtemp replaces the Xs in place. If it fails, files go to /tmp itself.
    return std::string(mkdtemp(name) ? name : "/tmp");
  }();
  return folder;
}

std::string fw_WritePng(const std::string& name, int width, int height, uint32_t fill,
                        const std::function<uint32_t(int x, int y)>& paint) {
  std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // A paint function, when given, overrides fill. Words are 0xAARRGGBB, so 0xff203040 is
      // stored as bytes 20 30 40 ff.
      uint32_t p = paint ? paint(x, y) : fill;
      unsigned char* out = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      out[0] = p >> 16 & 255;
      out[1] = p >> 8 & 255;
      out[2] = p & 255;
      out[3] = p >> 24 & 255;
    }
  }
  std::string path = fw_TestFolder() + "/" + name;
  // A failed write is a non-fatal failure, and the path is still returned.
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) ADD_FAILURE() << "cannot write " << path;
  return path;
}

void fw_PrepareErrorChild() {
  // The child reads nothing from stdin and exits with status 3 if that cannot be set up. Flushing
  // stdout before dup2 keeps earlier buffered output separate; after it, everything the child
  // prints goes to stderr.
  if (!freopen("/dev/null", "r", stdin)) _exit(3);
  fflush(stdout);
  dup2(STDERR_FILENO, STDOUT_FILENO);
}
