// Images drawn through the framework into a real window and read back: the frame's
// sub-rectangle, the handle, rotation direction, scale and alpha, end to end.
#include "framework_fixture.h"

namespace {

using Image = rt_graphics_Image;
using WindowDrawTest = WindowTest;

constexpr uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kWhite = 0xffffff;

// Two 16x16 frames: frame 0 plain grey, frame 1 in quadrants red | green over blue | white.
Image* QuadrantAtlas() {
  std::string path = fw_WritePng("quadrants.png", 32, 16, 0, [](int x, int y) -> uint32_t {
    if (x < 16) return 0xff808080;
    bool right = x >= 24, bottom = y >= 8;
    return 0xff000000 | (bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed));
  });
  return rt_graphics_LoadImage2(String(path.c_str()), 16, 16, 2, Image::CentreHandle);
}

TEST_F(WindowDrawTest, RotatedScaledFrameTurnsCounterClockwiseAboutItsHandle) {
  Image* atlas = QuadrantAtlas();
  ASSERT_NE(atlas, nullptr);
  rt_graphics_DrawImage2(atlas, 100, 100, 90, 2, 2, 1);
  // The 32x32 result covers (84..116); red (top-left) has turned to the bottom-left.
  EXPECT_EQ(Rgb(90, 90), kGreen);
  EXPECT_EQ(Rgb(110, 90), kWhite);
  EXPECT_EQ(Rgb(90, 110), kRed);
  EXPECT_EQ(Rgb(110, 110), kBlue);
  EXPECT_EQ(Rgb(84, 84), kGreen);
  EXPECT_EQ(Rgb(83, 100), 0u);
  EXPECT_EQ(Rgb(116, 100), 0u);
  EXPECT_EQ(Rgb(100, 83), 0u);
  EXPECT_EQ(Rgb(100, 116), 0u);
}

TEST_F(WindowDrawTest, UntransformedFrameLandsWithItsHandleOnThePoint) {
  Image* atlas = QuadrantAtlas();
  ASSERT_NE(atlas, nullptr);
  rt_graphics_DrawImage(atlas, 50, 40, 1);  // handle (8, 8): the frame covers (42..57, 32..47)
  EXPECT_EQ(Rgb(42, 32), kRed);
  EXPECT_EQ(Rgb(57, 32), kGreen);
  EXPECT_EQ(Rgb(42, 47), kBlue);
  EXPECT_EQ(Rgb(57, 47), kWhite);
  EXPECT_EQ(Rgb(41, 32), 0u);
  EXPECT_EQ(Rgb(58, 47), 0u);
  EXPECT_EQ(Rgb(50, 48), 0u);
}

TEST_F(WindowDrawTest, AlphaAndColourTintTheImage) {
  Image* atlas = QuadrantAtlas();
  ASSERT_NE(atlas, nullptr);
  rt_graphics_SetColor(255, 0, 255);
  rt_graphics_SetAlpha(0.5f);
  rt_graphics_Translate(200, 0);
  rt_graphics_DrawImage(atlas, 0, 100, 1);  // transformed path: covers (192..207, 92..107)
  uint32_t white = Rgb(205, 105), red = Rgb(194, 94);
  EXPECT_NEAR(white >> 16 & 255, 127, 1);
  EXPECT_EQ(white >> 8 & 255, 0u);
  EXPECT_NEAR(white & 255, 127, 1);
  EXPECT_NEAR(red >> 16 & 255, 127, 1);
  EXPECT_EQ(red & 0xffff, 0u);
}

}  // namespace
