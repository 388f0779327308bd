// Playing a started song again: what is kept (the decoded song and its pattern range),
// what starts over (position, sections, silences, seed), and the cases with no song
// yet or one still loading.
#include <gtest/gtest.h>

#include "player_fixture.h"

namespace {

using ReplayTest = PlayerTest;

TEST_F(ReplayTest, NothingHappensBeforeASongWasStarted) {
  player->Replay(77);
  EXPECT_EQ(player->f_state, kv::kStopped);
  EXPECT_EQ(player->f_chunkStep, 0);
  EXPECT_EQ(player->f_playWhenLoaded, 0);
  EXPECT_NE(player->f_songSeed, 77);
}

TEST_F(ReplayTest, ALoadedSongStartsOverWithANewSeedAndKeepsItsNotes) {
  player->m_KV_StartSong(String("music/song1.png"), 1, 2, 1, 1, 1, 5);
  player->f_chunkStep = 0;  // as if loaded
  SetCell(3, kv::kLeadVoice, 7, 20, 9);
  player->f_lastPattern[kv::kLeadVoice] = 3;
  Play();
  player->f_row = 40;
  player->f_pattern[kv::kBassVoice] = 3;
  player->f_muted[kv::kDrumVoiceB] = 1;
  player->f_section = 6;
  player->f_chordQueue = String("asdf");
  player->m_KV_Stop(1);  // as the game over leaves it

  player->Replay(99);
  EXPECT_EQ(player->f_state, kv::kPlaying);
  EXPECT_EQ(player->f_songSeed, 99);
  EXPECT_EQ(player->f_row, 0);
  EXPECT_EQ(player->f_pattern[kv::kBassVoice], 0);
  EXPECT_EQ(player->f_muted[kv::kDrumVoiceB], 0);
  EXPECT_EQ(player->f_section, 0);
  EXPECT_EQ(player->f_chordQueue, String(" "));
  EXPECT_EQ(player->f_chunkStep, 0) << "loaded again";
  EXPECT_EQ(player->f_lastPattern[kv::kLeadVoice], 3);
  EXPECT_EQ(player->f_song[kv::SongIndex(3, kv::kLeadVoice, 7, kv::kNote)], 20);

  // The first row plays on the next tick after the clock moves on.
  LoadFakeInstruments();
  SetCell(0, kv::kLeadVoice, 0, 20, 9);
  SetNow(Now() + 1);
  player->m_KV_Alive_U(0, 1);
  EXPECT_EQ(player->f_row, 1);
  EXPECT_EQ(audio->Of("play", 32 - 1 - kv::kLeadVoice).size(), 1u);
}

TEST_F(ReplayTest, ASongStillLoadingIsLeftToPlayOnceLoaded) {
  player->m_KV_StartSong(String("music/none.png"), 1, 2, 1, 1, 1, 5);
  player->f_chunkStep = kv::kLoaderSteps;  // the last step is still to come
  player->m_KV_Stop(1);                    // a stop cancels the start
  EXPECT_EQ(player->f_playWhenLoaded, 0);
  player->Replay(8);
  EXPECT_EQ(player->f_state, kv::kStopped);
  EXPECT_EQ(player->f_playWhenLoaded, 1);
  EXPECT_EQ(player->f_chunkStep, kv::kLoaderSteps);
}

}  // namespace
