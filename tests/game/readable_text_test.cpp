// Text a player can read: every glyph the game's screens draw (title menu, credits,
// settings, controls, world board, play with its first-game hint, pause, game over) is
// tall enough in a 640 x 480 and a 1280 x 800 window, and the colours text is laid on
// keep their contrast over any scenery.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "devices/input.h"
#include "game/readable_text.h"
#include "host/board_settings.h"
#include "menu_fixture.h"

namespace {

struct Window {
  int width, height;
  float leastPixels;  // capital height every line must reach, in window pixels
};
const Window kWindows[] = {{640, 480, 9}, {1280, 800, 12}};

class ReadableTextTest : public MenuTest {
 protected:
  void TearDown() override { UseBoardSettings(BoardSettings()); }

  // Every glyph of this update's draw list that is shorter than the window asks for,
  // described; empty when all are tall enough. Counts the glyphs it looked at.
  std::string ShortGlyphs(const Window& window, const std::string& screen, int* glyphs) {
    std::ostringstream out;
    const float scale = game()->f_scaleY;
    for (int k = 0; k + kRecordFloats <= game()->f_drawCount; k += kRecordFloats) {
      if (Field(k, kRecordKind) != game()->f_fontSlot) continue;
      ++*glyphs;
      const float pixels = ZapTextPixels(Field(k, kRecordB), scale);
      if (pixels + 1e-3f < window.leastPixels) {
        out << screen << ": '" << static_cast<char>(Field(k, kRecordFrame) + 32) << "' at " << Field(k, kRecordX) << ","
            << Field(k, kRecordY) << " is " << pixels << " px; ";
      }
    }
    return out.str();
  }
  // Runs `updates` frames and checks the text of each.
  void Check(const Window& window, const std::string& screen, int updates = 1) {
    int glyphs = 0;
    std::string faults;
    for (int u = 0; u < updates; ++u) {
      driver->Frame();
      faults += ShortGlyphs(window, screen, &glyphs);
    }
    EXPECT_GT(glyphs, 0) << screen << " wrote nothing";
    EXPECT_EQ(faults, "") << window.width << "x" << window.height;
  }
  void TapKey(int key) {
    driver->KeyDown(key);
    driver->Frame();
    driver->KeyUp(key);
  }
};

TEST_F(ReadableTextTest, EveryScreensTextIsTallEnough) {
  // The board on, so the title menu shows all its entries.
  BoardSettings board;
  board.on = true;
  board.url = "http://board.test";
  board.name = "Ann";
  UseBoardSettings(board);
  for (const Window& window : kWindows) {
    Start(window.width, window.height);
    game()->f_scores[BestAt(2)] = 120;
    Check(window, "title menu");

    game()->f_creditsOpen = 1;
    Check(window, "credits");
    game()->f_creditsOpen = 0;

    ZapOpenSettingsScreen(game());
    Check(window, "settings");
    game()->f_settingsScreen.open = false;

    ZapOpenControlsScreen(game());
    Check(window, "controls");
    game()->f_controlsScreen.open = false;

    game()->f_board.screenOpen = true;
    Check(window, "world board");
    game()->f_board.screenOpen = false;

    // A game: the first one shows the controls hint over the field.
    game()->f_mode = kModeStarting;
    driver->Frame();
    ASSERT_EQ(game()->f_mode, kModePlaying);
    Check(window, "play", 10);
    TapKey(kKeyEscape);
    Check(window, "pause", 40);
    TapKey(kKeyEscape);
    for (int u = 0; u < 40; ++u) driver->Frame();

    // Game over with a new best score, through to the title menu it fades over.
    game()->f_score = 500;
    game()->f_gameOver = 1;
    Check(window, "game over", 150);
    EXPECT_EQ(game()->f_mode, kModeMenu);
  }
}

TEST(ReadableTextSize, LeastSizeGivesTheLeastPixelsAtEveryScale) {
  const struct {
    float scale, pixels;
  } cases[] = {{1, 9}, {1.5f, 10.5f}, {2, 12}, {4, 12}};
  for (const auto& c : cases) {
    EXPECT_NEAR(ZapTextPixels(ZapLeastTextSize(c.scale), c.scale), c.pixels, 1e-4f) << "scale " << c.scale;
  }
  // Before the first render the scale is not known yet: the design's is taken.
  EXPECT_FLOAT_EQ(ZapLeastTextSize(0), ZapLeastTextSize(1));
}

TEST(ReadableTextContrast, TextOnItsBackingReadsOverAnyScenery) {
  EXPECT_NEAR(ZapContrast({255, 255, 255}, {0, 0, 0}), 21, 1e-3f);
  EXPECT_NEAR(ZapContrast({0, 0, 0}, {0, 0, 0}), 1, 1e-6f);
  const TextColour black{0, 0, 0};
  const struct {
    const char* what;
    TextColour text, backing;
    float alpha;
  } cases[] = {
      {"controls line on its band", kHintColour, black, kTextBandAlpha},
      {"best list on the score panel", kBestListColour, black, kScorePanelAlpha},
      {"recent list on the score panel", kRecentListColour, black, kScorePanelAlpha},
      {"new entry on the score panel", kNewEntryColour, black, kScorePanelAlpha},
      {"Paused on the pause panel", kPausedTitleColour, kPausePanelColour, kPausePanelAlpha},
  };
  for (const auto& c : cases) {
    EXPECT_GE(ZapLeastContrastOverScenery(c.text, c.backing, c.alpha), 4.5f) << c.what;
  }
  // The check sees a too-light backing: the lists on the old, lighter panel fail.
  EXPECT_LT(ZapLeastContrastOverScenery(kBestListColour, black, 0.4f), 4.5f);
}

}  // namespace
