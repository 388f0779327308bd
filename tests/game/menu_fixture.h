// MenuTest: the game on the title menu, created in an empty working directory (no
// assets, so every image slot is empty but the frame sizes the buttons are tested
// against are recorded). The game object logs the sounds it plays, the texts it
// writes, its saves and the scores it posts, and otherwise behaves as the real one.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/constants.h"
#include "game/globals.h"
#include "support/game_driver.h"
#include "support/temp_working_dir.h"

struct MenuGame : rt_ZAP_MyApp {
  struct Sfx {
    int id;
    float rate, volume, pan;
  };
  struct TextCall {
    float x, y;
    std::string text;
    float alignX, alignY;
  };
  std::vector<Sfx> sounds;
  std::vector<TextCall> texts;
  std::vector<std::vector<int>> saves;  // the score tables as each save saw them
  std::vector<std::pair<int, int>> posted;

  int m_PlaySFX(int id, float rate, float volume, float pan) override {
    sounds.push_back({id, rate, volume, pan});
    return rt_ZAP_MyApp::m_PlaySFX(id, rate, volume, pan);
  }
  int m_Text(float x, float y, String text, float alignX, float alignY) override {
    texts.push_back({x, y, text.ToCString(), alignX, alignY});
    return rt_ZAP_MyApp::m_Text(x, y, text, alignX, alignY);
  }
  int m_Save() override {
    saves.emplace_back(f_scores.Data(), f_scores.Data() + 2 * kRecentScoresOffset);
    return rt_ZAP_MyApp::m_Save();
  }
  int m_GC_PostScore(int table, int best) override {
    posted.emplace_back(table, best);
    return rt_ZAP_MyApp::m_GC_PostScore(table, best);
  }
};

// Where the menu's buttons sit once the slide-in has ended, in logical pixels.
struct MenuLayout {
  float soundX, soundY, playX, playY, iCadeX, iCadeY, creditsX, creditsY;
};
// 640 x 480 window: a 640 x 480 logical screen, landscape.
constexpr MenuLayout kLandscape{32, 240, 256, 336, 602, 38, 612, 452};
// 360 x 640 window: a 270 x 480 logical screen, portrait: the switch (with the settings
// note beside it), logo, controls and play button in a column left of the panel.
constexpr MenuLayout kPortrait{38, 38, 65, 326, 232, 38, 242, 452};

class MenuTest : public ::testing::Test {
 protected:
  TempWorkingDir dir;
  std::unique_ptr<GameDriver> driver;

  void SetUp() override { Start(640, 480); }

  // A fresh game in a window of this size, loaded: the menu has not run yet.
  void Load(int width, int height) {
    driver.reset();  // the previous game's window goes first
    driver = std::make_unique<GameDriver>(width, height, []() -> rt_ZAP_MyApp* { return gc_new<MenuGame>(); });
    driver->Create();
    driver->FinishLoading();
  }
  // The same, on the menu after its slide-in.
  void Start(int width, int height) {
    Load(width, height);
    for (int u = 0; u < 32; ++u) driver->Frame();
    Forget();
  }

  MenuGame* game() { return static_cast<MenuGame*>(driver->game); }
  void Forget() {
    game()->sounds.clear();
    game()->texts.clear();
  }

  // Pointer at a logical position, pressed or released, then one update and render.
  void Press(float x, float y) {
    driver->MouseMove(static_cast<int>(x * game()->f_scaleX), static_cast<int>(y * game()->f_scaleY));
    driver->MouseDown();
    driver->Frame();
  }
  void Release() {
    driver->MouseUp();
    driver->Frame();
  }
  void Click(float x, float y) {
    Press(x, y);
    Release();
  }

  // The offset of the first record of this kind (an image slot) and frame in the draw
  // list; -1 if none.
  int FindImage(int slot, int frame) {
    for (int k = 0; k + kRecordFloats - 1 < game()->f_drawCount; k += kRecordFloats) {
      if (game()->f_drawList[k + kRecordKind] == slot && game()->f_drawList[k + kRecordFrame] == frame) return k;
    }
    return -1;
  }
  float Field(int offset, int field) { return game()->f_drawList[offset + field]; }

  // Where the lists of score table t (1-based) start in f_scores.
  static int BestAt(int table) { return kScoreListLength * (table - 1); }
  static int RecentAt(int table) { return BestAt(table) + kRecentScoresOffset; }

  // Whether a text that starts with `prefix` was written since the last Forget().
  bool Wrote(const std::string& prefix) {
    for (const MenuGame::TextCall& t : game()->texts) {
      if (t.text.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }
};
