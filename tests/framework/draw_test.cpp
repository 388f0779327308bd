// What reaches the render device: the frame reset, state calls, the lazy matrix and
// the device calls of each drawing function, observed through a recording device.
#include "framework_fixture.h"

namespace {

using Calls = std::vector<std::string>;
using Image = rt_graphics_Image;
using DrawTest = CallLogTest;

TEST_F(DrawTest, FrameResetRestoresTheDefaultStateWhateverTheLastFrameLeft) {
  // Leaves a pushed matrix, a scale, a colour, an alpha and a blend away from their defaults, with
  // the matrix marked clean, so BeginRender has to undo each one.
  rt_graphics_PushMatrix();
  rt_graphics_Scale(3, 3);
  context->f_red = 1;
  context->f_alpha = 0.25f;
  context->f_blendMode = 1;
  context->f_matrixDirty = 0;

  rt_graphics_BeginRender();
  EXPECT_EQ(rt_graphics_renderDevice, device);
  // The reset sends colour, alpha, blend and a scissor the size of the 640 x 480 device set up in
  // CallLogTest::SetUp. It sends no matrix: the identity waits, marked dirty, until the first
  // draw.
  EXPECT_EQ(device->Take(),
            (Calls{"SetColor(255,255,255)", "SetAlpha(1)", "SetBlend(0)", "SetScissor(0,0,640,480)"}));
  EXPECT_EQ(context->f_stackTop, 0);
  EXPECT_EQ(context->f_ax, 1);
  EXPECT_EQ(context->f_by, 1);
  EXPECT_EQ(context->f_transformed, 0);
  EXPECT_EQ(context->f_matrixDirty, 1);
  // 765 is 3 x 255, so the colour is back to white.
  EXPECT_EQ(context->f_red + context->f_green + context->f_blue, 765);
  EXPECT_EQ(context->f_alpha, 1);
  EXPECT_EQ(context->f_blendMode, 0);
  EXPECT_EQ(context->f_scissorW, 640);
  EXPECT_EQ(context->f_scissorH, 480);

  // The identity still goes to the device before the first draw: the device may hold
  // the last frame's matrix.
  rt_graphics_DrawRect(1, 2, 3, 4);
  EXPECT_EQ(device->Take(), (Calls{"SetMatrix(1,0,0,1,0,0)", "DrawRect(1,2,3,4)"}));

  rt_graphics_EndRender();
  EXPECT_EQ(rt_graphics_renderDevice, nullptr);
}

TEST_F(DrawTest, DeviceInModeZeroGetsNoFrame) {
  // A device that reports mode 0 gets no frame: renderDevice stays null and no call is recorded.
  device->reportedMode = 0;
  rt_graphics_BeginRender();
  EXPECT_EQ(rt_graphics_renderDevice, nullptr);
  EXPECT_TRUE(device->Take().empty());
}

TEST_F(DrawTest, MatrixIsSentOnlyWhenADrawFollowsAChange) {
  rt_graphics_BeginRender();
  device->Take();
  // Only the first draw after the reset sends the matrix. The line that follows reuses it.
  rt_graphics_DrawRect(0, 0, 1, 1);
  rt_graphics_DrawLine(0, 0, 5, 5);
  EXPECT_EQ(device->Take(), (Calls{"SetMatrix(1,0,0,1,0,0)", "DrawRect(0,0,1,1)", "DrawLine(0,0,5,5)"}));

  // Translate and Scale only change the context's matrix. The device hears nothing until a draw.
  rt_graphics_Translate(5, 6);
  rt_graphics_Scale(2, 2);
  EXPECT_TRUE(device->Take().empty());
  rt_graphics_DrawLine(1, 1, 2, 2);
  rt_graphics_DrawRect(0, 0, 1, 1);
  // Scale after Translate keeps the translation (5, 6) and puts 2 on the diagonal.
  EXPECT_EQ(device->Take(), (Calls{"SetMatrix(2,0,0,2,5,6)", "DrawLine(1,1,2,2)", "DrawRect(0,0,1,1)"}));
}

TEST_F(DrawTest, EllipseIsGivenByItsCentre) {
  rt_graphics_BeginRender();
  device->Take();
  // Centre (100, 100) with radii 10 and 5 becomes an oval at (100 - 10, 100 - 5) = (90, 95), sized
  // 20 x 10.
  rt_graphics_DrawEllipse(100, 100, 10, 5);
  EXPECT_EQ(device->Take(), (Calls{"SetMatrix(1,0,0,1,0,0)", "DrawOval(90,95,20,10)"}));
}

TEST_F(DrawTest, StateCallsAreStoredAndPassedOn) {
  rt_graphics_BeginRender();
  device->Take();
  rt_graphics_SetColor(10, 20, 30);
  rt_graphics_SetAlpha(0.5f);
  rt_graphics_SetBlend(1);
  // On the device the scissor's floats are cut toward zero: 10.9 to 10, -2.7 to -2, 100.5 to 100.
  // The context keeps 10.9, as checked below.
  rt_graphics_SetScissor(10.9f, -2.7f, 100.5f, 50);
  rt_graphics_Cls(1, 2, 3);
  EXPECT_EQ(device->Take(), (Calls{"SetColor(10,20,30)", "SetAlpha(0.5)", "SetBlend(1)", "SetScissor(10,-2,100,50)",
                                   "Cls(1,2,3)"}));
  EXPECT_EQ(context->f_green, 20);
  EXPECT_EQ(context->f_alpha, 0.5f);
  EXPECT_EQ(context->f_blendMode, 1);
  EXPECT_EQ(context->f_scissorX, 10.9f);
  EXPECT_EQ(rt_graphics_DeviceWidth(), 640);
  EXPECT_EQ(rt_graphics_DeviceHeight(), 480);
}

TEST_F(DrawTest, UntransformedImageDrawsAtItsHandleWithoutTouchingTheMatrix) {
  Image* strip = gc_new<Image>()->m_Init(fw_FakeSurface(64, 32), 2, 0);
  strip->m_SetHandle(4, 8);
  Image* whole = gc_new<Image>()->m_Init(fw_FakeSurface(64, 32), 1, 0);
  rt_graphics_BeginRender();
  // This draw sends the identity first, so the image draws below need no SetMatrix.
  rt_graphics_DrawRect(0, 0, 1, 1);
  device->Take();

  rt_graphics_DrawImage(strip, 100, 50, 1);
  rt_graphics_DrawImage(whole, 10, 20, 0);
  // A 64 x 32 strip of 2 frames has 32 x 32 frames, and frame 1 starts at source x 32. The handle
  // is subtracted: (100 - 4, 50 - 8) = (96, 42).
  EXPECT_EQ(device->Take(), (Calls{"DrawSurface2(96,42,32,0,32,32)", "DrawSurface(10,20)"}));
  EXPECT_EQ(context->f_matrixDirty, 0);
  EXPECT_EQ(context->f_stackTop, 0);
}

TEST_F(DrawTest, TransformedImageMovesTheMatrixAndDrawsAtTheOrigin) {
  Image* strip = gc_new<Image>()->m_Init(fw_FakeSurface(64, 32), 2, 0);
  strip->m_SetHandle(4, 8);
  rt_graphics_BeginRender();
  rt_graphics_Scale(2, 2);
  device->Take();

  rt_graphics_DrawImage(strip, 100, 50, 0);
  // Under the scale of 2 the handle-adjusted position (96, 42) becomes the translation (192, 84).
  // Frame 0 is then drawn at the origin.
  EXPECT_EQ(device->Take(), (Calls{"SetMatrix(2,0,0,2,192,84)", "DrawSurface2(0,0,0,0,32,32)"}));
  // Popped back to the scale, which is sent again before the next draw.
  EXPECT_EQ(context->f_stackTop, 0);
  EXPECT_EQ(context->f_tx, 0);
  rt_graphics_DrawRect(0, 0, 1, 1);
  EXPECT_EQ(device->Take(), (Calls{"SetMatrix(2,0,0,2,0,0)", "DrawRect(0,0,1,1)"}));
}

TEST_F(DrawTest, RotatedScaledImageTurnsAboutItsHandle) {
  Image* image = gc_new<Image>()->m_Init(fw_FakeSurface(32, 16), 2, Image::CentreHandle);
  rt_graphics_BeginRender();
  device->Take();

  // Two frames of a 32 x 16 image are 16 x 16 each, with the centre handle at (8, 8). Frame 1
  // reads source x 16.
  rt_graphics_DrawImage2(image, 100, 50, 90, 2, 2, 1);
  Calls calls = device->Take();
  // One SetMatrix, then the frame.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1], "DrawSurface2(0,0,16,0,16,16)");
  // Corners of the frame as the device maps them: the handle (8, 8) lands on (100, 50),
  // the frame doubled and turned a quarter counter-clockwise.
  const gxtkGraphics::Matrix m = device->CurrentMatrix();
  auto at = [&](float x, float y) {
    return std::make_pair(x * m.ax + y * m.bx + m.tx, x * m.ay + y * m.by + m.ty);
  };
  auto near = [](std::pair<float, float> p, float x, float y) {
    return std::abs(p.first - x) < 1e-4f && std::abs(p.second - y) < 1e-4f;
  };
  EXPECT_TRUE(near(at(8, 8), 100, 50));
  EXPECT_TRUE(near(at(0, 0), 84, 66));   // top-left went to bottom-left
  EXPECT_TRUE(near(at(16, 0), 84, 34));  // top-right went to top-left
  EXPECT_EQ(context->f_stackTop, 0);
  EXPECT_EQ(context->f_transformed, 0);
}

class DrawDeathTest : public CallLogTest {
 protected:
  // The threadsafe style runs each death test's child as a fresh run of the test program instead
  // of a fork of this process.
  void SetUp() override {
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    CallLogTest::SetUp();
  }
};

TEST_F(DrawDeathTest, FrameIndexOutsideTheImageIsARuntimeError) {
  Image* strip = gc_new<Image>()->m_Init(fw_FakeSurface(64, 32), 2, 0);
  rt_graphics_BeginRender();
  // The strip has frames 0 and 1, so index 2 and index -1 both fall outside it.
  EXPECT_RUNTIME_ERROR(rt_graphics_DrawImage(strip, 0, 0, 2), "Image frame index out of range");
  EXPECT_RUNTIME_ERROR(rt_graphics_DrawImage2(strip, 0, 0, 0, 1, 1, -1), "Image frame index out of range");
}

}  // namespace
