// Playing one cell: drum pads and pan, melodic notes with the chord's transposition,
// the volume rules and the envelope's hold and fade, the lead-in rule and pitch slides.
#include <gtest/gtest.h>

#include "player_fixture.h"

namespace {

constexpr int kDrumA = 31, kDrumB = 30, kLead = 29, kAccompany = 28;  // channels of voices 0, 1, 2, 3

class NotesTest : public PlayerTest {
 protected:
  NotesTest() {
    LoadFakeInstruments();
    player->f_state = kv::kPlaying;
  }
  // Plays the cell, then empty rows until the voice's stored volume leaves `held`;
  // returns the number of empty rows it stayed there.
  int RowsHeld(int v, int note, int volume, float held) {
    player->m_KV_PlayNote(v, note, volume, 0, 0);
    int rows = 0;
    while (rows < 100) {
      player->m_KV_PlayNote(v, 0, 0, 0, 0);
      if (player->f_volume[v] != held) break;
      ++rows;
    }
    return rows;
  }
};

TEST_F(NotesTest, DrumNotesPlayTheirPadOnceAndPanTheKit) {
  struct Case {
    int voice, note, pad;
  };
  const Case cases[] = {{0, 13, 1}, {0, 17, 3}, {0, 25, 8}, {1, 15, 2}, {1, 18, 4}, {1, 24, 7}};
  for (const Case& c : cases) {
    audio->calls.clear();
    const int channel = 31 - c.voice;
    player->m_KV_PlayNote(c.voice, c.note, 0, 0, 0);
    auto plays = audio->Of("play", channel);
    ASSERT_EQ(plays.size(), 1u) << "voice " << c.voice << " note " << c.note;
    gxtkSample* expected = (c.voice == 0 ? player->f_kitA[c.pad] : player->f_kitB[c.pad])->Sample();
    EXPECT_EQ(plays[0].sample, expected) << "note " << c.note;
    EXPECT_EQ(plays[0].value, 0) << "one-shot";
    EXPECT_FLOAT_EQ(audio->Last("pan", channel), c.voice == 0 ? -0.35f : 0.35f);
    EXPECT_EQ(audio->calls.front().op, "stop") << "the channel is stopped first";
    EXPECT_EQ(player->f_sounding[c.voice], 1);
    EXPECT_EQ(player->f_envelope[c.voice], 4.0f - 0.1f) << "the envelope of a drum hit, counted once";
    EXPECT_EQ(player->f_rate[c.voice], 1.0f);
  }
}

TEST_F(NotesTest, DrumWithoutASampleStillResetsRateAndEnvelope) {
  player->f_kitA[3] = nullptr;
  player->f_rate[0] = 2.0f;
  for (int note : {17, 14}) {  // pad 3 with no sound; a note that is no pad
    audio->calls.clear();
    player->f_sounding[0] = 0;
    player->m_KV_PlayNote(0, note, 0, 0, 0);
    EXPECT_TRUE(audio->Of("play", kDrumA).empty()) << note;
    EXPECT_EQ(audio->Of("stop", kDrumA).size(), 1u) << note;
    EXPECT_EQ(player->f_sounding[0], 0) << note;
    EXPECT_EQ(player->f_rate[0], 1.0f) << note;
    EXPECT_NEAR(player->f_envelope[0], 3.9f, 1e-6) << note;
  }
}

TEST_F(NotesTest, MutedVoicesStartNothingAndOnlyFade) {
  player->f_muted[0] = 1;
  player->f_muted[2] = 1;
  player->f_volume[2] = 0.5f;
  player->f_envelope[2] = 0.5f;
  player->m_KV_PlayNote(0, 13, 30, 0, 0);
  player->m_KV_PlayNote(2, 13, 30, 1, 18);
  for (const auto& call : audio->calls) EXPECT_EQ(call.op, "volume") << "channel " << call.channel;
  // The volume field is ignored; the running fade goes on.
  EXPECT_FLOAT_EQ(player->f_volume[2], 0.4f * 0.5f);
  EXPECT_EQ(player->f_sounding[0] + player->f_sounding[2], 0);
}

TEST_F(NotesTest, MelodicNotesLoopAtTheirPitchTimesTheChord) {
  struct Case {
    const char* queue;
    int state;
    int note;
    float rate;
  };
  const Case cases[] = {
      {"", kv::kPlaying, 13, 1.0f},          {"jqq", kv::kPlaying, 13, 0.891f},
      {"bq", kv::kPlaying, 25, 2.0f * 0.749f}, {"zzqq", kv::kPlaying, 20, 1.498f * 0.5f},
      {"j", kv::kStopped, 13, 1.0f},  // not playing: no transposition
      {" ", kv::kPlaying, 20, 1.498f},  // the first bar of a song: a letter without a rate
      {" qqjj", kv::kPlaying, 13, 1.0f},
  };
  for (const Case& c : cases) {
    audio->calls.clear();
    player->f_chordQueue = String(c.queue);
    player->f_state = c.state;
    player->m_KV_PlayNote(3, c.note, 0, 0, 0);
    auto plays = audio->Of("play", kAccompany);
    ASSERT_EQ(plays.size(), 1u) << c.queue;
    EXPECT_EQ(plays[0].sample, player->f_tones[3]->Sample());
    EXPECT_EQ(plays[0].value, 1) << "looping";
    EXPECT_FLOAT_EQ(audio->Last("rate", kAccompany), c.rate) << c.queue;
    EXPECT_FLOAT_EQ(player->f_rate[3], c.rate) << c.queue;
    EXPECT_EQ(player->f_envelope[3], 1.5f);
  }
}

TEST_F(NotesTest, VolumeFieldSetsTheLevelTimesTheMasterVolume) {
  struct Case {
    int volume;
    float channelVolume;
  };
  const Case cases[] = {{31, 0.0f}, {1, 0.0f}, {30, 0.5f}, {15, 0.5f * 14 / 29}};
  for (const Case& c : cases) {
    audio->calls.clear();
    player->f_volume[2] = 0.7f;
    player->m_KV_PlayNote(2, 0, c.volume, 0, 0);
    EXPECT_FLOAT_EQ(audio->Last("volume", kLead), c.channelVolume) << "volume " << c.volume;
    EXPECT_FLOAT_EQ(player->f_volume[2], c.channelVolume * 2) << "volume " << c.volume;
  }
}

TEST_F(NotesTest, VolumeZeroKeepsTheFadeRunning) {
  player->f_envelope[2] = 0.5f;
  player->f_volume[2] = 0.8f;
  player->m_KV_PlayNote(2, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(player->f_envelope[2], 0.4f);
  EXPECT_FLOAT_EQ(player->f_volume[2], 0.4f * 0.8f);
  EXPECT_FLOAT_EQ(audio->Last("volume", kLead), 0.5f * 0.4f * 0.8f);
  // Past zero the voice is silent and stays so.
  for (int row = 0; row < 6; ++row) player->m_KV_PlayNote(2, 0, 0, 0, 0);
  EXPECT_EQ(player->f_envelope[2], 0.0f);
  EXPECT_EQ(player->f_volume[2], 0.0f);
}

TEST_F(NotesTest, EnvelopeHoldsAVolumeThenFadesToSilence) {
  // A melodic note holds for four rows: its envelope is set after the row's countdown.
  EXPECT_EQ(RowsHeld(2, 13, 30, 1.0f), 4);
  // A drum hit with a volume holds for three; without one, its envelope of 4 holds the
  // voice's last level for thirty rows.
  EXPECT_EQ(RowsHeld(0, 13, 30, 1.0f), 3);
  player->f_volume[1] = 0.6f;
  player->f_envelope[1] = 0;
  int held = RowsHeld(1, 15, 0, 0.6f);
  EXPECT_GE(held, 29);
  EXPECT_LE(held, 30);
}

TEST_F(NotesTest, MelodicFadeIsSilentFromTheFifteenthRow) {
  player->m_KV_PlayNote(2, 13, 30, 0, 0);
  std::vector<float> volumes;
  for (int row = 1; row <= 16; ++row) {
    player->m_KV_PlayNote(2, 0, 0, 0, 0);
    volumes.push_back(player->f_volume[2]);
  }
  EXPECT_LT(volumes[4], 1.0f);  // row 5 fades
  for (int row = 5; row < 14; ++row) EXPECT_LT(volumes[row], volumes[row - 1]) << "row " << row + 1;
  EXPECT_GT(volumes[13], 0.0f);  // row 14
  EXPECT_EQ(volumes[14], 0.0f);  // row 15
  EXPECT_EQ(audio->Last("volume", kLead), 0.0f);
}

TEST_F(NotesTest, LeadInLetsAVoiceStartInTheLastRowsBeforeItsSection) {
  struct Case {
    int barsLeft, row, leadIn, mutedNext, state;
    bool plays;
  };
  const Case cases[] = {
      {1, 56, 1, 0, kv::kPlaying, true},   {0, 63, 1, 0, kv::kPlaying, true},
      {1, 55, 1, 0, kv::kPlaying, false},  {2, 60, 1, 0, kv::kPlaying, false},
      {1, 60, 0, 0, kv::kPlaying, false},  {1, 60, 1, 1, kv::kPlaying, false},
      {1, 60, 1, 0, kv::kStopped, false},
  };
  for (const Case& c : cases) {
    audio->calls.clear();
    player->f_muted[2] = 1;
    player->f_barsLeft = c.barsLeft;
    player->f_row = c.row;
    player->f_leadIn[2] = c.leadIn;
    player->f_mutedNext[2] = c.mutedNext;
    player->f_state = c.state;
    player->m_KV_PlayNote(2, 13, 20, 0, 0);
    EXPECT_EQ(audio->Of("play", kLead).size(), c.plays ? 1u : 0u)
        << "bars left " << c.barsLeft << " row " << c.row << " lead-in " << c.leadIn << " muted next "
        << c.mutedNext << " state " << c.state;
  }
}

TEST_F(NotesTest, SlidesMoveTheRateEachRowWithinItsLimits) {
  // Note 13, slide up by 18/180: 1.1 in the same row, then 0.1 a row up to 4.0.
  player->m_KV_PlayNote(2, 13, 0, 1, 18);
  EXPECT_FLOAT_EQ(audio->Last("rate", kLead), 1.1f);
  player->m_KV_PlayNote(2, 0, 0, 1, 18);
  EXPECT_FLOAT_EQ(player->f_rate[2], 1.2f);
  for (int row = 0; row < 40; ++row) player->m_KV_PlayNote(2, 0, 0, 1, 18);
  EXPECT_EQ(player->f_rate[2], 4.0f);
  EXPECT_EQ(audio->Last("rate", kLead), 4.0f);

  struct Case {
    int effect, p;
    float from, to;
  };
  const Case cases[] = {
      {2, 18, 1.0f, 0.9f}, {3, 15, 1.0f, 2.0f}, {4, 15, 2.0f, 1.0f}, {4, 15, 1.0f, 0.25f},
      {2, 90, 0.5f, 0.25f}, {3, 30, 3.0f, 4.0f}, {7, 15, 1.5f, 1.5f},  // 7 is no slide
  };
  for (const Case& c : cases) {
    player->f_rate[3] = c.from;
    player->m_KV_PlayNote(3, 0, 0, c.effect, c.p);
    EXPECT_FLOAT_EQ(player->f_rate[3], c.to) << "effect " << c.effect << " p " << c.p << " from " << c.from;
  }
}

TEST_F(NotesTest, BeforeInitTheDeviceIsNeverTouched) {
  rt_VERoraru_KVPlayer* fresh = gc_new<rt_VERoraru_KVPlayer>();
  fresh->f_tones[2] = NewSound();
  fresh->f_kitA[1] = NewSound();
  fresh->m_KV_PlayNote(2, 13, 30, 1, 18);
  fresh->m_KV_PlayNote(0, 13, 30, 0, 0);
  fresh->m_KV_Stop(1);
  EXPECT_TRUE(audio->calls.empty());
  EXPECT_EQ(fresh->f_audioChannel[2], -3);
}

}  // namespace
