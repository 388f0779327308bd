// The sequencer on a scripted clock: row timing, pausing and muting, pattern breaks
// and hops, and the update hook's checks.
#include <gtest/gtest.h>

#include "player_fixture.h"

namespace {

class SequencerTest : public PlayerTest {
 protected:
  SequencerTest() {
    LoadFakeInstruments();
    player->f_barsLeft = 3;  // no section start unless a test asks for one
  }
  // Updates once a millisecond from `from` to `to`; returns the times a row played.
  std::vector<int> RowTimes(int from, int to, int paused = 0, int musicOn = 1) {
    std::vector<int> times;
    for (int t = from; t <= to; ++t) {
      SetNow(t);
      int row = player->f_row;
      player->m_KV_Alive_U(paused, musicOn);
      if (player->f_row != row) times.push_back(t);
    }
    return times;
  }
};

TEST_F(SequencerTest, RowsFollowTheTempo) {
  struct Case {
    int tempo, period;
  };
  for (const Case& c : {Case{95, 84}, Case{120, 66}, Case{160, 50}}) {
    Play();
    player->f_tempo = c.tempo;
    player->f_nextRowTime = 1000;
    std::vector<int> times = RowTimes(1000, 2000);
    ASSERT_GE(times.size(), 10u) << "tempo " << c.tempo;
    EXPECT_EQ(times[0], 1001) << "a row plays once its time has passed";
    for (size_t i = 1; i < times.size(); ++i) EXPECT_EQ(times[i] - times[i - 1], c.period) << "tempo " << c.tempo;
  }
}

TEST_F(SequencerTest, RowsThatFellBehindWhileMutedCatchUpOnePerUpdate) {
  Play();
  player->f_nextRowTime = 1000;
  SetNow(1001);
  player->m_KV_Alive_U(0, 1);
  player->m_KV_PlayNote(2, 13, 20, 0, 0);  // a sounding lead
  const int due = player->f_nextRowTime;

  // A second with the music setting off: no rows, every update stops the sounding voice,
  // and the schedule stays where it was.
  audio->calls.clear();
  int updates = 0;
  for (int t = 1016; t <= 2016; t += 16, ++updates) {
    SetNow(t);
    player->m_KV_Alive_U(0, 0);
  }
  EXPECT_EQ(player->f_row, 1);
  EXPECT_EQ(player->f_nextRowTime, due);
  EXPECT_EQ(audio->Of("stop", 29).size(), 1u) << "stopped once; then it is no longer sounding";
  EXPECT_EQ(player->f_sounding[2], 0);

  // Back on: one row per update until the schedule passes the clock, then 84 ms apart.
  std::vector<int> played;
  for (int t = 2032; t <= 3200; t += 16) {
    SetNow(t);
    int row = player->f_row;
    player->m_KV_Alive_U(0, 1);
    played.push_back(player->f_row != row);
  }
  size_t catchUp = 0;
  while (catchUp < played.size() && played[catchUp]) ++catchUp;
  EXPECT_GE(catchUp, 12u);
  EXPECT_LE(catchUp, 16u);
  int rowsAfter = 0;
  for (size_t i = catchUp; i < played.size(); ++i) rowsAfter += played[i];
  EXPECT_NEAR(rowsAfter, (played.size() - catchUp) * 16 / 84.0, 1.5);
}

TEST_F(SequencerTest, PauseHoldsTheSongAndResumes150MsAfterIt) {
  Play();
  player->f_nextRowTime = 1000;
  RowTimes(1001, 1100);
  const int row = player->f_row;
  player->m_KV_PlayNote(3, 13, 20, 0, 0);
  audio->calls.clear();
  EXPECT_TRUE(RowTimes(1101, 3000, 1, 1).empty());
  EXPECT_EQ(player->f_row, row);
  EXPECT_EQ(player->f_nextRowTime, 3150);
  EXPECT_EQ(audio->Of("stop", 28).size(), 1u);
  std::vector<int> times = RowTimes(3001, 3400);
  ASSERT_FALSE(times.empty());
  EXPECT_EQ(times[0], 3151);
}

TEST_F(SequencerTest, AScheduleFarAheadOfTheClockPlaysAtOnce) {
  struct Case {
    int ahead;
    bool plays;
  };
  for (const Case& c : {Case{0, false}, Case{100000, false}, Case{123456, false}, Case{123457, true}}) {
    Play();
    player->f_row = 5;
    player->f_nextRowTime = Now() + c.ahead;
    player->m_KV_Alive_U(0, 1);
    EXPECT_EQ(player->f_row, c.plays ? 6 : 5) << "ahead " << c.ahead;
  }
}

TEST_F(SequencerTest, NothingPlaysWhileLoadingOrStopped) {
  Play();
  player->f_chunkStep = 9;
  player->m_KV_Alive_U(0, 1);
  EXPECT_EQ(player->f_row, 0);

  player->f_chunkStep = 0;
  player->f_state = kv::kStopped;
  player->f_sounding[0] = 1;
  player->f_audioChannel[0] = 31;
  player->m_KV_Alive_U(0, 1);
  EXPECT_EQ(player->f_row, 0);
  EXPECT_EQ(audio->Of("stop", 31).size(), 1u);
  EXPECT_EQ(player->f_sounding[0], 0);
}

TEST_F(SequencerTest, StopSilencesSoundingVoicesAndHaltsOnlyWhenAsked) {
  Play();
  player->m_KV_PlayNote(2, 13, 20, 0, 0);
  player->m_KV_PlayNote(4, 13, 20, 0, 0);
  audio->calls.clear();
  player->m_KV_Stop(0);
  EXPECT_EQ(audio->calls.size(), 2u);
  EXPECT_EQ(audio->Of("stop", 29).size(), 1u);
  EXPECT_EQ(audio->Of("stop", 27).size(), 1u);
  EXPECT_EQ(player->f_state, kv::kPlaying);
  player->m_KV_Stop(1);
  EXPECT_EQ(audio->calls.size(), 2u) << "nothing was sounding any more";
  EXPECT_EQ(player->f_state, kv::kStopped);
}

TEST_F(SequencerTest, PatternBreakEndsTheBarForTheVoicesAfterIt) {
  Play();
  player->f_row = 10;
  player->f_barsLeft = 2;
  SetCell(0, 0, 10, 13);         // before the break: its own row
  SetCell(0, 2, 10, 13, 0, 8);   // the break
  SetCell(0, 3, 10, 1);          // skipped
  SetCell(0, 3, 63, 25);
  SetCell(0, 4, 63, 20);
  player->m_KV_Alive_U(0, 1);
  EXPECT_EQ(audio->Of("play", 31).size(), 1u);
  EXPECT_EQ(player->f_rate[2], 1.0f);
  EXPECT_EQ(player->f_rate[3], 2.0f);
  EXPECT_EQ(player->f_rate[4], 1.498f);
  // The next tick starts a new bar.
  EXPECT_EQ(player->f_row, 0);
  EXPECT_EQ(player->f_barsLeft, 1);
}

TEST_F(SequencerTest, PatternHopMovesOneVoiceUntilTheNextSection) {
  struct Case {
    int pattern, param, barsLeft, to;
  };
  const Case cases[] = {
      {4, 1, 3, 5}, {4, 1, 2, 4},   // next pattern on odd bars left only
      {4, 2, 2, 3}, {4, 2, 3, 4},   // previous on even only
      {0, 2, 2, 0}, {63, 1, 1, 63},  // never outside the song's 64 patterns
      {4, 3, 1, 4},                  // any other parameter does nothing
  };
  for (const Case& c : cases) {
    Play();
    player->f_row = 7;
    player->f_barsLeft = c.barsLeft;
    player->f_pattern[2] = c.pattern;
    SetCell(c.pattern, 2, 7, 0, 0, 27, c.param);
    // The cell used is the one at the same row of the new pattern; its own effect is
    // not looked at again.
    SetCell(c.to, 2, 7, 0, 0, 27, c.param);
    if (c.to != c.pattern) SetCell(c.to, 2, 7, 25, 0, 27, 1);
    player->f_rate[2] = 0;
    player->m_KV_Alive_U(0, 1);
    EXPECT_EQ(player->f_pattern[2], c.to) << "pattern " << c.pattern << " p " << c.param << " bars " << c.barsLeft;
    EXPECT_EQ(player->f_rate[2], c.to != c.pattern ? 2.0f : 0.0f) << "pattern " << c.pattern;
    SetCell(c.pattern, 2, 7, 0);
    SetCell(c.to, 2, 7, 0);
  }
  // Later rows read the new pattern.
  Play();
  player->f_barsLeft = 3;
  player->f_row = 7;
  player->f_pattern[3] = 2;
  SetCell(2, 3, 7, 0, 0, 27, 1);
  SetCell(3, 3, 8, 13);
  PlayRows(2);
  EXPECT_EQ(player->f_pattern[3], 3);
  EXPECT_EQ(player->f_rate[3], 1.0f);
}

}  // namespace
