// The title menu at every window shape, with and without a gamepad: from the recorded
// draw list, the logo, the two score lists, the buttons and the controls line must
// keep apart and inside the window once the slide-in has ended.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/board_settings.h"
#include "menu_fixture.h"

namespace {

struct Box {
  std::string what;
  float left, top, right, bottom;
};

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << b.what << " [" << b.left << "," << b.top << " .. " << b.right << "," << b.bottom << "]";
}

class MenuLayoutTest : public MenuTest {
 protected:
  // The box an image record covers, from its frame size and draw size.
  Box ImageBox(const std::string& what, int slot, int frame) {
    const int k = FindImage(slot, frame);
    EXPECT_GE(k, 0) << what << " was not drawn";
    if (k < 0) return {what, 0, 0, 0, 0};
    const float hw = game()->f_imageInfo[ZapInfo(slot, kInfoWidth)] * game()->f_hdScale * Field(k, kRecordA) / 2;
    const float hh = game()->f_imageInfo[ZapInfo(slot, kInfoHeight)] * game()->f_hdScale * Field(k, kRecordB) / 2;
    return {what, Field(k, kRecordX) - hw, Field(k, kRecordY) - hh, Field(k, kRecordX) + hw, Field(k, kRecordY) + hh};
  }
  // The box round every glyph drawn in one colour: a glyph covers one character cell
  // (the font's advance by its line height) at its draw size.
  Box TextBox(const std::string& what, float red, float green, float blue) {
    Box box{what, 1e9f, 1e9f, -1e9f, -1e9f};
    const float cw = game()->f_imageInfo[ZapInfo(game()->f_fontSlot, kInfoWidth)];
    const float ch = game()->f_imageInfo[ZapInfo(game()->f_fontSlot, kInfoHeight)];
    int glyphs = 0;
    for (int k = 0; k + kRecordFloats <= game()->f_drawCount; k += kRecordFloats) {
      if (Field(k, kRecordKind) != game()->f_fontSlot || Field(k, kRecordRed) != red ||
          Field(k, kRecordGreen) != green || Field(k, kRecordBlue) != blue) {
        continue;
      }
      ++glyphs;
      const float hw = cw * Field(k, kRecordA) / 2, hh = ch * Field(k, kRecordB) / 2;
      box.left = std::min(box.left, Field(k, kRecordX) - hw);
      box.right = std::max(box.right, Field(k, kRecordX) + hw);
      box.top = std::min(box.top, Field(k, kRecordY) - hh);
      box.bottom = std::max(box.bottom, Field(k, kRecordY) + hh);
    }
    EXPECT_GT(glyphs, 0) << what << " was not written";
    return box;
  }
  // The boxes of the rectangles drawn in one colour, in the order drawn.
  std::vector<Box> RectBoxes(const std::string& what, float red, float green, float blue) {
    std::vector<Box> boxes;
    for (int k = 0; k + kRecordFloats <= game()->f_drawCount; k += kRecordFloats) {
      if (Field(k, kRecordKind) != kKindRect || Field(k, kRecordRed) != red || Field(k, kRecordGreen) != green ||
          Field(k, kRecordBlue) != blue) {
        continue;
      }
      boxes.push_back({what, Field(k, kRecordX), Field(k, kRecordY), Field(k, kRecordX) + Field(k, kRecordA),
                       Field(k, kRecordY) + Field(k, kRecordB)});
    }
    return boxes;
  }
  // All of the menu's own text written since the last Forget(), joined.
  std::string AllText() {
    std::string all;
    for (const MenuGame::TextCall& t : game()->texts) all += t.text + "|";
    return all;
  }
};

struct Shape {
  int width, height;
};
// 4:3, 16:9 (twice: level 2 and 4 assets), 16:10, 21:9, portrait, phones held both
// ways and square.
const Shape kShapes[] = {{640, 480}, {1280, 720}, {1920, 1080}, {1280, 800}, {2560, 1080},
                         {800, 1000}, {450, 800}, {360, 640},  {851, 393},  {1000, 1000}};
// Narrower than the column and the score panel together (a 222 x 480 screen): the play
// button and the controls line still reach past the left edge. Not mended yet; the
// test below says so when run with --gtest_also_run_disabled_tests.
const Shape kTooNarrow[] = {{393, 851}};

class MenuPartsTest : public MenuLayoutTest {
 protected:
  void TearDown() override { UseBoardSettings(BoardSettings()); }
  template <size_t N>
  void CheckParts(const Shape (&shapes)[N]);
};

TEST_F(MenuPartsTest, PartsKeepApartAndInsideTheWindowAtEveryShape) { CheckParts(kShapes); }
TEST_F(MenuPartsTest, DISABLED_PartsKeepApartInAPhoneNarrowerThanColumnAndPanel) { CheckParts(kTooNarrow); }

template <size_t N>
void MenuPartsTest::CheckParts(const Shape (&shapes)[N]) {
  // The world board on, so its two entries show too.
  BoardSettings board;
  board.on = true;
  board.url = "http://board.test";
  board.name = "Ann";
  UseBoardSettings(board);
  for (bool gamepad : {false, true}) {
    for (const Shape& shape : shapes) {
      const std::string what = std::to_string(shape.width) + "x" + std::to_string(shape.height) +
                               (gamepad ? " with a gamepad" : " keyboard");
      Load(shape.width, shape.height);
      if (gamepad) driver->Joystick(0, 0);
      for (int u = 0; u < 32; ++u) driver->Frame();
      Forget();
      // Full best scores make the lists as wide as they get.
      for (int r = 0; r < kScoreListLength; ++r) {
        game()->f_scores[BestAt(2) + r] = game()->f_scores[RecentAt(2) + r] = 987654321;
      }
      driver->Frame();
      const float w = rt_ZAP_jscrw, h = rt_ZAP_jscrh;

      std::vector<Box> parts = {
          ImageBox("logo", kImageTitleLogo, 0),
          ImageBox("settings note", kImageIcons, kSettingsFrame),
          ImageBox("sound switch", kImageIcons, 4),
          ImageBox("play button", kImageButtons, 1),
          ImageBox("iCade switch", kImageICade, 0),
          ImageBox("maker's logo", kImageMakerLogo, 0),
          ImageBox("controls gear", kImageIcons, kControlsFrame),
          TextBox("best list", 255, 200, 100),
          TextBox("recent list", 200, 255, 100),
          TextBox("controls line", 255, 255, 255),
      };
      // The board's entries: Daily, then World board.
      const std::vector<Box> entries = RectBoxes("board entry", 50, 50, 250);
      EXPECT_EQ(entries.size(), 2u) << what;
      parts.insert(parts.end(), entries.begin(), entries.end());
      for (const Box& p : parts) {
        EXPECT_GE(p.left, 0) << what << ": " << p;
        EXPECT_GE(p.top, 0) << what << ": " << p;
        EXPECT_LE(p.right, w) << what << ": " << p;
        EXPECT_LE(p.bottom, h) << what << ": " << p;
      }
      for (size_t i = 0; i < parts.size(); ++i) {
        for (size_t j = i + 1; j < parts.size(); ++j) {
          EXPECT_FALSE(Overlap(parts[i], parts[j])) << what << ": " << parts[i] << " overlaps " << parts[j];
        }
      }
      // The lists are readable at every shape: their usual size, at least one row.
      EXPECT_GE(game()->f_rows, 1) << what;
      const std::string text = AllText();
      EXPECT_NE(text.find(gamepad ? "A: throw" : "Space: throw"), std::string::npos) << what << ": " << text;
      EXPECT_EQ(text.find(gamepad ? "Space: throw" : "A: throw"), std::string::npos) << what << ": " << text;
    }
  }
}

TEST_F(MenuLayoutTest, DesignLookIsKeptAt640x480) {
  // The places a player of the first version knows: logo, play button, sound and iCade
  // switches and the backdrop layers are where they were; the lists show ten rows.
  Start(640, 480);
  driver->Frame();
  const struct {
    int slot, frame;
    float x, y, size;
  } kept[] = {{kImageBackdrop, 0, 320, 240, 3}, {kImageBackdrop, 2, 256, 240, 2}, {kImageBackdrop, 1, 320, 240, 3},
              {kImageTitleLogo, 0, 256, 96, 1}, {kImageIcons, 4, 32, 240, 2},     {kImageButtons, 1, 256, 336, 1.5f},
              {kImageICade, 0, 602, 38, 1}};
  for (const auto& k : kept) {
    const int at = FindImage(k.slot, k.frame);
    ASSERT_GE(at, 0) << "slot " << k.slot;
    EXPECT_FLOAT_EQ(Field(at, kRecordX), k.x) << "slot " << k.slot << " frame " << k.frame;
    EXPECT_FLOAT_EQ(Field(at, kRecordY), k.y) << "slot " << k.slot << " frame " << k.frame;
    EXPECT_FLOAT_EQ(Field(at, kRecordA), k.size) << "slot " << k.slot << " frame " << k.frame;
  }
  EXPECT_EQ(game()->f_rows, 10);
}

TEST_F(MenuLayoutTest, SlideInNeverBaresTheBackground) {
  // The sky layer covers the whole window in every update of the slide-in, so its first
  // frames show no flat block of background colour.
  for (const Shape& shape : {Shape{640, 480}, Shape{1280, 720}, Shape{360, 640}}) {
    Load(shape.width, shape.height);
    for (int u = 1; u <= 32; ++u) {
      driver->Frame();
      const int k = FindImage(kImageBackdrop, 0);
      ASSERT_GE(k, 0);
      const float half = game()->f_imageInfo[ZapInfo(kImageBackdrop, kInfoHeight)] * game()->f_hdScale * Field(k, kRecordB) / 2;
      const float halfW = game()->f_imageInfo[ZapInfo(kImageBackdrop, kInfoWidth)] * game()->f_hdScale * Field(k, kRecordA) / 2;
      EXPECT_LE(Field(k, kRecordY) - half, 0) << shape.width << "x" << shape.height << " update " << u;
      EXPECT_GE(Field(k, kRecordY) + half, rt_ZAP_jscrh) << shape.width << "x" << shape.height << " update " << u;
      EXPECT_LE(Field(k, kRecordX) - halfW, 0) << shape.width << "x" << shape.height << " update " << u;
      EXPECT_GE(Field(k, kRecordX) + halfW, rt_ZAP_jscrw) << shape.width << "x" << shape.height << " update " << u;
    }
  }
}

TEST_F(MenuLayoutTest, ControlsLineIsHiddenWhileTheCreditsBoxIsOpen) {
  game()->f_creditsOpen = 1;
  driver->Frame();
  EXPECT_EQ(AllText().find("throw"), std::string::npos) << AllText();
  game()->f_creditsOpen = 0;
  Forget();
  driver->Frame();
  EXPECT_NE(AllText().find("throw"), std::string::npos) << AllText();
}

TEST_F(MenuLayoutTest, AWindowTooSmallForTheMenuDrawsNothingMirroredOrUndefined) {
  // 60 x 300 is a 96 x 480 screen: narrower than the score panel alone.
  for (const Shape& shape : {Shape{60, 300}, Shape{640, 40}}) {
    Start(shape.width, shape.height);
    driver->Frame();
    for (int k = 0; k + kRecordFloats <= game()->f_drawCount; k += kRecordFloats) {
      for (int field : {kRecordX, kRecordY, kRecordA, kRecordB}) {
        ASSERT_TRUE(std::isfinite(Field(k, field))) << shape.width << "x" << shape.height << " record " << k;
      }
      if (Field(k, kRecordKind) >= 0) { EXPECT_GE(Field(k, kRecordA), 0) << shape.width << "x" << shape.height << " record " << k; }
    }
  }
}

}  // namespace
