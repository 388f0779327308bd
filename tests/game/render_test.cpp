// The render hook: background over the whole window, the scale that makes the logical
// screen fill the window, the reload on a size change, and the replay of every kind of
// draw record through a recording graphics device.
#include <gtest/gtest.h>

#include "game/asset_table.h"
#include "game/globals.h"
#include "support/game_driver.h"
#include "support/temp_working_dir.h"

namespace {

class RenderTest : public ::testing::Test {
 protected:
  TempWorkingDir dir;
};

TEST_F(RenderTest, ScaleRuleFillsTheWindowWithinTheDesignSize) {
  struct Case {
    int width, height;
    float scale, logicalWidth, logicalHeight;
    int landscape;
  };
  const Case cases[] = {
      {1280, 720, 2, 640, 360, 1},
      {640, 960, 2, 320, 480, 0},
      {480, 480, 1, 480, 480, 1},  // equal sides count as landscape
      {640, 480, 1, 640, 480, 1},
  };
  for (const Case& c : cases) {
    GameDriver driver(c.width, c.height);
    driver.Create();
    rt_ZAP_MyApp* game = driver.game;
    EXPECT_FLOAT_EQ(game->f_scaleX, c.scale) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(game->f_scaleY, c.scale) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(rt_ZAP_jscrw, c.logicalWidth) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(rt_ZAP_jscrh, c.logicalHeight) << c.width << "x" << c.height;
    EXPECT_EQ(game->f_landscape, c.landscape) << c.width << "x" << c.height;

    // A logical rectangle over the whole screen covers the whole window.
    game->m_CLS2D(1, 2, 3, 1);
    game->m_Rect(0, 0, rt_ZAP_jscrw, rt_ZAP_jscrh);
    driver.graphics->calls.clear();
    driver.Render();
    auto rects = driver.graphics->Of("rect");
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[1].args, (std::vector<float>{0, 0, float(c.width), float(c.height)}));
  }
}

TEST_F(RenderTest, BackgroundCoversTheWindowThenWhiteOpaque) {
  GameDriver driver(800, 600);
  driver.Create();
  driver.game->m_CLS2D(40, 41, 42, 0.5f);
  driver.game->m_SetCol(9, 9, 9, 0.25f);
  driver.game->m_DrawImg(50, 1, 1, 0);  // an empty slot: replay sets state, draws nothing
  driver.graphics->calls.clear();
  driver.Render();
  ASSERT_EQ(driver.graphics->calls.size(), 1u);
  const auto& bg = driver.graphics->calls[0];
  EXPECT_EQ(bg.op, "rect");
  EXPECT_EQ(bg.args, (std::vector<float>{-1, -1, 802, 602}));
  EXPECT_EQ(bg.color[0], 40);
  EXPECT_EQ(bg.color[2], 42);
  EXPECT_EQ(bg.alpha, 0.5f);
  EXPECT_EQ(driver.graphics->Red(), 9);  // the record's state was still applied
  EXPECT_EQ(driver.graphics->Alpha(), 0.25f);
}

TEST_F(RenderTest, SizeChangeStartsAReloadOnce) {
  GameDriver driver(640, 480);
  driver.Create();
  driver.FinishLoading();
  ASSERT_EQ(driver.game->f_loadStep, 0);
  driver.Render();
  EXPECT_EQ(driver.game->f_loadStep, 0);
  driver.Resize(1280, 720);
  driver.Render();
  EXPECT_EQ(driver.game->f_loadStep, 1);
  EXPECT_EQ(driver.game->f_deviceWidth, 1280);
  EXPECT_EQ(driver.game->f_deviceHeight, 720);
  EXPECT_EQ(driver.FinishLoading(), kLoadUpdates);
  EXPECT_EQ(driver.game->f_hdLevel, 4);
  driver.Render();
  EXPECT_EQ(driver.game->f_loadStep, 0);
}

// Maps a point through a recorded matrix.
void Map(const RecordingGraphics::Call& call, float x, float y, float* outX, float* outY) {
  const float* m = call.matrix;
  *outX = x * m[0] + y * m[2] + m[4];
  *outY = x * m[1] + y * m[3] + m[5];
}

TEST_F(RenderTest, ReplayDrawsEveryRecordKindScaled) {
  GameDriver driver(1280, 960);  // scale 2, resolution level 4 (image scale 0.25)
  driver.Create();
  rt_ZAP_MyApp* game = driver.game;
  // Slot 5: four 16 x 16 frames side by side, handle at the frame centre.
  gxtkSurface* surface = MakeBlankSurface(64, 16);
  game->f_images[5] = gc_new<rt_graphics_Image>()->m_Init(surface, 4, rt_graphics_Image::CentreHandle);

  game->m_CLS2D(10, 20, 30, 1);
  game->m_SetCol(1, 2, 3, 0.25f);
  game->m_Rect(10, 20, 30, 40);
  game->m_SetCol(4, 5, 6, 0.5f);
  game->m_Oval(50, 60, 5, 6);
  game->m_SetCol(7, 8, 9, 0.75f);
  game->m_Line(1, 2, 3, 4);
  game->m_ResetDraw();
  game->m_SetSize(2, 3);
  game->m_SetRot(90);
  game->m_DrawImg(5, 100, 50, 2);
  game->m_DrawImg(7, 10, 10, 0);    // empty slot
  game->m_DrawImg(150, 10, 10, 0);  // beyond the slot table
  game->m_DrawImg(5, 10, 10, 9);    // a frame the image does not have
  // Negative kinds other than the three shapes draw nothing.
  game->m_AppendRecord(-1, 10, 10, 5, 5, 0);
  game->m_AppendRecord(-5000, 10, 10, 5, 5, 0);
  game->m_AppendRecord(-3714, 10, 10, 5, 5, 0);

  driver.graphics->calls.clear();
  driver.Render();
  const auto& calls = driver.graphics->calls;
  ASSERT_EQ(calls.size(), 5u);  // background, rectangle, ellipse, line, one image

  EXPECT_EQ(calls[1].op, "rect");
  EXPECT_EQ(calls[1].args, (std::vector<float>{20, 40, 60, 80}));
  EXPECT_EQ(calls[1].color[0], 1);
  EXPECT_EQ(calls[1].color[2], 3);
  EXPECT_EQ(calls[1].alpha, 0.25f);

  EXPECT_EQ(calls[2].op, "oval");  // centre (100, 120), radii 10 and 12
  EXPECT_EQ(calls[2].args, (std::vector<float>{90, 108, 20, 24}));
  EXPECT_EQ(calls[2].color[1], 5);
  EXPECT_EQ(calls[2].alpha, 0.5f);

  EXPECT_EQ(calls[3].op, "line");
  EXPECT_EQ(calls[3].args, (std::vector<float>{2, 4, 6, 8}));
  EXPECT_EQ(calls[3].alpha, 0.75f);

  // The image: frame 2 at (64, 0) on the surface, its handle on (200, 100) window
  // pixels, turned 90 degrees clockwise (stored -90), scaled 2 x 3 * 2 * 0.25.
  const auto& image = calls[4];
  EXPECT_EQ(image.op, "surface2");
  EXPECT_EQ(image.surface, surface);
  EXPECT_EQ(image.args, (std::vector<float>{0, 0, 32, 0, 16, 16}));
  EXPECT_EQ(image.color[0], 255);
  EXPECT_EQ(image.alpha, 1.0f);
  float x, y;
  Map(image, 8, 8, &x, &y);  // the handle
  EXPECT_NEAR(x, 200, 1e-3);
  EXPECT_NEAR(y, 100, 1e-3);
  Map(image, 16, 8, &x, &y);  // the frame's x axis runs down, 16 * 1 long from the centre half
  EXPECT_NEAR(x, 200, 1e-3);
  EXPECT_NEAR(y, 108, 1e-3);
  Map(image, 8, 16, &x, &y);  // its y axis runs left, scaled 1.5
  EXPECT_NEAR(x, 188, 1e-3);
  EXPECT_NEAR(y, 100, 1e-3);

  // The list stays: a render without an update draws it again.
  driver.graphics->calls.clear();
  driver.Render();
  EXPECT_EQ(driver.graphics->calls.size(), 5u);
}

TEST_F(RenderTest, ReplayIgnoresAnIncompleteTrailingRecord) {
  GameDriver driver(640, 480);
  driver.Create();
  driver.game->m_CLS2D(0, 0, 0, 1);
  driver.game->m_Rect(1, 1, 1, 1);
  driver.game->m_Rect(2, 2, 2, 2);
  driver.game->f_drawCount -= 1;  // the second record is no longer complete
  driver.graphics->calls.clear();
  driver.Render();
  EXPECT_EQ(driver.graphics->Of("rect").size(), 2u);  // background and the first
}

}  // namespace
