// The generated pictures: every file the game loads exists at every level and
// cuts into its frames the way the loader cuts it; frames are drawn (not
// blank) and redrawn per level rather than enlarged; the tanks and fonts keep
// the properties the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "asset_support.h"
#include "game/asset_table.h"

namespace asset_test {
namespace {

struct Expected {
  const char* name;
  int frameW, frameH, count;
};

// Every picture and font the game loads (its asset table): base name, frame size at
// level 1, frame count.
const std::vector<Expected> kLeveled = [] {
  std::vector<Expected> rows;
  for (const ZapAsset& row : kLoadAssets) {
    if (row.kind != ZapAssetKind::kSound) rows.push_back({row.name, row.frameWidth, row.frameHeight, row.frames});
  }
  return rows;
}();
const int kLevels[] = {1, 2, 4};

std::string fileFor(const char* name, int level) {
  return generatedData() + "/" + name + (level == 1 ? "" : level == 2 ? "-hd" : "-hd2") + ".png";
}

// Loads an image and cuts it like the loader; fails the test when it cannot.
struct Cut {
  Png png;
  std::vector<Frame> frames;
  int w = 0, h = 0;
};

Cut load(const std::string& path, int frameW, int frameH, int count) {
  Cut cut;
  if (!readPng(path, cut.png)) {
    ADD_FAILURE() << "cannot decode " << path;
    return cut;
  }
  std::string why;
  cut.frames = cutFrames(cut.png.w, cut.png.h, frameW, frameH, count, why);
  EXPECT_EQ(cut.frames.size(), static_cast<size_t>(count)) << path << ": " << why;
  cut.w = frameW;
  cut.h = frameH;
  return cut;
}

int inkPixels(const Cut& cut, int frame) {
  int n = 0;
  const Frame f = cut.frames[frame];
  for (int y = 0; y < cut.h; ++y)
    for (int x = 0; x < cut.w; ++x) n += cut.png.at(f.x + x, f.y + y)[3] > 0;
  return n;
}

struct InkBox {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool empty() const { return x1 < 0; }
};

InkBox inkBox(const Cut& cut, int frame, int minAlpha = 1) {
  InkBox b;
  const Frame f = cut.frames[frame];
  for (int y = 0; y < cut.h; ++y)
    for (int x = 0; x < cut.w; ++x)
      if (cut.png.at(f.x + x, f.y + y)[3] >= minAlpha)
        b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
  return b;
}

TEST(GeneratedImages, EveryLevelExistsAndCutsIntoItsFramesLikeTheLoader) {
  for (const Expected& e : kLeveled) {
    for (int level : kLevels) {
      std::string path = fileFor(e.name, level);
      SCOPED_TRACE(path);
      ASSERT_TRUE(fileExists(path));
      Cut cut = load(path, e.frameW * level, e.frameH * level, e.count);
      EXPECT_EQ(cut.png.w % (e.frameW * level), 0) << "file width is not a whole number of frames";
    }
  }
}

TEST(GeneratedImages, EveryFrameHasContentExceptTheSpaceGlyph) {
  for (const Expected& e : kLeveled) {
    for (int level : kLevels) {
      SCOPED_TRACE(fileFor(e.name, level));
      Cut cut = load(fileFor(e.name, level), e.frameW * level, e.frameH * level, e.count);
      for (size_t i = 0; i < cut.frames.size(); ++i) {
        bool isSpace = std::string(e.name) == "fonts/editundo" && i == 0;
        if (isSpace)
          EXPECT_EQ(inkPixels(cut, 0), 0) << "the space glyph must be empty";
        else
          EXPECT_GT(inkPixels(cut, static_cast<int>(i)), 0) << "frame " << i << " is blank";
      }
    }
  }
}

TEST(GeneratedImages, HigherLevelsAreDrawnAtTheirResolutionNotEnlarged) {
  // Look at the edges of each level-1 frame (pixels that differ clearly from a
  // neighbour). In an enlarged copy the 2 x 2 block over every such pixel is
  // that pixel four times; art drawn at level 2 resolves the edge within the
  // block instead.
  auto differs = [](const uint8_t* a, const uint8_t* b) {
    for (int c = 0; c < 4; ++c)
      if (std::abs(a[c] - b[c]) > 24) return true;
    return false;
  };
  for (const Expected& e : kLeveled) {
    SCOPED_TRACE(e.name);
    Cut one = load(fileFor(e.name, 1), e.frameW, e.frameH, e.count);
    Cut two = load(fileFor(e.name, 2), e.frameW * 2, e.frameH * 2, e.count);
    ASSERT_EQ(one.frames.size(), two.frames.size());
    for (size_t i = 0; i < one.frames.size(); ++i) {
      const Frame f1 = one.frames[i], f2 = two.frames[i];
      int edges = 0, copied = 0;
      for (int y = 1; y + 1 < e.frameH; ++y) {
        for (int x = 1; x + 1 < e.frameW; ++x) {
          const uint8_t* p = one.png.at(f1.x + x, f1.y + y);
          if (!differs(p, one.png.at(f1.x + x + 1, f1.y + y)) && !differs(p, one.png.at(f1.x + x, f1.y + y + 1)) &&
              !differs(p, one.png.at(f1.x + x - 1, f1.y + y)) && !differs(p, one.png.at(f1.x + x, f1.y + y - 1)))
            continue;
          ++edges;
          bool same = true;
          for (int k = 0; k < 4; ++k)
            same = same && std::equal(p, p + 4, two.png.at(f2.x + 2 * x + k % 2, f2.y + 2 * y + k / 2));
          copied += same;
        }
      }
      if (edges >= 8) {
        EXPECT_LT(copied, edges * 0.9) << "frame " << i << ": " << copied << " of " << edges << " edge pixels just doubled";
      }
    }
  }
}

TEST(GeneratedImages, TankKindsHaveDistinctColoursAndThePlayersStandsOutMost) {
  Cut cut = load(fileFor("tanks", 2), 32, 32, 16);
  ASSERT_EQ(cut.frames.size(), 16u);
  // Each kind's body colour: the mean of the opaque, clearly coloured pixels of
  // its hull and turret (tracks, steel and outlines are grey and left out).
  double mean[4][3] = {};
  for (int kind = 0; kind < 4; ++kind) {
    long n = 0;
    for (int frame : {4 * kind, 4 * kind + 3}) {
      Frame f = cut.frames[frame];
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          const uint8_t* p = cut.png.at(f.x + x, f.y + y);
          int chroma = std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
          if (p[3] < 255 || chroma < 40) continue;
          for (int c = 0; c < 3; ++c) mean[kind][c] += p[c];
          ++n;
        }
    }
    ASSERT_GT(n, 50) << "kind " << kind + 1 << " has hardly any colour";
    for (double& c : mean[kind]) c /= n;
  }
  auto distance = [&](int a, int b) {
    return std::sqrt(std::pow(mean[a][0] - mean[b][0], 2) + std::pow(mean[a][1] - mean[b][1], 2) +
                     std::pow(mean[a][2] - mean[b][2], 2));
  };
  double apart[4] = {};  // mean distance to the other three kinds
  for (int a = 0; a < 4; ++a) {
    for (int b = 0; b < 4; ++b) {
      if (a == b) continue;
      EXPECT_GT(distance(a, b), 60) << "kinds " << a + 1 << " and " << b + 1 << " look alike";
      apart[a] += distance(a, b) / 3;
    }
  }
  for (int a = 1; a < 4; ++a) EXPECT_GT(apart[0], apart[a]) << "the player's tank should stand out most";
}

TEST(GeneratedImages, TurretPointsUpFromTheHullPivot) {
  for (int level : kLevels) {
    const int size = 16 * level;
    Cut cut = load(fileFor("tanks", level), size, size, 16);
    ASSERT_EQ(cut.frames.size(), 16u);
    for (int kind = 0; kind < 4; ++kind) {
      SCOPED_TRACE("level " + std::to_string(level) + " kind " + std::to_string(kind + 1));
      const int turret = 4 * kind + 3;
      InkBox box = inkBox(cut, turret, 128);
      ASSERT_FALSE(box.empty());
      // Symmetric about the vertical centre line...
      EXPECT_NEAR((box.x0 + box.x1 + 1) / 2.0, size / 2.0, level * 0.75);
      // ...reaching the top (the barrel) but not the bottom.
      EXPECT_LE(box.y0, size / 8);
      EXPECT_LT(box.y1, size * 7 / 8);
      // The topmost opaque pixels are the barrel's, at the centre.
      Frame f = cut.frames[turret];
      for (int x = 0; x < size; ++x)
        if (cut.png.at(f.x + x, f.y + box.y0)[3] >= 128) {
          EXPECT_NEAR(x + 0.5, size / 2.0, size / 6.0);
        }
    }
  }
}

TEST(GeneratedImages, GameFontGlyphsAreDistinctAndFitTheCharacterAdvance) {
  for (int level : kLevels) {
    SCOPED_TRACE("level " + std::to_string(level));
    const int cell = 16 * level;
    Cut cut = load(fileFor("fonts/editundo", level), cell, cell, 128);
    ASSERT_EQ(cut.frames.size(), 128u);
    std::set<std::vector<uint8_t>> seen;
    for (int c = 33; c <= 126; ++c) {
      SCOPED_TRACE(std::string("glyph '") + static_cast<char>(c) + "'");
      int frame = c - 32;
      InkBox box = inkBox(cut, frame);
      ASSERT_FALSE(box.empty());
      // 7 pixels of advance per character at level 1.
      EXPECT_LE(box.x1 - box.x0 + 1, 7 * level);
      // Centred: the glyph's ink leaves about as much room left as right.
      EXPECT_NEAR((box.x0 + box.x1 + 1) / 2.0, cell / 2.0, level * 1.0);
      if (c >= 'A' && c <= 'Z') {
        EXPECT_LE(box.y1 - box.y0 + 1, 10 * level) << "capitals must fit the 10-pixel line";
      }
      std::vector<uint8_t> alpha;
      Frame f = cut.frames[frame];
      for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) alpha.push_back(cut.png.at(f.x + x, f.y + y)[3]);
      EXPECT_TRUE(seen.insert(alpha).second) << "same picture as another glyph";
    }
  }
}

TEST(GeneratedImages, DefaultFontIsOneRowOfPaddedGlyphs) {
  const std::string path = generatedData() + "/brio_font.png";
  Png png;
  ASSERT_TRUE(readPng(path, png)) << path;
  ASSERT_EQ(png.w, 960);
  ASSERT_EQ(png.h, 12);
  std::set<std::vector<uint8_t>> seen;
  for (int frame = 0; frame < 96; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    // The loader drops the first and last column of every 10-pixel frame.
    for (int y = 0; y < 12; ++y) {
      EXPECT_EQ(png.at(10 * frame, y)[3], 0);
      EXPECT_EQ(png.at(10 * frame + 9, y)[3], 0);
    }
    std::vector<uint8_t> alpha;
    for (int y = 0; y < 12; ++y)
      for (int x = 1; x <= 8; ++x) alpha.push_back(png.at(10 * frame + x, y)[3]);
    bool ink = std::any_of(alpha.begin(), alpha.end(), [](uint8_t a) { return a > 0; });
    if (frame == 0) {
      EXPECT_FALSE(ink) << "space";
    } else {
      EXPECT_TRUE(ink);
      if (frame <= 94) {
        EXPECT_TRUE(seen.insert(alpha).second) << "same picture as another glyph";
      }
    }
  }
}

}  // namespace
}  // namespace asset_test
