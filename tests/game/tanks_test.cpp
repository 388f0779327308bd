// Tanks: the steering function, the player's keys, the pointer gestures (drive to a
// point, drag from the tank to aim, release to throw), the turret, and the computer
// players with their random choices scripted.
#include <gtest/gtest.h>

#include <cmath>

#include "devices/input.h"
#include "play_fixture.h"

using namespace play;

namespace {


TEST(WhichWayDoIGoTest, SignedTurnBetweenHeadings) {
  struct Case {
    float current, target;
    int turn;
  } cases[] = {
      {0, 90, 90},     {90, 0, -89},   {0, 180, -179}, {10, 370, 0},   {0, 359.5f, 0},
      {350, 10, 20},   {-30, 30, 60},  {720, 0, 0},    {0, 179, 179},  {0, 181, -178},
      {0, -90, -89},   {45, 44, 0}, {-725, 5, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rt_ZAP_MyApp::g_WhichWayDoIGo(c.current, c.target, 0, 359), c.turn) << c.current << " -> " << c.target;
  }
}

// Whole degrees, truncated toward zero; a point right on the tank is straight up.
TEST_F(PlayTest, DirectionToAPointInWholeDegrees) {
  LandPlayer(320, 240, 90);
  struct Case {
    float dx, dy;
    int degrees;
  } cases[] = {{0, -10, 0}, {10, 0, 90}, {0, 10, 180}, {-10, 0, -90}, {10, -10, 45},
               {-1, 10, -174}, {1, 10, 174}, {0, 0, 0}, {3, -100, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(game->m_DirectionFrom(kPlayer, 320 + c.dx, 240 + c.dy), c.degrees) << c.dx << "," << c.dy;
  }
}

TEST_F(PlayTest, UpAndLeftDriveForwardAndTurnLeft) {
  LandPlayer(320, 240, 90);
  driver.KeyDown(kKeyUp);
  driver.KeyDown(kKeyLeft);
  driver.Frame();
  EXPECT_FLOAT_EQ(Tank(kPlayer)[kTankX], 321);
  EXPECT_NEAR(Tank(kPlayer)[kTankY], 240, 1e-4);
  EXPECT_EQ(Tank(kPlayer)[kTankHeading], 87);
  driver.Frame();
  EXPECT_EQ(Tank(kPlayer)[kTankHeading], 84);
  EXPECT_EQ(Tank(kPlayer)[kTankTread], 2);
}

TEST_F(PlayTest, UpAndDownTogetherCreepForwardHalfAPixel) {
  LandPlayer(320, 240, 90);
  driver.KeyDown(kKeyUp);
  driver.KeyDown(kKeyDown);
  driver.Frame();
  EXPECT_FLOAT_EQ(Tank(kPlayer)[kTankX], 320.5f);
  EXPECT_EQ(Tank(kPlayer)[kTankTread], 2);
  driver.KeyUp(kKeyUp);
  driver.Frame();
  EXPECT_FLOAT_EQ(Tank(kPlayer)[kTankX], 320);
}

TEST_F(PlayTest, NoControlWhileDroppingIn) {
  driver.KeyDown(kKeyUp);
  driver.KeyDown(kKeySpace);
  for (int i = 0; i < 119; ++i) driver.Frame();
  EXPECT_EQ(Tank(kPlayer)[kTankX], 320);
  EXPECT_EQ(ActiveBags(), 0);
  driver.Frame();  // landed: the countdown reached 0 in this update's pass
  driver.Frame();
  EXPECT_GT(Tank(kPlayer)[kTankX], 320);
  EXPECT_EQ(ActiveBags(), 1);
}

TEST_F(PlayTest, FireThrowsAlongTheTurretOncePerPress) {
  LandPlayer(320, 240, 90);
  Tank(kPlayer)[kTankTurret] = 45;
  driver.KeyDown(kKeySpace);
  driver.Frame();
  ASSERT_EQ(ActiveBags(), 1);
  EXPECT_EQ(Bag(400)[kBagOwner], kPlayer);
  EXPECT_EQ(Bag(400)[kBagHeading], 45);
  EXPECT_EQ(Tank(kPlayer)[kTankBags], 1);
  EXPECT_EQ(game->f_keyLatch, 2);
  for (int i = 0; i < 5; ++i) driver.Frame();
  EXPECT_EQ(ActiveBags(), 1);  // held: no second throw
  driver.KeyUp(kKeySpace);
  driver.Frame();
  EXPECT_EQ(game->f_keyLatch, 0);
  driver.KeyDown(kKeySpace);
  driver.Frame();
  EXPECT_EQ(ActiveBags(), 2);
  EXPECT_EQ(Tank(kPlayer)[kTankBags], 0);
}

TEST_F(PlayTest, HeldFireWithoutBagsThrowsOnceABagIsPickedUp) {
  LandPlayer(320, 240, 90);
  Tank(kPlayer)[kTankBags] = 0;
  driver.KeyDown(kKeySpace);
  for (int i = 0; i < 3; ++i) driver.Frame();
  EXPECT_EQ(ActiveBags(), 0);
  EXPECT_EQ(game->f_keyLatch, 0);
  PutBag(5, 60, 330, 250, 0, 0);  // resting within reach
  driver.Frame();
  EXPECT_EQ(Bag(5)[kBagOwner], 0);
  EXPECT_EQ(ActiveBags(), 1);  // picked up and thrown in the same update
  EXPECT_EQ(Bag(400)[kBagOwner], kPlayer);
  EXPECT_EQ(Tank(kPlayer)[kTankBags], 0);
}

TEST_F(PlayTest, PressAwayFromTheTankDrivesThereAndStops) {
  LandPlayer(320, 240, 90);
  driver.MouseMove(420, 240);
  driver.MouseDown();
  driver.Frame();
  EXPECT_EQ(game->f_pointerLatch, -1);
  EXPECT_EQ(game->f_moveTargetX, 420);
  EXPECT_EQ(game->f_moveTargetY, 240);
  driver.MouseUp();
  int updates = 1;
  while (game->f_moveTargetX != -1 && updates < 300) {
    driver.Frame();
    ++updates;
  }
  EXPECT_LT(updates, 120);
  EXPECT_LT(std::fabs(Tank(kPlayer)[kTankX] - 420), 12);
  EXPECT_LT(std::fabs(Tank(kPlayer)[kTankY] - 240), 12);
  const float x = Tank(kPlayer)[kTankX];
  driver.Frame();
  EXPECT_EQ(Tank(kPlayer)[kTankX], x);  // arrived: it stops
}

TEST_F(PlayTest, HeldPressDragsTheMoveTargetAndASteeringKeyCancelsIt) {
  LandPlayer(320, 240, 90);
  driver.MouseMove(500, 100);
  driver.MouseDown();
  driver.Frame();
  driver.MouseMove(100, 400);
  driver.Frame();
  EXPECT_EQ(game->f_moveTargetX, 100);
  EXPECT_EQ(game->f_moveTargetY, 400);
  driver.MouseUp();
  driver.Frame();
  driver.KeyDown(kKeyRight);
  driver.Frame();
  EXPECT_EQ(game->f_moveTargetX, -1);
}

TEST_F(PlayTest, PressExactly32PixelsAwayStartsNoGesture) {
  LandPlayer(320, 240, 90);
  for (auto [x, y] : {std::pair{352, 250}, std::pair{300, 272}}) {
    driver.MouseMove(x, y);
    driver.MouseDown();
    driver.Frame();
    EXPECT_EQ(game->f_pointerLatch, 0) << x << "," << y;
    EXPECT_EQ(game->f_moveTargetX, -1);
    driver.MouseUp();
    driver.Frame();
  }
}

TEST_F(PlayTest, DragFromTheTankAimsAndReleaseThrowsOneBagAtThePoint) {
  LandPlayer(320, 240, 90);
  driver.MouseMove(325, 245);
  driver.MouseDown();
  driver.Frame();
  EXPECT_EQ(game->f_pointerLatch, 2);
  EXPECT_EQ(game->f_aimX, -1);
  driver.MouseMove(320, 340);  // straight below: heading 180
  driver.Frame();
  EXPECT_EQ(game->f_aimX, 320);
  EXPECT_EQ(game->f_aimY, 340);
  // The aim line runs from the pointer to the tank, in white.
  bool line = false;
  for (int r = 0; r < Records(); ++r) {
    if (Drawn(r, kRecordKind) == kKindLine && Drawn(r, kRecordX) == 320 && Drawn(r, kRecordY) == 340 && Drawn(r, kRecordA) == 320 && Drawn(r, kRecordB) == 240) line = true;
  }
  EXPECT_TRUE(line);
  driver.Frame();  // still held: the turret turns a quarter of the way to the aim point
  EXPECT_FLOAT_EQ(Tank(kPlayer)[kTankTurret], 90 + 0.25f * 90);
  EXPECT_EQ(ActiveBags(), 0);
  driver.MouseUp();
  driver.Frame();  // the release is seen: the throw
  ASSERT_EQ(ActiveBags(), 1);
  EXPECT_EQ(Bag(400)[kBagHeading], 180);
  EXPECT_EQ(Tank(kPlayer)[kTankBags], 1);
  EXPECT_EQ(game->f_aimX, -1);
  for (int i = 0; i < 3; ++i) driver.Frame();
  EXPECT_EQ(ActiveBags(), 1);
}

TEST_F(PlayTest, PressOnTheTankReleasedWithoutDragThrowsNothing) {
  LandPlayer(320, 240, 90);
  driver.MouseMove(330, 250);
  driver.MouseDown();
  for (int i = 0; i < 3; ++i) driver.Frame();
  driver.MouseMove(350, 270);  // 30 pixels: still on the tank
  driver.Frame();
  driver.MouseUp();
  for (int i = 0; i < 3; ++i) driver.Frame();
  EXPECT_EQ(ActiveBags(), 0);
  EXPECT_EQ(game->f_moveTargetX, -1);
}

TEST_F(PlayTest, TurretTrailsTheBodyByATenthOfTheTurn) {
  LandPlayer(320, 240, 90);
  Tank(kPlayer)[kTankTurret] = 0;
  driver.Frame();
  EXPECT_FLOAT_EQ(Tank(kPlayer)[kTankTurret], 9);
  driver.Frame();
  EXPECT_FLOAT_EQ(Tank(kPlayer)[kTankTurret], 9 + 8.1f);  // WhichWay(9, 90) = 81
  Tank(kPlayer)[kTankTurret] = 88.5f;                     // within 2 degrees: left alone
  driver.Frame();
  EXPECT_FLOAT_EQ(Tank(kPlayer)[kTankTurret], 88.5f);
}

// The computer player with its chances decided by the test: every m_Rand returns its
// upper bound (nothing happens by chance) or its lower one (everything does).
struct ScriptedGame : rt_ZAP_MyApp {
  bool low = false;
  int m_Rand(float lo, float hi) override {
    rt_ZAP_MyApp::m_Rand(lo, hi);
    return static_cast<int>(low ? lo : hi);
  }
};
rt_ZAP_MyApp* MakeScriptedGame() { return gc_new<ScriptedGame>(); }

class ComputerPlayerTest : public PlayTest {
 protected:
  ComputerPlayerTest() : PlayTest(MakeScriptedGame) {}
  ScriptedGame* scripted() { return static_cast<ScriptedGame*>(game); }
};

TEST_F(ComputerPlayerTest, WithoutATargetItStaysWhereItIs) {
  LandPlayer(320, 240, 90);
  PutTank(10, 2, 100, 100, 0);  // as just after a hit: no target, no goal
  for (int i = 0; i < 30; ++i) driver.Frame();
  EXPECT_EQ(Tank(10)[kTankX], 100);
  EXPECT_EQ(Tank(10)[kTankY], 100);
  EXPECT_EQ(Tank(10)[kTankBags], 2);
}

TEST_F(ComputerPlayerTest, ChasesThePlayerAndThrowsAlongItsTurret) {
  LandPlayer(320, 240, 90);
  PutTank(10, 3, 320, 100, 180);  // turret points down at the player
  scripted()->low = true;
  driver.Frame();
  EXPECT_EQ(Tank(10)[kTankBags], 1);
  ASSERT_EQ(Bag(400)[kBagOwner], 10);
  EXPECT_EQ(Bag(400)[kBagHeading], 180);
  EXPECT_EQ(State(10)[kStateGoal], kGoalPlayer);
  EXPECT_EQ(Tank(10)[kTankTargetX], 320);
  EXPECT_EQ(Tank(10)[kTankTargetY], 240);
  scripted()->low = false;
  driver.Frame();
  EXPECT_GT(Tank(10)[kTankY], 100);  // driving toward the player
}

TEST_F(ComputerPlayerTest, NoThrowWhenTheTurretPointsAway) {
  LandPlayer(320, 240, 90);
  PutTank(10, 3, 320, 100, 90);  // turret 90 degrees off the player
  scripted()->low = true;
  driver.Frame();
  EXPECT_EQ(Tank(10)[kTankBags], 2);
  EXPECT_EQ(ActiveBags(), 0);
}

TEST_F(ComputerPlayerTest, GoesAfterARestingBagAndGivesUpWhenItIsTaken) {
  LandPlayer(320, 240, 90);
  PutTank(10, 2, 100, 400, 0);
  Tank(10)[kTankBags] = 0;
  PutBag(30, 50, 500, 100, 0, 0);
  scripted()->low = true;
  driver.Frame();
  EXPECT_EQ(State(10)[kStateGoal], kGoalBag + 30);
  EXPECT_EQ(Tank(10)[kTankTargetX], 500);
  EXPECT_EQ(Tank(10)[kTankTargetY], 100);
  scripted()->low = false;
  Bag(30)[kBagOwner] = 0;  // someone else took it
  driver.Frame();
  EXPECT_EQ(State(10)[kStateGoal], kGoalNone);
}

}  // namespace
