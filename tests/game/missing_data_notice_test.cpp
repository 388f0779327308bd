// The missing-data notice: what it says, that it fits inside every window shape, and
// that a game started without its data draws it, readable, in the window (the text is
// read back from the drawn rectangles glyph by glyph).
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "framework/fallback_text.h"
#include "game/missing_data_notice.h"
#include "support/game_driver.h"
#include "support/temp_working_dir.h"

namespace {

const int kSizes[][2] = {{640, 480}, {320, 240}, {1280, 720}, {1920, 1080}, {800, 1000}, {2560, 1080}, {100, 80}};

MissingDataNotice Sample(bool fromInstall = false) {
  MissingDataNotice notice;
  notice.folder = "/home/player/games/zorblat-1.0/data";
  notice.names = {"common/VexoLogo-hd.png", "fonts/editundo-hd.png", "common/icons-hd.png", "common/Buttons-hd.png",
                  "common/dpad-hd.png",     "common/icade-hd.png",   "sfx/001.wav",         "sfx/095.wav",
                  "menu-hd.png",            "logo-hd.png",           "parts-hd.png"};
  notice.fromInstall = fromInstall;
  return notice;
}

std::string Joined(const NoticeLayout& layout) {
  std::string all;
  for (const NoticeLine& line : layout.lines) all += line.text + " ";
  return all;
}

TEST(MissingDataNotice, SaysWhatFolderWhatFilesAndHowToFix) {
  struct Case {
    bool fromInstall;
    const char* fix;
  } cases[] = {{false, "bash scripts/build.sh"}, {true, "reinstall Zorblat"}};
  for (const Case& c : cases) {
    std::string all;
    for (const std::string& p : MissingDataParagraphs(Sample(c.fromInstall))) all += p + "\n";
    EXPECT_NE(all.find("Looked in: /home/player/games/zorblat-1.0/data"), std::string::npos) << all;
    EXPECT_NE(all.find("Could not load 11 files: common/VexoLogo-hd.png, fonts/editundo-hd.png"), std::string::npos)
        << all;
    EXPECT_NE(all.find("and 3 more"), std::string::npos) << all;  // the list stays short
    EXPECT_EQ(all.find("parts-hd.png"), std::string::npos) << all;
    EXPECT_NE(all.find(c.fix), std::string::npos) << all;
  }
}

TEST(MissingDataNotice, ShownOnlyWhenAPictureIsMissing) {
  MissingDataNotice notice;
  EXPECT_FALSE(notice.Showing());
  notice.names = {"sfx/001.wav", "music/song1.wav"};
  EXPECT_FALSE(notice.Showing());
  notice.names.push_back("tanks.png");
  EXPECT_TRUE(notice.Showing());
}

// Every line, its panel and each glyph cell lie inside the window at every shape; at
// any usual size the whole notice is there.
TEST(MissingDataNotice, LayoutKeepsInsideEveryWindow) {
  for (const auto& size : kSizes) {
    const int w = size[0], h = size[1];
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    NoticeLayout layout = LayOutMissingDataNotice(Sample(), w, h);
    ASSERT_FALSE(layout.lines.empty());
    const float s = layout.scale;
    EXPECT_GE(s, 1);
    EXPECT_GE(layout.panelX, 0);
    EXPECT_GE(layout.panelY, 0);
    EXPECT_LE(layout.panelX + layout.panelWidth, w);
    EXPECT_LE(layout.panelY + layout.panelHeight, h);
    for (const NoticeLine& line : layout.lines) {
      EXPECT_GE(line.x, layout.panelX);
      EXPECT_GE(line.y, layout.panelY);
      EXPECT_LE(line.x + line.text.size() * kFallbackAdvance * s, layout.panelX + layout.panelWidth) << line.text;
      EXPECT_LE(line.y + kFallbackGlyphHeight * s, layout.panelY + layout.panelHeight) << line.text;
    }
    if (w >= 320 && h >= 240) {
      const std::string all = Joined(layout);
      // The command to type stays on one line.
      for (const char* part : {"could not load its pictures", "\"bash scripts/build.sh\"", "common/VexoLogo-hd.png"}) {
        EXPECT_NE(all.find(part), std::string::npos) << part << " in " << all;
      }
    }
  }
  // Nothing at all fits a window a few pixels wide.
  EXPECT_TRUE(LayOutMissingDataNotice(Sample(), 8, 8).lines.empty());
}

// A folder too deep for one line is cut rather than pushed out of the window.
TEST(MissingDataNotice, ALongFolderWrapsInsideTheWindow) {
  MissingDataNotice notice = Sample();
  notice.folder = "/" + std::string(300, 'x') + "/data";
  NoticeLayout layout = LayOutMissingDataNotice(notice, 640, 480);
  std::string all;
  for (const NoticeLine& line : layout.lines) {
    EXPECT_LE(line.x + line.text.size() * kFallbackAdvance * layout.scale, 640) << line.text;
    all += line.text;
  }
  EXPECT_NE(all.find(std::string(300, 'x') + "/data"), std::string::npos);
}

// The game itself, started in a folder without data/: the loader's report reaches the
// notice, and each render draws it over everything.
class MissingDataGameTest : public ::testing::Test {
 protected:
  TempWorkingDir dir;
};

// Reads text back from the rectangles drawn after the notice's panel: each line's
// cells are matched against the font's glyphs.
std::string ReadBack(const std::vector<RecordingGraphics::Call>& rects, const NoticeLine& line, float scale) {
  std::map<std::vector<int>, char> glyphs;
  for (int c = kFallbackFirstChar; c <= kFallbackLastChar; ++c) {
    std::vector<int> rows;
    for (int r = 0; r < kFallbackGlyphHeight; ++r) rows.push_back(rt_fallback_GlyphRow(c, r));
    glyphs[rows] = static_cast<char>(c);
  }
  const size_t cells = line.text.size();
  std::vector<std::vector<int>> bits(cells, std::vector<int>(kFallbackGlyphHeight, 0));
  for (const RecordingGraphics::Call& rect : rects) {
    const int row = static_cast<int>((rect.args[1] - line.y) / scale);
    if (rect.args[1] < line.y || row >= kFallbackGlyphHeight) continue;
    const int from = static_cast<int>((rect.args[0] - line.x) / scale);
    const int to = from + static_cast<int>(rect.args[2] / scale);
    for (int x = from; x < to; ++x) {
      const size_t cell = static_cast<size_t>(x / kFallbackAdvance);
      if (x < 0 || cell >= cells) continue;
      bits[cell][row] |= 1 << (kFallbackGlyphWidth - 1 - x % kFallbackAdvance);
    }
  }
  std::string text;
  for (const std::vector<int>& rows : bits) text += glyphs.count(rows) ? glyphs[rows] : '#';
  return text;
}

TEST_F(MissingDataGameTest, AGameWithoutDataExplainsItInTheWindow) {
  for (const auto& size : {std::vector<int>{640, 480}, std::vector<int>{1280, 720}, std::vector<int>{800, 1000}}) {
    const int w = size[0], h = size[1];
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    GameDriver driver(w, h);
    driver.Create();
    driver.FinishLoading();
    const MissingDataNotice& notice = driver.game->f_missingData;
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(notice.folder, std::string(cwd) + "/data");
    EXPECT_FALSE(notice.fromInstall);
    ASSERT_TRUE(notice.Showing());

    driver.graphics->calls.clear();
    driver.Render();
    const std::vector<RecordingGraphics::Call> rects = driver.graphics->Of("rect");
    // The panel is the last grey rectangle; the text follows it.
    size_t panel = rects.size();
    for (size_t i = 0; i < rects.size(); ++i) {
      if (rects[i].color[0] == 24 && rects[i].color[1] == 24 && rects[i].alpha < 1) panel = i;
    }
    ASSERT_LT(panel, rects.size()) << "no notice panel drawn";
    const std::vector<RecordingGraphics::Call> text(rects.begin() + static_cast<long>(panel) + 1, rects.end());
    ASSERT_FALSE(text.empty());
    for (const RecordingGraphics::Call& r : text) {
      EXPECT_GE(r.args[0], 0);
      EXPECT_GE(r.args[1], 0);
      EXPECT_LE(r.args[0] + r.args[2], w);
      EXPECT_LE(r.args[1] + r.args[3], h);
      EXPECT_EQ(r.alpha, 1);
    }
    NoticeLayout layout = LayOutMissingDataNotice(notice, w, h);
    std::string read;
    for (const NoticeLine& line : layout.lines) {
      EXPECT_EQ(ReadBack(text, line, layout.scale), line.text);
      read += ReadBack(text, line, layout.scale) + " ";
    }
    for (const char* part : {"could not load its pictures", "fonts/editundo", "scripts/build.sh"}) {
      EXPECT_NE(read.find(part), std::string::npos) << part << " in " << read;
    }
  }
}

}  // namespace
