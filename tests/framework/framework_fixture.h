// Shared pieces of the framework tests: a graphics device that records the calls it
// receives instead of drawing, a real window for the tests that load textures or read
// pixels back (under Xvfb), PNG fixtures in a temporary folder, and a check that a call
// ends the process with a given runtime error.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/graphics.h"

// Records every state and drawing call; draws nothing, so it needs no OpenGL.
struct CallLogGraphics : gxtkGraphics {
  std::vector<std::string> calls;

  CallLogGraphics() {
    width = 640;
    height = 480;
  }

  int SetColor(float r, float g, float b) override;
  int SetAlpha(float a) override;
  int SetBlend(int blend) override;
  int SetScissor(int x, int y, int w, int h) override;
  int SetMatrix(float ax, float ay, float bx, float by, float tx, float ty) override;
  int Cls(float r, float g, float b) override;
  int DrawRect(float x, float y, float w, float h) override;
  int DrawLine(float x1, float y1, float x2, float y2) override;
  int DrawOval(float x, float y, float w, float h) override;
  int DrawSurface(gxtkSurface* surface, float x, float y) override;
  int DrawSurface2(gxtkSurface* surface, float x, float y, int srcX, int srcY, int srcW, int srcH) override;

  // The calls so far, then forgets them.
  std::vector<std::string> Take();
};

// A fresh context and a recording device as rt_graphics_device, outside any frame.
class CallLogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  CallLogGraphics* device = nullptr;
  rt_graphics_GraphicsContext* context = nullptr;
};

// A real 640x480 window and a real device with a fresh context, inside a frame begun
// through rt_graphics_BeginRender on a black window.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One window pixel as 0xRRGGBB.
  uint32_t Rgb(int x, int y);

  gxtkGraphics* device = nullptr;
};

// A surface of the given size that has no texture: enough for frame layout and for
// the recording device, which never draws it.
gxtkSurface* fw_FakeSurface(int width, int height);

// Writes an RGBA PNG into the test folder and returns its absolute path. Pixels are
// `fill` except where `paint` gives another colour (0xAARRGGBB).
std::string fw_WritePng(const std::string& name, int width, int height, uint32_t fill,
                        const std::function<uint32_t(int x, int y)>& paint = nullptr);
// The test folder (created on first use).
const std::string& fw_TestFolder();

// Runs body in a child process with standard input at its end and standard output on
// standard error, and expects the runtime error `message`: the error line, then exit
// status -1 because no debugger answers.
#define EXPECT_RUNTIME_ERROR(body, message)                                                          \
  EXPECT_EXIT(                                                                                       \
      {                                                                                              \
        fw_PrepareErrorChild();                                                                      \
        body;                                                                                        \
      },                                                                                             \
      ::testing::ExitedWithCode(255), "Corvid Runtime Error : " message)
void fw_PrepareErrorChild();
