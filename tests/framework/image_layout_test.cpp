// Frame layouts, padding, handles and the whole-surface flag of images loaded from PNG
// files the tests write, through rt_graphics_LoadImage and rt_graphics_LoadImage2.
#include <stdlib.h>
#include <unistd.h>

#include "framework_fixture.h"

namespace {

using Image = rt_graphics_Image;

// Lists each frame's (f_left, f_top) in frame order, so a whole layout is checked against one
// vector literal and a failure prints both lists.
std::vector<std::pair<int, int>> Frames(Image* image) {
  std::vector<std::pair<int, int>> frames;
  for (int i = 0; i < image->f_frames.Length(); ++i) {
    frames.emplace_back(image->f_frames[i]->f_left, image->f_frames[i]->f_top);
  }
  return frames;
}

using ImageLoadTest = WindowTest;

TEST_F(ImageLoadTest, AtlasFramesWrapToTheNextRowAtTheLeftEdge) {
  std::string path = fw_WritePng("atlas40.png", 40, 40, 0xff808080);
  // Frames of 16x16, three of them, no flags: the file is loaded as a one-frame source and the
  // frames are grabbed from it.
  Image* image = rt_graphics_LoadImage2(String(path.c_str()), 16, 16, 3, 0);
  ASSERT_NE(image, nullptr);
  // 32 + 16 > 40, so the third frame starts the second row.
  EXPECT_EQ(Frames(image), (std::vector<std::pair<int, int>>{{0, 0}, {16, 0}, {0, 16}}));
  EXPECT_EQ(image->f_width, 16);
  EXPECT_EQ(image->f_height, 16);
  EXPECT_EQ(image->f_flags, 0);
  ASSERT_NE(image->f_source, nullptr);
  // The loaded file stays as a separate one-frame image, and the grabbed image draws from that
  // image's own surface object rather than another one.
  EXPECT_EQ(image->f_source->f_frames.Length(), 1);
  EXPECT_EQ(image->f_surface, image->f_source->f_surface);
  EXPECT_EQ(image->f_surface->Width(), 40);
}

TEST_F(ImageLoadTest, DefaultFontLayoutCutsPaddedGlyphs) {
  std::string path = fw_WritePng("font960.png", 960, 12, 0xffffffff);
  // A 960-wide strip cut into 96 frames gives 10-pixel cells; PadX takes one pixel off each side,
  // so frames are 8 wide and frame i starts at 10 * i + 1. Without PadY the full 12-pixel height
  // is kept.
  Image* font = rt_graphics_LoadImage(String(path.c_str()), 96, Image::PadX);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->f_width, 8);
  EXPECT_EQ(font->f_height, 12);
  EXPECT_EQ(font->f_flags, Image::PadX);
  ASSERT_EQ(font->f_frames.Length(), 96);
  for (int i = 0; i < 96; ++i) {
    EXPECT_EQ(font->f_frames[i]->f_left, 10 * i + 1) << "frame " << i;
    EXPECT_EQ(font->f_frames[i]->f_top, 0) << "frame " << i;
  }
}

TEST_F(ImageLoadTest, CentreHandleLandsMidFrameAndClearsItsFlag) {
  Image* odd = rt_graphics_LoadImage(String(fw_WritePng("odd31x21.png", 31, 21, 0xff00ff00).c_str()), 1,
                                     Image::CentreHandle);
  ASSERT_NE(odd, nullptr);
  // The handle is half the frame size, 31 / 2 and 21 / 2, so an odd size gives a half-pixel
  // handle.
  EXPECT_FLOAT_EQ(odd->f_handleX, 15.5f);
  EXPECT_FLOAT_EQ(odd->f_handleY, 10.5f);
  // CentreHandle is used up once the handle is set; WholeSurface appears because one unpadded
  // frame covers the file.
  EXPECT_EQ(odd->f_flags, Image::WholeSurface);

  Image* padded = rt_graphics_LoadImage(String(fw_WritePng("pad34x20.png", 34, 20, 0xff00ff00).c_str()), 1,
                                        Image::CentreHandle | Image::PadX);
  ASSERT_NE(padded, nullptr);
  // PadX takes 34 down to 32, and the handle is centred on that inner size, not on the file.
  EXPECT_EQ(padded->f_width, 32);
  EXPECT_EQ(padded->f_height, 20);
  EXPECT_FLOAT_EQ(padded->f_handleX, 16);
  EXPECT_FLOAT_EQ(padded->f_handleY, 10);
  EXPECT_EQ(Frames(padded), (std::vector<std::pair<int, int>>{{1, 0}}));
  EXPECT_EQ(padded->f_flags, Image::PadX);
}

// WholeSurface is expected only where a single frame with no padding covers all 24x16 pixels,
// whether loaded or grabbed at full size.
TEST_F(ImageLoadTest, WholeSurfaceOnlyForOneUnpaddedFrameCoveringTheFile) {
  String path(fw_WritePng("whole24x16.png", 24, 16, 0xff0000ff).c_str());
  struct Case {
    const char* what;
    Image* image;
    bool whole;
  } cases[] = {
      {"one frame, no padding", rt_graphics_LoadImage(path, 1, 0), true},
      {"PadX", rt_graphics_LoadImage(path, 1, Image::PadX), false},
      {"PadY", rt_graphics_LoadImage(path, 1, Image::PadY), false},
      {"two frames", rt_graphics_LoadImage(path, 2, 0), false},
      {"grabbed smaller", rt_graphics_LoadImage2(path, 24, 8, 1, 0), false},
      {"grabbed at full size", rt_graphics_LoadImage2(path, 24, 16, 1, 0), true},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.image, nullptr) << c.what;
    EXPECT_EQ((c.image->f_flags & Image::WholeSurface) != 0, c.whole) << c.what;
  }
}

// A missing file gives null from both loaders rather than a runtime error.
TEST_F(ImageLoadTest, MissingFileGivesNull) {
  String missing((fw_TestFolder() + "/no_such_image.png").c_str());
  EXPECT_EQ(rt_graphics_LoadImage(missing, 1, 0), nullptr);
  EXPECT_EQ(rt_graphics_LoadImage2(missing, 16, 16, 1, 0), nullptr);
}

TEST_F(ImageLoadTest, DefaultFontComesFromTheDataFolderWhateverFirstCharIsPassed) {
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  std::string root = fw_TestFolder() + "/fontroot";
  // The default font is looked up as data/brio_font.png under the working directory, so the test
  // works from a folder of its own.
  ASSERT_EQ(system(("mkdir -p " + root + "/data").c_str()), 0);
  ASSERT_EQ(chdir(root.c_str()), 0);

  // No file yet: the font stays null and nothing is kept.
  rt_graphics_SetFont(nullptr, 32);
  EXPECT_EQ(rt_graphics_context->f_font, nullptr);
  EXPECT_EQ(rt_graphics_context->f_defaultFont, nullptr);

  fw_WritePng("fontroot/data/brio_font.png", 960, 12, 0xffffffff);
  // 65 is passed, yet the default font always gets first char 32.
  rt_graphics_SetFont(nullptr, 65);
  Image* font = rt_graphics_context->f_font;
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font, rt_graphics_context->f_defaultFont);
  EXPECT_EQ(rt_graphics_context->f_fontFirstChar, 32);
  // 96 frames of width 8: the same padded 10-pixel cells as the font layout above.
  EXPECT_EQ(font->f_frames.Length(), 96);
  EXPECT_EQ(font->f_width, 8);

  // Another font and back: the default is loaded once and kept.
  Image* other = rt_graphics_LoadImage(String(fw_WritePng("other.png", 8, 8, 0xffffffff).c_str()), 1, 0);
  rt_graphics_SetFont(other, 48);
  EXPECT_EQ(rt_graphics_context->f_font, other);
  EXPECT_EQ(rt_graphics_context->f_fontFirstChar, 48);
  // Passing null again brings back the same image object, so the default is not loaded a second
  // time.
  rt_graphics_SetFont(nullptr, 0);
  EXPECT_EQ(rt_graphics_context->f_font, font);

  ASSERT_EQ(chdir(previous), 0);
}

}  // namespace
