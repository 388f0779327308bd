// Bags: throwing into the highest free slot, flight and slowing to rest, bounces off
// each edge and a corner, hits (never on the thrower, never from a wreck's scatter) and
// their scoring, and pickups by the lowest tank slot in reach.
#include <gtest/gtest.h>

#include <cmath>

#include "play_fixture.h"

using namespace play;

namespace {

using Op = RecordingAudio::Call;

TEST_F(PlayTest, ThrowFillsTheHighestFreeSlotAndIsLostWhenNoneIsLeft) {
  game->m_Shoot(kPlayer, 100, 200, 30);
  const float* b = Bag(400);
  EXPECT_EQ(b[kBagOwner], kPlayer);
  EXPECT_EQ(b[kBagX], 100);
  EXPECT_EQ(b[kBagY], 200);
  EXPECT_EQ(b[kBagHeading], 30);
  EXPECT_EQ(b[kBagSpeed], 42);
  EXPECT_GE(b[kBagSpin], 0);
  EXPECT_LT(b[kBagSpin], 360);
  EXPECT_GE(b[kBagSpinRate], -4);
  EXPECT_LT(b[kBagSpinRate], 4);
  ASSERT_EQ(audio->Rates().size(), 1u);
  EXPECT_GE(audio->Rates()[0], 0.8f);
  EXPECT_LT(audio->Rates()[0], 1.2f);

  for (int i = 0; i < 400; ++i) game->m_Shoot(99, 1, 1, 0);
  EXPECT_EQ(ActiveBags(), 401);
  EXPECT_EQ(Bag(0)[kBagOwner], 99);
  audio->calls.clear();
  game->m_Shoot(98, 1, 1, 0);  // lost, but heard
  EXPECT_EQ(audio->Rates().size(), 1u);
  EXPECT_EQ(Bag(0)[kBagOwner], 99);
}

// Starting at x 100 with heading 90 and speed 42, the bag runs along x only, so y must stay at
// 100. The loop stops once speed falls below 1 and is capped at 100 updates so a bag that never
// slows still ends the test.
TEST_F(PlayTest, AThrowSlidesAbout300PixelsAndComesToRest) {
  PutBag(0, 60, 100, 100, 90, 42);  // no tank in its way
  int updates = 0;
  while (Bag(0)[kBagSpeed] >= 1 && updates < 100) {
    game->m_MoveBag(0);
    ++updates;
  }
  EXPECT_GE(updates, 35);
  EXPECT_LE(updates, 53);
  EXPECT_GT(Bag(0)[kBagX] - 100, 250);
  EXPECT_LT(Bag(0)[kBagX] - 100, 350);
  EXPECT_NEAR(Bag(0)[kBagY], 100, 1e-3);
}

// Each case is one update at speed 42. The "inside" case shows a step of 14 pixels, a third of the
// speed. Any edge reached puts the bag 8 pixels inside it and mirrors the heading. Each bounce
// plays one sound at rate 0.5, so a corner gives two.
TEST_F(PlayTest, BouncesOffEachEdgeAndTwiceInACorner) {
  const float W = 640, H = 480;
  struct Case {
    const char* where;
    float x, y, heading;
    float expectX, expectY, expectHeading;
    int bounces;
  } cases[] = {
      {"right", W - 20, 240, 90, W - 8, 240, -90, 1},
      {"left", 20, 240, -90, 8, 240, 90, 1},
      {"top", 320, 20, 0, 320, 8, 180, 1},
      {"bottom", 320, H - 20, 180, 320, H - 8, 0, 1},
      {"right at a slant", W - 10, 240, 45, W - 8, -1, -45, 1},
      {"bottom-right corner", W - 10, H - 10, 135, W - 8, H - 8, -45, 2},
      {"top-left corner", 10, 10, -45, 8, 8, 135, 2},
      {"inside", 100, 100, 90, 114, 100, 90, 0},
  };
  for (const Case& c : cases) {
    PutBag(0, 60, c.x, c.y, c.heading, 42);
    audio->calls.clear();
    game->m_MoveBag(0);
    EXPECT_NEAR(Bag(0)[kBagX], c.expectX, 1e-3) << c.where;
    // An expected y of -1 means y is not checked, as in the slanted right-edge case.
    if (c.expectY >= 0) {
      EXPECT_NEAR(Bag(0)[kBagY], c.expectY, 1e-3) << c.where;
    }
    // std::remainder folds the difference into -180..180, so headings of -90 and 270 compare as
    // equal.
    const float turn = static_cast<float>(std::remainder(Bag(0)[kBagHeading] - c.expectHeading, 360.0));
    EXPECT_NEAR(turn, 0, 1e-3) << c.where << ": heading " << Bag(0)[kBagHeading];
    EXPECT_EQ(static_cast<int>(audio->Rates().size()), c.bounces) << c.where;
    for (float rate : audio->Rates()) EXPECT_EQ(rate, 0.5f) << c.where;
  }
}

// A bag flying straight at a tank 12 pixels ahead of it: one update makes the hit.
class HitTest : public PlayTest {
 protected:
  // Heading 0 moves toward smaller y, as the top-edge bounce shows. The bag starts 26 pixels below
  // the tank, so one 14-pixel step at speed 42 brings it to 12 pixels from the tank.
  void Throw(int owner, int targetSlot) {
    const float* t = Tank(targetSlot);
    PutBag(0, owner, t[kTankX], t[kTankY] + 12 + 14, 0, 42);
  }
};

// Health always drops by one, even on a wreck at -10. The player scores 10 for a hit and 25 for
// one that takes health to zero or below. A computer tank scores only for that finishing hit, 15.
// A hit also clears the target x to -1, the blast counter and the state goal.
TEST_F(HitTest, HitsAndScoresByThrowerAndHealthLeft) {
  struct Case {
    const char* what;
    int owner;
    float health;
    int score;
  } cases[] = {
      {"player's bag", kPlayer, 3, 10},
      {"player's bag finishes", kPlayer, 1, 25},
      {"computer's bag", 20, 3, 0},
      {"computer's bag finishes", 20, 1, 15},
      {"player's bag on a burning wreck", kPlayer, -10, 25},
      {"computer's bag on a burning wreck", 20, -10, 15},
  };
  for (const Case& c : cases) {
    // The player is landed away from the target and the player slot is set, so the scoring can
    // tell the player's bags from a computer's.
    LandPlayer(500, 400);
    game->f_playerSlot = kPlayer;
    PutTank(20, 2, 100, 400);
    PutTank(10, 3, 200, 200);
    Tank(10)[kTankHealth] = c.health;
    Tank(10)[kTankBlast] = 40;
    Tank(10)[kTankTargetX] = 55;
    State(10)[kStateGoal] = 101;
    game->f_score = 0;
    audio->calls.clear();
    Throw(c.owner, 10);
    game->m_MoveBag(0);
    EXPECT_EQ(Tank(10)[kTankHealth], c.health - 1) << c.what;
    EXPECT_EQ(game->f_score, c.score) << c.what;
    EXPECT_EQ(Tank(10)[kTankTargetX], -1) << c.what;
    EXPECT_EQ(Tank(10)[kTankBlast], 0) << c.what;  // a wreck's explosion starts again
    EXPECT_EQ(State(10)[kStateGoal], 0) << c.what;
    // Turned about by 160..200 degrees and jumped a full step away, slower.
    const float turn = Bag(0)[kBagHeading];
    EXPECT_GE(turn, 160) << c.what;
    EXPECT_LE(turn, 200) << c.what;
    EXPECT_GT(Bag(0)[kBagY], 200 + 12 + 20) << c.what;
    EXPECT_LT(Bag(0)[kBagSpeed], 42 * 0.75f) << c.what;
    EXPECT_EQ(audio->Rates().front(), 1.0f) << c.what;  // the hit sound
  }
}

// At health 2, the first hit leaves health 1 and scores 10. The second takes health to zero and
// adds 25, so the total is 35.
TEST_F(HitTest, TwoPlayerHitsOnAComputerTankAtHealthTwoScore35) {
  LandPlayer(500, 400);
  game->f_playerSlot = kPlayer;
  PutTank(10, 3, 200, 200);
  Tank(10)[kTankHealth] = 2;
  Throw(kPlayer, 10);
  game->m_MoveBag(0);
  EXPECT_EQ(game->f_score, 10);
  Throw(kPlayer, 10);
  game->m_MoveBag(0);
  EXPECT_EQ(game->f_score, 35);
}

// Owner 10 is the target tank itself. Neither it nor a wreck's scatter hits, so the heading stays
// 0 and nothing is scored.
TEST_F(HitTest, NeverOnTheThrowerNorFromAWrecksScatter) {
  for (int owner : {10, kScatterOwner}) {
    PutTank(10, 3, 200, 200);
    game->f_score = 0;
    Throw(owner, 10);
    game->m_MoveBag(0);
    EXPECT_EQ(Tank(10)[kTankHealth], 3) << owner;
    EXPECT_EQ(Bag(0)[kBagHeading], 0) << owner;
    EXPECT_EQ(game->f_score, 0) << owner;
  }
}

TEST_F(HitTest, TanksStillDroppingInAreHitToo) {
  PutTank(10, 3, 200, 200);
  State(10)[kStateDropIn] = 60;
  Throw(20, 10);
  game->m_MoveBag(0);
  EXPECT_EQ(Tank(10)[kTankHealth], 2);
}

// Both tanks are within about 11 pixels of the resting bag. Slot 30 threw it, yet still takes it
// first when it has room. A tank at 5 bags takes no more. A taken bag's owner becomes 0.
TEST_F(PlayTest, PickupGoesToTheLowestTankSlotInReachWithRoom) {
  struct Case {
    const char* what;
    int lowBags, highBags;
    int expectLow, expectHigh;
  } cases[] = {
      {"both have room", 2, 2, 3, 2},
      {"the lower one is full", 5, 2, 5, 3},
      {"both full", 5, 5, 5, 5},
  };
  for (const Case& c : cases) {
    PutTank(30, 2, 200, 200);
    PutTank(70, 3, 220, 210);
    Tank(30)[kTankBags] = static_cast<float>(c.lowBags);
    Tank(70)[kTankBags] = static_cast<float>(c.highBags);
    PutBag(5, 30, 210, 205, 0, 0);  // thrown by slot 30 and at rest
    game->m_BagPass();
    EXPECT_EQ(Tank(30)[kTankBags], c.expectLow) << c.what;
    EXPECT_EQ(Tank(70)[kTankBags], c.expectHigh) << c.what;
    // A pickup happened exactly when the two tanks' bag total rose.
    const bool taken = c.expectLow + c.expectHigh > c.lowBags + c.highBags;
    EXPECT_EQ(Bag(5)[kBagOwner], taken ? 0 : 30) << c.what;
  }
}

// A gap of 23 pixels is in reach and 24 is not. Speed 0.5 counts as resting and 30 does not. A
// scattered bag at rest can be taken like any other.
TEST_F(PlayTest, PickupNeedsRestAndReach) {
  struct Case {
    const char* what;
    float dx, speed;
    bool taken;
  } cases[] = {
      {"resting within 23 pixels", 23, 0.5f, true},
      {"24 pixels away", 24, 0.5f, false},
      {"still flying", 0, 30, false},
      {"a scattered bag", 0, 0, true},
  };
  for (const Case& c : cases) {
    PutTank(30, 2, 200, 200);
    PutBag(5, kScatterOwner, 200 + c.dx, 200, 90, c.speed);
    game->m_BagPass();
    EXPECT_EQ(Bag(5)[kBagOwner] == 0, c.taken) << c.what;
  }
}

// The pass draws every active bag at its spin, also the one picked up in that update.
TEST_F(PlayTest, BagsAreDrawnAtTheirSpin) {
  // Bag 5 lies within reach of tank 30, so it is picked up in this same pass, yet it is still
  // drawn.
  PutTank(30, 2, 200, 200);
  PutBag(5, 30, 205, 200, 0, 0);
  Bag(5)[kBagSpin] = 33;
  PutBag(9, 30, 400, 300, 0, 0);
  Bag(9)[kBagSpin] = 70;
  game->m_CLS2D(0, 0, 0, 1);
  game->m_BagPass();
  // The pass draws only bags, one record each, with the rotation equal to the negated spin.
  ASSERT_EQ(Records(), 2);
  EXPECT_EQ(Drawn(0, kRecordKind), kImageBags);
  EXPECT_EQ(Drawn(0, kRecordX), 205);
  EXPECT_EQ(Drawn(0, kRecordRotation), -33);
  EXPECT_EQ(Drawn(1, kRecordRotation), -70);
  EXPECT_EQ(Drawn(1, kRecordFrame), 0);
  EXPECT_EQ(Bag(5)[kBagOwner], 0);
}

}  // namespace
