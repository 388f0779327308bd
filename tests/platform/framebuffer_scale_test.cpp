// HiDPI pointer positions: window units become framebuffer pixels, and an unscaled
// window passes positions through exactly as before.
#include <gtest/gtest.h>

#include "platform/framebuffer_scale.h"

namespace {

TEST(FramebufferScale, PointerPositionsFollowTheFramebuffer) {
  struct Case {
    double position;
    int window, framebuffer;
    int pixel;
  };
  const Case cases[] = {
      // A desktop scaled by 2: a 640-unit window has 1280 pixels.
      {0.0, 640, 1280, 0},
      {320.0, 640, 1280, 640},
      {639.75, 640, 1280, 1279},
      {100.5, 640, 1280, 201},
      // Fractional scaling (1.5).
      {200.0, 640, 960, 300},
      // Unscaled: exactly the old truncation, also outside the window.
      {123.9, 640, 640, 123},
      {-0.5, 640, 640, 0},
      {-10.0, 640, 1280, -20},
      // An iconified window reports nothing to scale by.
      {55.0, 0, 0, 55},
      {55.0, 640, 0, 55},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowToFramebuffer(c.position, c.window, c.framebuffer), c.pixel)
        << c.position << " in " << c.window << " -> " << c.framebuffer;
  }
}

}  // namespace
