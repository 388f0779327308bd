// Graphics test fixture: one real 640x480 GLFW window with a current OpenGL context
// (Mesa under Xvfb), installed as wnd_current() for each test, and a fresh device
// inside a frame. Also writes PNG fixtures into a temporary folder.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "devices/graphics.h"

constexpr int kGlWindowWidth = 640;
constexpr int kGlWindowHeight = 480;

class GlTest : public ::testing::Test {
 protected:
  // Opens the window on first use, makes it current, creates a device and begins a frame
  // with the scissor test off and alpha blending.
  void SetUp() override;
  void TearDown() override;

  // One window pixel as 0xAARRGGBB through the device's ReadPixels (which flushes).
  uint32_t Pixel(int x, int y);
  // The RGB bytes of a pixel, alpha dropped: the window may have no alpha channel.
  uint32_t Rgb(int x, int y) { return Pixel(x, y) & 0xffffff; }
  // RGB of a window rectangle, top row first, row-major.
  std::vector<uint32_t> Region(int x, int y, int w, int h);
  // Every pixel of the box has RGB `inside` and every pixel of the one-pixel ring
  // around it RGB `outside`; reports the first mismatch.
  void ExpectBox(int x, int y, int w, int h, uint32_t inside, uint32_t outside);
  // Buffer swaps the window saw since SetUp.
  int Swaps();

  gxtkGraphics* g = nullptr;
};

// Writes a PNG of width x height pixels with comp channels into the test folder and
// returns its absolute path.
std::string gl_WritePng(const std::string& name, int width, int height, int comp, const unsigned char* data);

// The texels of a surface's texture, read back as the given OpenGL format (bytes).
std::string gl_TextureBytes(unsigned texture, unsigned format, int texWidth, int texHeight, int comp);
