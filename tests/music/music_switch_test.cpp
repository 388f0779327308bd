// The game's music switch: off (as this build ships) the player is never touched; on,
// creation starts the asset pack's song, renders load it and updates play it while the
// sound setting includes music and the game is not paused.
#include <gtest/gtest.h>

#include "game/constants.h"
#include "game/globals.h"
#include "player_fixture.h"

namespace {

class MusicSwitchTest : public PlayerTest {
 protected:
  ~MusicSwitchTest() override { rt_ZAP_HasMusic = 0; }
  // Frames 100 ms apart on the scripted clock.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      SetNow(Now() + 100);
      driver.Frame();
    }
  }
  TempWorkingDir dir;  // no data/: nothing to draw and read back without OpenGL
};

TEST_F(MusicSwitchTest, OffLeavesThePlayerAlone) {
  rt_VERoraru_KVPlayer* music = driver.game->f_music;
  music->f_topChannel = 0;
  driver.Create();
  Frames(40);
  EXPECT_EQ(music->f_topChannel, 0);
  EXPECT_EQ(music->f_chunkStep, 0);
  EXPECT_EQ(music->f_state, kv::kStopped);
  EXPECT_EQ(music->f_songFile.Length(), 0);
}

TEST_F(MusicSwitchTest, OnStartsTheSongAndPlaysItWhileTheSettingAllows) {
  rt_ZAP_HasMusic = 1;
  rt_VERoraru_KVPlayer* music = driver.game->f_music;
  music->f_topChannel = 0;
  driver.Create();
  EXPECT_EQ(music->f_topChannel, 32);
  EXPECT_EQ(music->f_songFile, String("music/song1.png"));
  const int instruments[] = {0, 1, 2, 1, 1, 1};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(music->f_instrument[i], instruments[i]) << i;
  EXPECT_EQ(music->f_chunkStep, 4) << "the first render ran three loader steps";

  Frames(23);
  EXPECT_EQ(music->f_chunkStep, 0);
  ASSERT_EQ(music->f_state, kv::kPlaying);
  Frames(2);
  EXPECT_GT(music->f_row, 0);

  struct Case {
    int sound, paused;
    bool plays;
  };
  for (const Case& c : {Case{0, 0, false}, Case{2, 0, false}, Case{3, 0, true}, Case{1, 1, false}, Case{1, 0, true}}) {
    driver.game->f_settings[kSettingSound] = c.sound;
    driver.game->f_paused = c.paused;
    Frames(3);  // a paused song waits 150 ms after the pause
    const int row = music->f_row;
    Frames(3);
    EXPECT_EQ(music->f_row != row, c.plays) << "sound " << c.sound << " paused " << c.paused;
  }
  driver.game->f_paused = 0;
}

}  // namespace
