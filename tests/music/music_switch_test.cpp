// The game's music switch: off (the default launch) the player is never touched; on
// (--music), creation starts the asset pack's song, renders load it and updates play it
// while the sound setting includes music and the game is not paused, and the title
// menu after a game over plays it again.
#include <gtest/gtest.h>

#include <set>

#include "devices/input.h"
#include "game/constants.h"
#include "game/globals.h"
#include "game/play_numbers.h"
#include "host/command_line.h"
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
  // Frames until the song's load is done and it plays; false if that takes too long.
  bool FramesUntilPlaying() {
    for (int i = 0; i < 60 && driver.game->f_music->f_state != kv::kPlaying; ++i) Frames(1);
    return driver.game->f_music->f_state == kv::kPlaying;
  }
  // Without data/ the loaded song is empty: a note on every row of pattern 0 for each
  // voice (a drum pad's note for the kits) and instruments that the device accepts.
  void GiveTheSongNotes() {
    LoadFakeInstruments();
    for (int v = 0; v < kv::kVoices; ++v) {
      for (int row = 0; row < kv::kRows; ++row) SetCell(0, v, row, kPadNote, kLoud);
    }
  }
  // The channels music was started on since call `from`: every channel above the
  // effects' own.
  std::set<int> MusicChannelsFrom(size_t from) const {
    std::set<int> channels;
    for (size_t i = from; i < audio->calls.size(); ++i) {
      const RecordingAudio::Call& c = audio->calls[i];
      if (c.op == "play" && c.channel >= play::kEffectChannels) channels.insert(c.channel);
    }
    return channels;
  }
  // Effects prepare their channel's rate, whether or not a sample is loaded.
  int EffectRatesFrom(size_t from) const {
    int n = 0;
    for (size_t i = from; i < audio->calls.size(); ++i) {
      const RecordingAudio::Call& c = audio->calls[i];
      n += c.op == "rate" && c.channel < play::kEffectChannels ? 1 : 0;
    }
    return n;
  }
  // A key held for one frame and released, as a player presses it.
  void Press(int key) {
    driver.KeyDown(key);
    Frames(1);
    driver.KeyUp(key);
    Frames(1);
  }

  static constexpr int kPadNote = 13;  // pad 1 of a kit, a tone of the melodic voices
  static constexpr int kLoud = 25;
  const std::set<int> kVoiceChannels = {27, 28, 29, 30, 31};  // below the player's top channel 32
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

// The whole run with the switch on: the title menu plays the song, so does the game,
// a pause silences it, the game over halts it, and the next title menu plays it again,
// newly composed but without loading anything again.
TEST_F(MusicSwitchTest, TheSongPlaysOnTheMenuAndInPlayAndAgainAfterTheGameOver) {
  rt_ZAP_HasMusic = 1;
  rt_ZAP_MyApp* game = driver.game;
  rt_VERoraru_KVPlayer* music = game->f_music;
  driver.Create();
  ASSERT_TRUE(FramesUntilPlaying());
  GiveTheSongNotes();
  const size_t loads = audio->loads.size();
  const int firstSeed = music->f_songSeed;

  size_t mark = audio->calls.size();
  Frames(10);
  EXPECT_EQ(MusicChannelsFrom(mark), kVoiceChannels) << "title menu";

  // Space starts a game.
  Press(kKeySpace);
  for (int i = 0; i < 20 && game->f_mode != kModePlaying; ++i) Frames(1);
  ASSERT_EQ(game->f_mode, kModePlaying);
  mark = audio->calls.size();
  Frames(10);
  std::set<int> inPlay = MusicChannelsFrom(mark);
  EXPECT_FALSE(inPlay.empty()) << "in play";
  for (int channel : inPlay) EXPECT_EQ(kVoiceChannels.count(channel), 1u) << channel;

  // Escape pauses: every sounding voice is stopped and none starts while paused.
  mark = audio->calls.size();
  Press(kKeyEscape);
  ASSERT_EQ(game->f_paused, 1);
  const size_t paused = audio->calls.size();
  Frames(10);
  EXPECT_TRUE(MusicChannelsFrom(paused).empty()) << "paused";
  for (int v = 0; v < kv::kVoices; ++v) EXPECT_EQ(music->f_sounding[v], 0) << "voice " << v;
  bool stopped = false;
  for (size_t i = mark; i < audio->calls.size(); ++i) {
    stopped = stopped || (audio->calls[i].op == "stop" && kVoiceChannels.count(audio->calls[i].channel) == 1);
  }
  EXPECT_TRUE(stopped) << "no voice channel was stopped at the pause";

  // Left and Space quit from the pause menu; the game over hands over to the menu.
  Press(kKeyLeft);
  Press(kKeySpace);
  ASSERT_EQ(game->f_gameOver, 1);
  // The song goes on under the overlay until the hand-over halts it.
  for (int i = 0; i < 120 && game->f_mode == kModePlaying; ++i) Frames(1);
  ASSERT_EQ(game->f_mode, kModeBackToMenu);
  EXPECT_EQ(music->f_state, kv::kStopped);
  for (int v = 0; v < kv::kVoices; ++v) EXPECT_EQ(music->f_sounding[v], 0) << "voice " << v;
  mark = audio->calls.size();
  Frames(1);  // files the score
  EXPECT_TRUE(MusicChannelsFrom(mark).empty()) << "after the game over";

  // The title menu again: the song plays from its first bar, all five voices.
  ASSERT_EQ(game->f_mode, kModeMenu);
  mark = audio->calls.size();
  Frames(10);
  EXPECT_EQ(music->f_state, kv::kPlaying);
  EXPECT_EQ(MusicChannelsFrom(mark), kVoiceChannels) << "title menu after the game";
  EXPECT_NE(music->f_songSeed, firstSeed);
  EXPECT_EQ(audio->loads.size(), loads) << "the song was loaded again";
}

// The four sound settings with music: effects in 1 and 2, music in 1 and 3.
TEST_F(MusicSwitchTest, EachSoundSettingHasItsEffectsAndMusic) {
  rt_ZAP_HasMusic = 1;
  driver.Create();
  ASSERT_TRUE(FramesUntilPlaying());
  GiveTheSongNotes();
  struct Case {
    int sound;
    bool effects, music;
  };
  for (const Case& c : {Case{1, true, true}, Case{2, true, false}, Case{3, false, true}, Case{0, false, false}}) {
    driver.game->f_settings[kSettingSound] = c.sound;
    Frames(1);  // the change silences what was sounding
    const size_t mark = audio->calls.size();
    driver.game->m_PlaySFX(kSoundBlip, 1, 0.5f, 0);
    Frames(6);
    EXPECT_EQ(EffectRatesFrom(mark) > 0, c.effects) << "sound " << c.sound;
    EXPECT_EQ(!MusicChannelsFrom(mark).empty(), c.music) << "sound " << c.sound;
  }
}

// Start-up takes the switch from the launch: on with --music only.
TEST(MusicLaunch, StartUpSwitchesTheMusicOnOnlyWithTheOption) {
  for (bool on : {true, false}) {
    TempWorkingDir dir;
    LaunchOptions options;
    options.music = on;
    KeepLaunchOptions(options);
    GameDriver driver;
    EXPECT_EQ(rt_ZAP_HasMusic, on ? 1 : 0);
    driver.Create();
    EXPECT_EQ(driver.game->f_music->f_songFile.Length() > 0, on);
  }
  KeepLaunchOptions(LaunchOptions());
  rt_ZAP_HasMusic = 0;
}

}  // namespace
