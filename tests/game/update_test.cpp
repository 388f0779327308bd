// The order of an update's work: the mode dispatch, the game-over overlay and the
// credits box after it, the loader in place of the mode work, badges last; and what
// creating, suspending and resuming the game do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/globals.h"
#include "support/game_driver.h"
#include "support/temp_working_dir.h"

namespace {

// The game with its mode handlers replaced by loggers.
struct LoggingGame : rt_ZAP_MyApp {
  // The names of the handlers called during one update, in call order.
  std::vector<std::string> log;
  int gameOverAfterGame = 0;  // m_Game sets f_gameOver to this
  int modeAfterGameOver = 0;  // m_GameOver switches to this mode when non-zero

  int m_Menu() override { return Log("menu"); }
  int m_LoadMenu() override { return Log("loadmenu"); }
  int m_Game() override {
    f_gameOver = gameOverAfterGame;
    return Log("game");
  }
  int m_InGame() override { return Log("ingame"); }
  // Switching to play here is why a starting update ends in kModePlaying with no game work of its
  // own.
  int m_LoadGame() override {
    f_mode = kModePlaying;
    return Log("loadgame");
  }
  int m_GameOver() override {
    Log("gameover");
    if (modeAfterGameOver) {
      // The mode is taken once and then cleared, so only the first overlay run in an update
      // switches modes.
      f_mode = modeAfterGameOver;
      modeAfterGameOver = 0;
    }
    return 0;
  }
  int m_CreditBox() override { return Log("credits"); }
  // The real loader runs after logging, so f_loadStep advances as it would in the game.
  int m_Loader() override {
    Log("loader");
    return rt_ZAP_MyApp::m_Loader();
  }
  int m_ShowBadges() override { return Log("badges"); }

  int Log(const char* what) {
    log.push_back(what);
    return 0;
  }
};

// Handed to GameDriver so that the driver builds a LoggingGame; gc_new puts it under the
// collector, which the collection test checks.
rt_ZAP_MyApp* MakeLoggingGame() { return gc_new<LoggingGame>(); }

class UpdateTest : public ::testing::Test {
 protected:
  // Declared before the driver so that the game's files land in the temporary directory.
  TempWorkingDir dir;
  GameDriver driver{640, 480, MakeLoggingGame};
  // The cast holds because the driver always builds its game with MakeLoggingGame.
  LoggingGame* game() { return static_cast<LoggingGame*>(driver.game); }

  // Loading is finished here, so every test starts with the mode work running rather than the
  // loader.
  void SetUp() override {
    driver.Create();
    driver.FinishLoading();
  }

  // The log is cleared first, so the result holds only this update's calls.
  std::vector<std::string> UpdateLog() {
    game()->log.clear();
    driver.Update();
    return game()->log;
  }
};

using Log = std::vector<std::string>;

TEST_F(UpdateTest, DispatchByMode) {
  struct Case {
    int mode;
    int creditsOpen;
    Log expected;
    int modeAfter;
  };
  // Back to menu ends in kModeMenu even though the logging m_LoadMenu leaves f_mode alone.
  // Starting runs only loadgame, with no game work in that update. kModeNone and an unknown value
  // run only the badges.
  const Case cases[] = {
      {kModeMenu, 0, {"menu", "gameover", "badges"}, kModeMenu},
      {kModeMenu, 1, {"menu", "gameover", "credits", "badges"}, kModeMenu},
      {kModeBackToMenu, 0, {"loadmenu", "gameover", "badges"}, kModeMenu},
      {kModePlaying, 0, {"game", "ingame", "badges"}, kModePlaying},
      {kModeStarting, 0, {"loadgame", "badges"}, kModePlaying},
      {kModeNone, 0, {"badges"}, kModeNone},
      {7, 0, {"badges"}, 7},  // not a mode
  };
  for (const Case& c : cases) {
    game()->f_mode = c.mode;
    game()->f_creditsOpen = c.creditsOpen;
    EXPECT_EQ(UpdateLog(), c.expected) << "mode " << c.mode;
    EXPECT_EQ(game()->f_mode, c.modeAfter) << "mode " << c.mode;
  }
}

TEST_F(UpdateTest, GameOverRunsAfterPlayAndTwiceWhenItEndsTheGame) {
  game()->f_mode = kModePlaying;
  game()->gameOverAfterGame = 1;
  EXPECT_EQ(UpdateLog(), (Log{"game", "ingame", "gameover", "badges"}));
  // The overlay switches to mode 2 in its first run: the menu's check runs it again.
  game()->modeAfterGameOver = kModeBackToMenu;
  EXPECT_EQ(UpdateLog(), (Log{"game", "ingame", "gameover", "gameover", "badges"}));
  EXPECT_EQ(game()->f_mode, kModeBackToMenu);
}

TEST_F(UpdateTest, LoadingReplacesTheModeWorkUntilItEnds) {
  // A new size seen at the next render starts loading again at step 1.
  driver.Resize(1280, 720);
  driver.Render();  // sees the new size
  EXPECT_EQ(game()->f_loadStep, 1);
  // Each update runs one loader step in place of the mode work, and the badges still run after it.
  for (int step = 1; step <= 22; ++step) {
    EXPECT_EQ(UpdateLog(), (Log{"loader", "badges"})) << "step " << step;
    EXPECT_EQ(game()->f_loadStep, step + 1);
  }
  EXPECT_EQ(UpdateLog(), (Log{"loader", "badges"}));  // the 23rd only ends loading
  EXPECT_EQ(game()->f_loadStep, 0);
  EXPECT_EQ(UpdateLog(), (Log{"menu", "gameover", "badges"}));
}

// A handler that sets f_loadStep gets the loader later in the same update, after the game-over
// check.
TEST_F(UpdateTest, ModeHandlerThatStartsLoadingGetsTheLoaderInTheSameUpdate) {
  struct Reloading : LoggingGame {
    int m_Menu() override {
      f_loadStep = 1;
      return Log("menu");
    }
  };
  GameDriver other(640, 480, []() -> rt_ZAP_MyApp* { return gc_new<Reloading>(); });
  other.Create();
  other.FinishLoading();
  auto* g = static_cast<Reloading*>(other.game);
  g->log.clear();
  other.Update();
  EXPECT_EQ(g->log, (Log{"menu", "gameover", "loader", "badges"}));
}

TEST_F(UpdateTest, CreationSetsTheStartState) {
  EXPECT_EQ(game()->f_scoreTable, 2);
  EXPECT_EQ(game()->f_pauseDir, -1);
  EXPECT_EQ(game()->f_pauseOffset, -64);
  EXPECT_EQ(game()->f_settings[kSettingSound], 1);
  EXPECT_EQ(game()->f_deviceWidth, 640);
  EXPECT_EQ(game()->f_deviceHeight, 480);
  EXPECT_EQ(rt_app_device->f_updateRate, 60);
  // Channel k is given the number k.
  for (int k = 0; k < kSfxChannels; ++k) EXPECT_EQ(game()->f_sfxChannels[k], k);
  EXPECT_NE(game()->f_music, nullptr);
}

TEST_F(UpdateTest, SuspendInPlayOpensThePauseMenuAndTurnsICadeOff) {
  game()->f_mode = kModePlaying;
  game()->m_iCade(1);
  game()->f_padKeys[kPlayKeyLeft] = kPadHeld;
  game()->m_OnSuspend();
  EXPECT_EQ(game()->f_paused, 1);
  EXPECT_EQ(game()->f_pauseDir, 1);
  EXPECT_EQ(game()->f_pauseOffset, 240);  // half the logical height
  EXPECT_EQ(rt_ZAP_iCadeControls, 0);
  // Suspending clears held pad keys, so a key held when play pauses is not still held on return.
  EXPECT_EQ(game()->f_padKeys[kPlayKeyLeft], 0);
  EXPECT_EQ(rt_app_device->f_updateRate, 5);

  // Resuming restores the update rate but leaves the pause menu open.
  game()->m_OnResume();
  EXPECT_EQ(game()->f_paused, 1);
  EXPECT_EQ(rt_app_device->f_updateRate, 60);

  game()->f_mode = kModeMenu;
  game()->m_OnSuspend();
  EXPECT_EQ(game()->f_paused, 0);
  EXPECT_EQ(game()->f_pauseDir, 0);
  EXPECT_EQ(game()->f_pauseOffset, 0);
}

// Each collector list is circular with its head as sentinel; an object counts as alive if it is
// found on any of the three lists.
bool AliveInCollector(gc_object* obj) {
  for (gc_object* list : {&gc_unmarked_list, &gc_queued_list, &gc_marked_list}) {
    for (gc_object* o = list->next; o != list; o = o->next) {
      if (o == obj) return true;
    }
  }
  return false;
}

TEST_F(UpdateTest, FullCollectionsKeepTheMusicPlayerAndEveryArray) {
  // Forced full collections destroy whatever the game's mark() did not reach.
  for (int i = 0; i < 3; ++i) {
    // The flag is set before every collection, so all three are forced full sweeps.
    gc_force_sweep = 1;
    gc_collect();
  }
  rt_ZAP_MyApp* g = game();
  EXPECT_TRUE(AliveInCollector(g));
  EXPECT_TRUE(AliveInCollector(g->f_music));
  gc_object* arrays[] = {g->f_images.GetRep(),     g->f_imageInfo.GetRep(), g->f_popupBadge.GetRep(),
                         g->f_popupAge.GetRep(),   g->f_badgeGot.GetRep(),  g->f_padKeys.GetRep(),
                         g->f_settings.GetRep(),   g->f_scores.GetRep(),    g->f_sfxChannels.GetRep(),
                         g->f_drawList.GetRep(),   g->f_touchDown.GetRep(), g->f_touchX.GetRep(),
                         g->f_touchY.GetRep(),     g->f_sounds.GetRep(),    g->f_bags.GetRep(),
                         g->f_tanks.GetRep(),      g->f_tankState.GetRep()};
  for (size_t i = 0; i < sizeof arrays / sizeof arrays[0]; ++i) EXPECT_TRUE(AliveInCollector(arrays[i])) << i;

  // The sizes written out, so that a changed constant shows here.
  const int lengths[] = {100, 300, 15, 15, 256, 20, 25, 150, 33, 37500, 10, 10, 10, 100, 4096, 1024, 1024};
  const int actual[] = {g->f_images.Length(),     g->f_imageInfo.Length(), g->f_popupBadge.Length(),
                        g->f_popupAge.Length(),   g->f_badgeGot.Length(),  g->f_padKeys.Length(),
                        g->f_settings.Length(),   g->f_scores.Length(),    g->f_sfxChannels.Length(),
                        g->f_drawList.Length(),   g->f_touchDown.Length(), g->f_touchX.Length(),
                        g->f_touchY.Length(),     g->f_sounds.Length(),    g->f_bags.Length(),
                        g->f_tanks.Length(),      g->f_tankState.Length()};
  // The index in a failure message points into both lists, which are kept in the same order as the
  // arrays above.
  for (size_t i = 0; i < sizeof lengths / sizeof lengths[0]; ++i) EXPECT_EQ(actual[i], lengths[i]) << i;
}

}  // namespace
