// Grabbing frames from a source image: padded sources, row wrapping from a start point,
// the one-frame rule of m_GrabImage and the runtime errors for frames that do not fit.
// Surfaces here have no texture: layout needs only their size.
#include "framework_fixture.h"

namespace {

using Image = rt_graphics_Image;

Image* Source(int width, int height, int flags) {
  return gc_new<Image>()->m_Init(fw_FakeSurface(width, height), 1, flags);
}

TEST(ImageGrab, FramesAreRelativeToAPaddedSourcesInnerArea) {
  Image* source = Source(42, 42, Image::PadX | Image::PadY);  // inner 40x40 at (1, 1)
  Image* grabbed = source->m_GrabImage(8, 4, 16, 16, 4, 0);
  ASSERT_NE(grabbed, nullptr);
  std::vector<std::pair<int, int>> frames;
  for (int i = 0; i < grabbed->f_frames.Length(); ++i) {
    frames.emplace_back(grabbed->f_frames[i]->f_left, grabbed->f_frames[i]->f_top);
  }
  // From (8, 4): 8 and 24 fit in 40; 40 does not, so the next row starts at x 0.
  EXPECT_EQ(frames, (std::vector<std::pair<int, int>>{{9, 5}, {25, 5}, {1, 21}, {17, 21}}));
  EXPECT_EQ(grabbed->f_source, source);
}

TEST(ImageGrab, GrabbingWithPaddingAndHandleAppliesFlagsToTheNewFrames) {
  Image* grabbed = Source(64, 16, 0)->m_GrabImage(0, 0, 16, 16, 4, Image::PadX | Image::PadY | Image::CentreHandle);
  ASSERT_NE(grabbed, nullptr);
  EXPECT_EQ(grabbed->f_width, 14);
  EXPECT_EQ(grabbed->f_height, 14);
  EXPECT_EQ(grabbed->f_frames[3]->f_left, 49);
  EXPECT_EQ(grabbed->f_frames[3]->f_top, 1);
  EXPECT_FLOAT_EQ(grabbed->f_handleX, 7);
  EXPECT_EQ(grabbed->f_flags, Image::PadX | Image::PadY);
}

TEST(ImageGrab, OnlyAOneFrameImageCanBeGrabbedFrom) {
  Image* strip = gc_new<Image>()->m_Init(fw_FakeSurface(64, 16), 4, 0);
  EXPECT_EQ(strip->m_GrabImage(0, 0, 8, 8, 1, 0), nullptr);
}

TEST(ImageGrab, SetHandleRemovesOnlyCentreHandle) {
  Image* image = Source(10, 10, Image::PadX);
  image->f_flags |= Image::CentreHandle;
  image->m_SetHandle(-3, 2.5f);
  EXPECT_EQ(image->f_flags, Image::PadX);
  EXPECT_FLOAT_EQ(image->f_handleX, -3);
  EXPECT_FLOAT_EQ(image->f_handleY, 2.5f);
}

// Child processes of death tests start afresh rather than forking a process that
// holds a window and driver threads.
class ImageGrabDeathTest : public ::testing::Test {
 protected:
  void SetUp() override { ::testing::GTEST_FLAG(death_test_style) = "threadsafe"; }
};

TEST_F(ImageGrabDeathTest, FrameBelowTheSourceIsARuntimeError) {
  // Four 16x16 frames fit in 40x40; the fifth would start at y 32 and end at 48.
  EXPECT_EQ(Source(40, 40, 0)->m_GrabImage(0, 0, 16, 16, 4, 0)->f_frames.Length(), 4);
  EXPECT_RUNTIME_ERROR(Source(40, 40, 0)->m_GrabImage(0, 0, 16, 16, 5, 0), "Image frame outside surface");
}

TEST_F(ImageGrabDeathTest, FrameWiderThanTheSourceIsARuntimeError) {
  EXPECT_RUNTIME_ERROR(Source(40, 40, 0)->m_GrabImage(0, 0, 41, 8, 1, 0), "Image frame outside surface");
}

TEST_F(ImageGrabDeathTest, GrabIsAgainstThePaddedInnerSize) {
  // 42 wide with PadX leaves 40: a 41-wide frame no longer fits.
  EXPECT_RUNTIME_ERROR(Source(42, 8, Image::PadX)->m_GrabImage(0, 0, 41, 8, 1, 0), "Image frame outside surface");
}

TEST_F(ImageGrabDeathTest, InitWithoutFramesIsARuntimeError) {
  EXPECT_RUNTIME_ERROR(gc_new<Image>()->m_Init(fw_FakeSurface(8, 8), 0, 0), "Image frame count must be at least 1");
}

}  // namespace
