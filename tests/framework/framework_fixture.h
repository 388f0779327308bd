// Shared pieces of the framework tests: a fixture around the recording graphics device
// of the test support, a real window for the tests that load textures or read
// pixels back (under Xvfb), PNG fixtures in a temporary folder, and a check that a call
// ends the process with a given runtime error.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/graphics.h"
#include "support/recording_graphics.h"

// A fresh context and a recording device as rt_graphics_device, outside any frame.
class CallLogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  RecordingGraphics* device = nullptr;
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
