// Fewer flashes: over a game where a computer tank blows up every half second and new
// ones drop in on their beams, the light the draw list puts on the field (explosions
// and filled rectangles, by area, alpha and brightness) swings up and down fewer than
// three times a second with the switch on, and flickers far more often with it off.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "play_fixture.h"

namespace {

constexpr int kFramesPerSecond = 60;
// A swing of the field's light counts when it is at least this much full white, in
// square logical pixels: a 20-pixel square, about as much as one explosion's flicker.
constexpr float kSeenSwing = 400;
constexpr int kExplosionFramePixels = 16 * 16;

class FlashingTest : public PlayTest {
 protected:
  int explosionUpdates = 0;  // updates that drew an explosion

  // The light of this update's draw list.
  float Light() {
    float light = 0;
    for (int r = 0; r < Records(); ++r) {
      const float kind = Drawn(r, kRecordKind);
      const float luma = (0.2126f * Drawn(r, kRecordRed) + 0.7152f * Drawn(r, kRecordGreen) +
                          0.0722f * Drawn(r, kRecordBlue)) / 255;
      float area = 0;
      if (kind == kImageExplosion) {
        ++explosionUpdates;
        area = kExplosionFramePixels * Drawn(r, kRecordA) * Drawn(r, kRecordB);
      } else if (kind == kKindRect) {
        area = std::max(0.0f, Drawn(r, kRecordA)) * std::max(0.0f, Drawn(r, kRecordB));
      }
      light += area * Drawn(r, kRecordAlpha) * luma;
    }
    return light;
  }

  // The most light reversals in any one second of a game with an explosion every half
  // second: the player kept alive, computer tanks put on the field and set off in turn.
  int MostReversalsPerSecond(bool reduce) {
    game->f_playerSettings.reduceFlashing = reduce;
    LandPlayer(320, 400);
    for (int i = 0; i < 8; ++i) PutTank(10 + i, 2 + i % 3, 60 + 70 * i, 120);
    std::deque<int> reversals;  // update numbers within the last second
    int most = 0, direction = 0, next = 0;
    float extreme = -1;
    for (int update = 0; update < 5 * kFramesPerSecond; ++update) {
      Tank(kPlayer)[kTankHealth] = play::kStartHealth;
      // The finishing hit, as a bag gives it: no health, the explosion counter at 0.
      if (update % (kFramesPerSecond / 2) == 0 && next < 8) {
        Tank(10 + next)[kTankHealth] = 0;
        Tank(10 + next++)[kTankBlast] = 0;
      }
      driver.Frame();
      EXPECT_EQ(game->f_mode, kModePlaying) << "update " << update;
      const float light = Light();
      if (extreme < 0) {
        extreme = light;
        continue;
      }
      // A reversal: the light has moved a seen amount against the way it was going.
      const int way = light > extreme + kSeenSwing ? 1 : light < extreme - kSeenSwing ? -1 : 0;
      if (way != 0 && way != direction) {
        if (direction != 0) reversals.push_back(update);
        direction = way;
        extreme = light;
      } else if ((direction > 0 && light > extreme) || (direction < 0 && light < extreme)) {
        extreme = light;
      }
      while (!reversals.empty() && reversals.front() <= update - kFramesPerSecond) reversals.pop_front();
      most = std::max(most, static_cast<int>(reversals.size()));
    }
    return most;
  }
};

// A flash is a rise and a fall: fewer than three a second is at most five reversals.
TEST_F(FlashingTest, FewerFlashesKeepsExplosionsAndBeamsUnderThreeASecond) {
  EXPECT_LE(MostReversalsPerSecond(true), 5);
  EXPECT_GT(explosionUpdates, 4 * kFramesPerSecond / 2) << "the game had fewer explosions than it was meant to";
}

TEST_F(FlashingTest, WithoutTheSwitchExplosionsFlicker) {
  EXPECT_GT(MostReversalsPerSecond(false), 5) << "the measure no longer sees the flicker it guards against";
}

// The switch changes the picture only: the same random numbers are drawn, so a game
// goes the same way with it on or off.
TEST_F(FlashingTest, TheSwitchLeavesTheGameItsCourse) {
  PutTank(10, 2, 100, 100);
  Tank(10)[kTankHealth] = 0;
  const int seed = rt_random_Seed;
  game->f_playerSettings.reduceFlashing = true;
  for (int i = 0; i < 5; ++i) game->m_Wreck(10);
  const int calmSeed = rt_random_Seed;
  const float calmBlast = Tank(10)[kTankBlast];

  PutTank(10, 2, 100, 100);
  Tank(10)[kTankHealth] = 0;
  rt_random_Seed = seed;
  game->f_playerSettings.reduceFlashing = false;
  for (int i = 0; i < 5; ++i) game->m_Wreck(10);
  EXPECT_EQ(rt_random_Seed, calmSeed);
  EXPECT_EQ(Tank(10)[kTankBlast], calmBlast);
}

}  // namespace
