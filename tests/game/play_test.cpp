// A running game as a whole: the start of a game, the arrival schedule of computer
// tanks, scoring and its display, the pause trigger, the game's random whole numbers
// and its sound-effect channels.
#include <gtest/gtest.h>

#include <cstdint>

#include "devices/input.h"
#include "game/globals.h"
#include "play_fixture.h"

using namespace play;


TEST_F(PlayTest, NewGameHasOnlyThePlayersTankDroppingInAtTheCentre) {
  EXPECT_EQ(game->f_mode, kModePlaying);
  EXPECT_EQ(game->f_score, 0);
  EXPECT_EQ(game->f_gameOver, 0);
  EXPECT_EQ(Tanks(), 1);
  EXPECT_EQ(ActiveBags(), 0);
  const float* t = Tank(kPlayer);
  EXPECT_EQ(t[kTankKind], kKindPlayer);
  EXPECT_EQ(t[kTankX], 320);
  EXPECT_EQ(t[kTankY], 240);
  EXPECT_EQ(t[kTankHeading], 90);
  EXPECT_EQ(t[kTankTurret], 90);
  EXPECT_EQ(t[kTankBags], 2);
  EXPECT_EQ(t[kTankHealth], 3);
  EXPECT_EQ(State(kPlayer)[kStateDropIn], 120);
  EXPECT_EQ(game->f_moveTargetX, -1);
  EXPECT_EQ(game->f_aimX, -1);
  EXPECT_EQ(game->f_spawnTimer, 480);

  // The first update paints the green field with the tank falling in.
  driver.Frame();
  EXPECT_EQ(game->f_clsRed, 40);
  EXPECT_EQ(game->f_clsGreen, 100);
  EXPECT_EQ(game->f_clsBlue, 40);
  EXPECT_EQ(game->f_playerFound, 1);
  EXPECT_EQ(game->f_playerSlot, kPlayer);
  EXPECT_EQ(State(kPlayer)[kStateDropIn], 119);
}

// The previous game's leftovers: wrecks, bags, a drop-in countdown in a now free slot
// and the last score on display.
TEST_F(PlayTest, NewGameClearsWhatThePreviousGameLeft) {
  PutTank(50, 3, 100, 100);
  State(50)[kStateGoal] = 101;
  State(60)[kStateDropIn] = 40;  // a tank that arrived just before the end
  PutBag(7, 50, 30, 30, 0, 0.5f);
  game->f_score = game->f_shownScore = 450;
  game->f_gameOver = 1;
  game->f_mode = kModeStarting;
  driver.Frame();

  EXPECT_EQ(Tanks(), 1);
  EXPECT_EQ(State(50)[kStateGoal], 0);
  EXPECT_EQ(State(60)[kStateDropIn], 0);
  EXPECT_EQ(ActiveBags(), 0);
  EXPECT_EQ(game->f_gameOver, 0);
  EXPECT_EQ(game->f_shownScore, 0);
  // Only the player's tank falls in: three beams, not six.
  driver.Frame();
  int beams = 0;
  for (int r = 0; r < Records(); ++r) beams += Drawn(r, kRecordKind) == kKindRect ? 1 : 0;
  EXPECT_EQ(beams, 3);
  EXPECT_EQ(State(60)[kStateDropIn], 0);
}

TEST_F(PlayTest, FirstComputerTankArrivesInThe481stUpdate) {
  for (int i = 0; i < 480; ++i) driver.Frame();
  EXPECT_EQ(ComputerTanks(), 0);
  driver.Frame();
  ASSERT_EQ(ComputerTanks(), 1);
  const float* t = Tank(99);  // the highest free slot
  EXPECT_GE(t[kTankKind], 2);
  EXPECT_LE(t[kTankKind], 4);
  EXPECT_GE(t[kTankX], 64);
  EXPECT_LE(t[kTankX], 640 - 64);
  EXPECT_GE(t[kTankY], 64);
  EXPECT_LE(t[kTankY], 480 - 64);
  EXPECT_EQ(State(99)[kStateDropIn], 120);
  EXPECT_EQ(game->f_spawnedOnce, 1);
  EXPECT_EQ(game->f_spawnTimer % 60, 0);
  EXPECT_GE(game->f_spawnTimer, 720);
  EXPECT_LE(game->f_spawnTimer, 1200);
}

// The four draws come in the order heading, y, x, kind.
TEST_F(PlayTest, ArrivalDrawsHeadingThenYThenXThenKind) {
  game->f_spawnTimer = 0;
  const uint32_t seed = 99;
  rt_random_Seed = static_cast<int>(seed);
  game->m_ArrivalSchedule();
  rt_random_Seed = static_cast<int>(seed);
  const int heading = game->m_Rand(0, 360);
  const int y = game->m_Rand(64, 480 - 64);
  const int x = game->m_Rand(64, 640 - 64);
  const int kind = game->m_Rand(2, 4);
  const int timer = 60 * game->m_Rand(12, 20);
  EXPECT_EQ(Tank(99)[kTankHeading], heading);
  EXPECT_EQ(Tank(99)[kTankY], y);
  EXPECT_EQ(Tank(99)[kTankX], x);
  EXPECT_EQ(Tank(99)[kTankKind], kind);
  EXPECT_EQ(game->f_spawnTimer, timer);
}

TEST_F(PlayTest, NextTankArrivesTheUpdateAfterTheLastWreckIsGone) {
  for (int i = 0; i < 481; ++i) driver.Frame();
  ASSERT_EQ(Tank(99)[kTankKind] > 1, true);
  for (int i = 0; i < 120; ++i) driver.Frame();  // landed
  Tank(99)[kTankHealth] = 0;                      // finished off
  const int timer = game->f_spawnTimer;
  int updates = 0;
  while (Tank(99)[kTankKind] != 0 && updates < 100) {
    driver.Frame();
    ++updates;
  }
  ASSERT_LT(updates, 100) << "the wreck never finished exploding";
  EXPECT_GE(updates, 22);  // blast grows by 1..3 per update up to 63
  EXPECT_EQ(Tanks(), 1);   // not in the update that freed the slot
  driver.Frame();
  EXPECT_EQ(Tanks(), 2);
  EXPECT_GT(Tank(99)[kTankKind], 1);  // the freed top slot is reused
  EXPECT_GT(game->f_spawnTimer, timer - updates - 1);
  EXPECT_GE(game->f_spawnTimer, 720);
}

TEST_F(PlayTest, NoArrivalForAnEmptyFieldBeforeTheFirstOne) {
  game->f_spawnTimer = 100;
  for (int i = 0; i < 50; ++i) driver.Frame();
  EXPECT_EQ(Tanks(), 1);
  EXPECT_EQ(game->f_spawnTimer, 50);
}

TEST_F(PlayTest, AddTankTakesTheHighestFreeSlotUntilAllAreTaken) {
  for (int i = 0; i < 100; ++i) game->m_AddTank(2 + i % 3, 10 + i, 20, 45);
  EXPECT_EQ(Tanks(), 101);
  EXPECT_EQ(Tank(99)[kTankX], 10);
  EXPECT_EQ(Tank(0)[kTankX], 109);
  EXPECT_EQ(Tank(0)[kTankKind], 2 + 99 % 3);
  audio->calls.clear();
  game->m_AddTank(2, 1, 1, 0);  // no slot: nothing stored, the sound still plays
  EXPECT_EQ(Tank(0)[kTankX], 109);
  EXPECT_EQ(audio->Count(RecordingAudio::Call::kStop), 1);
  // Freed slots are reused from the top.
  Tank(40)[kTankKind] = 0;
  Tank(70)[kTankKind] = 0;
  game->m_AddTank(3, 5, 6, 7);
  EXPECT_EQ(Tank(70)[kTankKind], 3);
  EXPECT_EQ(Tank(40)[kTankKind], 0);
}

TEST_F(PlayTest, GameIsOverOnceThePassNoLongerMeetsThePlayer) {
  LandPlayer();
  driver.Frame();
  EXPECT_EQ(game->f_gameOver, 0);
  Tank(kPlayer)[kTankHealth] = 0;
  int updates = 0;
  while (game->f_gameOver == 0 && updates < 100) {
    driver.Frame();
    ++updates;
  }
  EXPECT_EQ(Tank(kPlayer)[kTankKind], 0);
  EXPECT_EQ(game->f_gameOver, 1);
  // The field keeps running: the arrival schedule goes on.
  const int timer = game->f_spawnTimer;
  driver.Frame();
  EXPECT_EQ(game->f_spawnTimer, timer - 1);
}

TEST_F(PlayTest, ShownScoreClosesASixthOfTheGapThenSnaps) {
  game->f_score = 100;
  const int expected[] = {16, 30, 41, 50, 58, 65, 70, 75, 79, 82, 85, 87, 89, 90, 91, 92, 93, 94, 100};
  for (int shown : expected) {
    game->m_ShowScore();
    EXPECT_EQ(game->f_shownScore, shown);
  }
  // Down as well, truncating toward zero.
  game->f_score = 0;
  game->m_ShowScore();
  EXPECT_EQ(game->f_shownScore, 84);
}

TEST_F(PlayTest, ScoreIsDrawnInEightDigitsAtDoubleSize) {
  game->f_score = game->f_shownScore = 42;
  game->m_CLS2D(0, 0, 0, 1);
  game->m_ShowScore();
  ASSERT_EQ(Records(), 8);  // the leading zeros are glyphs too
  EXPECT_EQ(Drawn(0, kRecordA), 2);
  EXPECT_EQ(Drawn(0, kRecordFrame), '0' - 32);
  EXPECT_EQ(Drawn(6, kRecordFrame), '4' - 32);
  EXPECT_EQ(Drawn(7, kRecordFrame), '2' - 32);
  // Centred on the screen's middle, 7-pixel cells at double size, on y = 32.
  EXPECT_FLOAT_EQ(Drawn(0, kRecordX), 320 - 3.5f * 14);
  EXPECT_FLOAT_EQ(Drawn(7, kRecordX), 320 + 3.5f * 14);
  EXPECT_FLOAT_EQ(Drawn(0, kRecordY), 32);
  EXPECT_EQ(Drawn(0, kRecordRed), 100);
  EXPECT_EQ(Drawn(0, kRecordGreen), 255);
  EXPECT_FLOAT_EQ(Drawn(0, kRecordAlpha), 0.8f);
}

TEST_F(PlayTest, BackKeyPausesOnceWithABlip) {
  driver.KeyDown(kKeyEscape);
  driver.Frame();
  EXPECT_EQ(game->f_paused, 1);
  EXPECT_EQ(game->f_pauseDir, 1);
  EXPECT_EQ(game->f_keyLatch, 1);
  ASSERT_EQ(audio->Rates().size(), 1u);
  EXPECT_EQ(audio->calls.back().op, RecordingAudio::Call::kPan);
  EXPECT_FLOAT_EQ(audio->calls[audio->calls.size() - 2].value, 0.5f);  // volume
}

// The press on the pause button must not be taken by the move gesture first.
TEST_F(PlayTest, ClickOnThePauseButtonPausesAndDoesNotDrive) {
  LandPlayer();
  driver.MouseMove(16, 16);
  driver.MouseDown();
  driver.Frame();
  EXPECT_EQ(game->f_paused, 1);
  EXPECT_EQ(game->f_pointerLatch, 1);
  EXPECT_EQ(game->f_moveTargetX, -1);
  // A press just beside the button drives instead.
  driver.MouseUp();
  game->f_paused = 0;
  driver.Frame();
  driver.MouseMove(40, 16);
  driver.MouseDown();
  driver.Frame();
  EXPECT_EQ(game->f_paused, 0);
  EXPECT_EQ(game->f_moveTargetX, 40);
}

TEST_F(PlayTest, WhilePausedBagsFlyOnButNobodyIsControlled) {
  LandPlayer();
  PutTank(10, 2, 320, 100);
  game->m_Pause();  // as the pause key does: the menu slides in and stays
  PutBag(0, kPlayer, 320, 140, 0, 42);  // flying up at the computer tank
  driver.KeyDown(kKeyUp);
  for (int i = 0; i < 4; ++i) driver.Frame();
  EXPECT_EQ(Tank(10)[kTankHealth], 2);
  EXPECT_EQ(game->f_score, 10);
  EXPECT_EQ(Tank(kPlayer)[kTankX], 320);  // the up key did nothing
}

TEST_F(PlayTest, RandGivesWholeNumbersFromLoToHiInclusive) {
  // The seed whose next state is all ones gives the largest r; zero the smallest.
  // inverse of 1664525 modulo 2^32
  uint32_t inverse = 1;
  for (int i = 0; i < 5; ++i) inverse *= 2 - 1664525u * inverse;
  const uint32_t toTop = (0xFFFFFFFFu - 1013904223u) * inverse;
  const uint32_t toZero = (0u - 1013904223u) * inverse;
  struct Case {
    uint32_t seed;
    float lo, hi;
    int expected;
  } cases[] = {
      {toTop, 2, 4, 4}, {toTop, 0, 360, 360}, {toTop, 12, 20, 20}, {toTop, 0, 240, 240},
      {toZero, 2, 4, 2}, {toZero, 160, 200, 160}, {toTop, 5, 5, 5}, {toZero, 5, 5, 5},
  };
  for (const Case& c : cases) {
    rt_random_Seed = static_cast<int>(c.seed);
    EXPECT_EQ(game->m_Rand(c.lo, c.hi), c.expected) << c.lo << ".." << c.hi;
  }
  // Every value of a small range turns up, and none outside it.
  rt_random_Seed = 1234;
  int seen[5] = {};
  for (int i = 0; i < 3000; ++i) {
    const int v = game->m_Rand(2, 4);
    ASSERT_GE(v, 2);
    ASSERT_LE(v, 4);
    ++seen[v];
  }
  EXPECT_GT(seen[2], 900);
  EXPECT_GT(seen[3], 900);
  EXPECT_GT(seen[4], 900);
}

TEST_F(PlayTest, EffectsRotateOverChannels0To23) {
  game->f_sfxNext = 22;
  game->m_PlaySFX(5, 0.5f, 1.0f, 0);
  game->m_PlaySFX(5, 0.7f, 0.9f, 0);
  game->m_PlaySFX(5, 0.8f, 1.0f, 0);
  using Op = RecordingAudio::Call;
  ASSERT_EQ(audio->calls.size(), 12u);  // stop, rate, volume, pan: no sample is loaded
  EXPECT_EQ(audio->calls[0].op, Op::kStop);
  EXPECT_EQ(audio->calls[0].channel, 23);
  EXPECT_EQ(audio->calls[1].op, Op::kRate);
  EXPECT_EQ(audio->calls[2].op, Op::kVolume);
  EXPECT_EQ(audio->calls[3].op, Op::kPan);
  EXPECT_EQ(audio->calls[4].channel, 0);
  EXPECT_FLOAT_EQ(audio->calls[5].value, 0.7f);
  EXPECT_FLOAT_EQ(audio->calls[6].value, 0.9f);
  EXPECT_EQ(audio->calls[8].channel, 1);
  EXPECT_EQ(game->f_sfxNext, 1);
}

TEST_F(PlayTest, EffectsPlayTheLoadedSample) {
  gxtkSample* sample = gc_new<gxtkSample>();
  rt_audio_Sound* sound = gc_new<rt_audio_Sound>()->g_new(sample);
  game->f_sounds[3] = sound;
  game->m_PlaySFX(3, 1.0f, 1.0f, 0);
  using Op = RecordingAudio::Call;
  ASSERT_EQ(audio->calls.size(), 5u);
  EXPECT_EQ(audio->calls[1].op, Op::kPlay);
  EXPECT_EQ(audio->calls[1].sample, sample);
  EXPECT_EQ(audio->calls[1].channel, audio->calls[0].channel);
  game->f_sounds[3] = nullptr;
}

TEST_F(PlayTest, SoundModesOtherThanOneAndTwoAreSilent) {
  for (int mode : {0, 3}) {
    game->f_settings[kSettingSound] = mode;
    game->f_sfxNext = 7;
    game->m_PlaySFX(2, 1, 1, 0);
    EXPECT_TRUE(audio->calls.empty()) << mode;
    EXPECT_EQ(game->f_sfxNext, 7) << mode;
  }
  game->f_settings[kSettingSound] = 2;
  game->m_PlaySFX(2, 1, 1, 0);
  EXPECT_EQ(game->f_sfxNext, 8);
}
