// OverlayTest: a game in play (mode 10) on an empty, still field, for the tests of
// what is drawn over the field: the pause menu and the game-over overlay. The field
// and the title menu only start each update's drawing (as theirs do), the in-game
// overlay runs the pause menu while paused, sound effects and music stops are logged
// instead of played. Also reads the draw list back as records.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/globals.h"
#include "support/game_driver.h"
#include "support/temp_working_dir.h"

// The music player with its stop logged.
struct StopLoggingPlayer : rt_VERoraru_KVPlayer {
  std::vector<int> stops;  // andHalt of every m_KV_Stop
  int m_KV_Stop(int andHalt) override {
    stops.push_back(andHalt);
    return 0;
  }
};

struct OverlayGame : rt_ZAP_MyApp {
  struct Sfx {
    int id;
    float rate, volume, pan;
  };
  std::vector<Sfx> sfx;

  OverlayGame() { gc_assign(f_music, static_cast<rt_VERoraru_KVPlayer*>(gc_new<StopLoggingPlayer>())); }
  StopLoggingPlayer* player() { return static_cast<StopLoggingPlayer*>(f_music); }

  int m_Game() override { return m_CLS2D(40, 100, 40, 1); }
  int m_Menu() override { return m_CLS2D(0, 0, 80, 1); }
  int m_InGame() override { return f_paused == 1 ? m_PauseMenu() : 0; }
  int m_PlaySFX(int id, float rate, float volume, float pan) override {
    sfx.push_back({id, rate, volume, pan});
    return 0;
  }
};

// One record of the draw list, shapes and images alike.
struct DrawRecord {
  int kind;  // image slot, or kKindRect, kKindOval, kKindLine
  float x, y, a, b;  // a, b: width and height, or the image's scale
  int frame;
  float alpha, red, green, blue;
};

// Switches music on for one test and back off at its end.
class MusicOn {
 public:
  MusicOn() { rt_ZAP_HasMusic = 1; }
  ~MusicOn() { rt_ZAP_HasMusic = 0; }
};

class OverlayTest : public ::testing::Test {
 protected:
  explicit OverlayTest(int width = 640, int height = 480) : driver(width, height, Make), width_(width) {}

  TempWorkingDir dir;
  GameDriver driver;
  OverlayGame* game = nullptr;

  void SetUp() override {
    driver.Create();
    driver.FinishLoading();
    game = static_cast<OverlayGame*>(driver.game);
    game->f_mode = kModePlaying;
  }

  // Window pixels per logical pixel.
  float Scale() const { return width_ / rt_ZAP_jscrw; }

  // A press of the left button at a logical position, held for one update.
  void ClickAt(float x, float y) {
    driver.MouseMove(static_cast<int>(x * Scale()), static_cast<int>(y * Scale()));
    driver.MouseDown();
    driver.Update();
    driver.MouseUp();
  }

  std::vector<DrawRecord> Records() const {
    std::vector<DrawRecord> out;
    const Array<float>& list = game->f_drawList;
    for (int k = 0; k + kRecordFloats <= game->f_drawCount; k += kRecordFloats) {
      const float* r = list.Data() + k;
      out.push_back({static_cast<int>(r[kRecordKind]), r[kRecordX], r[kRecordY], r[kRecordA], r[kRecordB],
                     static_cast<int>(r[kRecordFrame]), r[kRecordAlpha], r[kRecordRed], r[kRecordGreen],
                     r[kRecordBlue]});
    }
    return out;
  }

  // Records of the given kind (and, for images, frame) in this update's list.
  std::vector<DrawRecord> Find(int kind, int frame = -1) const {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : Records()) {
      if (r.kind == kind && (frame < 0 || r.frame == frame)) out.push_back(r);
    }
    return out;
  }

  // Rectangles of one colour.
  std::vector<DrawRecord> Rects(float red, float green, float blue) const {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : Find(kKindRect)) {
      if (r.red == red && r.green == green && r.blue == blue) out.push_back(r);
    }
    return out;
  }

  // The glyphs of the bitmap font drawn at height y, as text, left to right. The text
  // writer's single-precision trigonometry leaves glyphs a few millionths off the line.
  std::string TextAt(float y) const {
    std::vector<DrawRecord> glyphs;
    for (const DrawRecord& r : Find(game->f_fontSlot)) {
      if (std::fabs(r.y - y) < 0.01f) glyphs.push_back(r);
    }
    std::string text;
    float lastX = -1e9f;
    for (const DrawRecord& g : glyphs) {
      EXPECT_GT(g.x, lastX) << "glyphs out of order";
      lastX = g.x;
      text += static_cast<char>(g.frame + 32);
    }
    return text;
  }

 private:
  static rt_ZAP_MyApp* Make() { return gc_new<OverlayGame>(); }
  int width_;
};

inline std::ostream& operator<<(std::ostream& out, const DrawRecord& r) {
  return out << "{kind " << r.kind << " at " << r.x << "," << r.y << " size " << r.a << "x" << r.b << " frame "
             << r.frame << " alpha " << r.alpha << " rgb " << r.red << "," << r.green << "," << r.blue << "}";
}
