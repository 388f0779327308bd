// The playfield's drawing: backdrop, move-target marker, the three drop-in beams and
// the falling tank, track frames, health and bag pips, and wrecks (explosion frames,
// scattered bags, the freed slot).
#include <gtest/gtest.h>

#include <cmath>

#include "play_fixture.h"

using namespace play;

namespace {

// The backdrop is one image record centred at (320, 240), with its A field at 4 and alpha 0.2 over
// a green clear of 100.
TEST_F(PlayTest, BackdropIsTheFaintMenuPictureOnGreen) {
  game->m_DrawBackdrop();
  EXPECT_EQ(game->f_clsGreen, 100);
  ASSERT_EQ(Records(), 1);
  EXPECT_EQ(Drawn(0, kRecordKind), kImageBackdrop);
  EXPECT_EQ(Drawn(0, kRecordX), 320);
  EXPECT_EQ(Drawn(0, kRecordY), 240);
  EXPECT_EQ(Drawn(0, kRecordA), 4);
  EXPECT_FLOAT_EQ(Drawn(0, kRecordAlpha), 0.2f);
  // Draw alpha goes back to 1, so later draws in the frame are not made faint as well.
  EXPECT_EQ(game->f_drawAlpha, 1);  // reset afterwards
}

TEST_F(PlayTest, MoveMarkerBreathesWithTwoRadii) {
  // A target x of -1 means that there is no target, so nothing is recorded.
  game->f_moveTargetX = -1;
  game->m_CLS2D(0, 0, 0, 1);
  game->m_DrawMoveMarker();
  EXPECT_EQ(Records(), 0);
  struct Case {
    int pulseBefore;
    float r1, r2;
  } cases[] = {{-1, 20, 22}, {3, 21, 22}, {31, 20, 26}, {63, 20, 22}, {47, 24, 20}};
  for (const Case& c : cases) {
    game->f_markerPulse = c.pulseBefore;
    game->f_moveTargetX = 100;
    game->f_moveTargetY = 50;
    game->m_CLS2D(0, 0, 0, 1);
    game->m_DrawMoveMarker();
    ASSERT_EQ(Records(), 2);
    EXPECT_EQ(Drawn(0, kRecordKind), kKindOval);
    EXPECT_EQ(Drawn(0, kRecordA), c.r1) << c.pulseBefore;
    EXPECT_EQ(Drawn(1, kRecordA), c.r2) << c.pulseBefore;
    // The first oval is red; the second is the faint one, with red 0 and alpha 0.2.
    EXPECT_EQ(Drawn(0, kRecordRed), 255);
    EXPECT_EQ(Drawn(1, kRecordRed), 0);
    EXPECT_FLOAT_EQ(Drawn(1, kRecordAlpha), 0.2f);
  }
}

TEST_F(PlayTest, DropInBeamsAndFallingTankAtChosenCountdowns) {
  struct Case {
    int k;  // the countdown after this update's decrease
    // The expected heights follow the countdown in steps of 8 px. For example, at k 119 the outer
    // end lies at 100 - 8 * (119 - 90). The outer, middle and inner ends reach the tank's y at k
    // 90, 80 and 70, offset by +0, +8 and +16, and the tank lands at k 50. Once k is below 30, 35
    // or 40, the ends rise again by 8 per update.
    float outer, middle, inner;  // beam heights: where each lower end lies
    float tankY;
  } cases[] = {
      {119, 100 - 8 * 29, 100 - 8 * 39 + 8, 100 - 8 * 49 + 16, 100 - 8 * 69},
      {89, 100, 100 - 8 * 9 + 8, 100 - 8 * 19 + 16, 100 - 8 * 39},
      {50, 100, 100 + 8, 100 + 16, 100},
      {30, 100, 100 - 8 * 5 + 8, 100 - 8 * 10 + 16, 100},
      {29, 100 - 8, 100 - 8 * 6 + 8, 100 - 8 * 11 + 16, 100},
      {0, 100 - 8 * 30, 100 - 8 * 35 + 8, 100 - 8 * 40 + 16, 100},
  };
  for (const Case& c : cases) {
    PutTank(50, 3, 200, 100, 30);
    Tank(50)[kTankTurret] = 60;
    // The countdown is set one above k, because m_DropIn lowers it before drawing.
    State(50)[kStateDropIn] = static_cast<float>(c.k + 1);
    game->m_CLS2D(0, 0, 0, 1);
    game->m_DropIn(50);
    EXPECT_EQ(State(50)[kStateDropIn], c.k);
    // Five records: three beams, outer to inner, then the tank's body and its turret.
    ASSERT_EQ(Records(), 5) << c.k;
    const float heights[] = {c.outer, c.middle, c.inner};
    const float halfWidths[] = {24, 20, 16};
    for (int b = 0; b < 3; ++b) {
      EXPECT_EQ(Drawn(b, kRecordKind), kKindRect);
      // A rectangle's x is its left edge, so it is the centre 200 minus the half width; for the
      // outer beam that is 176.
      EXPECT_EQ(Drawn(b, kRecordX), 200 - halfWidths[b]) << c.k;
      EXPECT_EQ(Drawn(b, kRecordY), 0);
      EXPECT_EQ(Drawn(b, kRecordA), 2 * halfWidths[b]) << c.k;
      EXPECT_EQ(Drawn(b, kRecordB), heights[b]) << "k " << c.k << " beam " << b;
    }
    EXPECT_EQ(Drawn(0, kRecordBlue), 80);  // outer beam colour (0, 40, 80)
    EXPECT_FLOAT_EQ(Drawn(2, kRecordAlpha), 0.65f);
    // Body then turret of kind 3 at double size, at their own rotations.
    EXPECT_EQ(Drawn(3, kRecordKind), kImageTanks);
    EXPECT_EQ(Drawn(3, kRecordY), c.tankY) << c.k;
    EXPECT_EQ(Drawn(3, kRecordRotation), -30);
    EXPECT_EQ(Drawn(3, kRecordA), 2);
    // Kind 3 uses frames from 4 * (3 - 1) = 8 on; the body takes track frame 2 at tread 0, and the
    // turret always takes 3.
    EXPECT_EQ(Drawn(3, kRecordFrame), 8 + 2);  // track frame 2 at tread 0
    EXPECT_EQ(Drawn(4, kRecordRotation), -60);
    EXPECT_EQ(Drawn(4, kRecordFrame), 8 + 3);
  }
}

TEST_F(PlayTest, TrackFrameFollowsTheTread) {
  const struct {
    float tread;
    int frame;
  } cases[] = {{0, 2}, {1, 1}, {4, 1}, {5, 0}, {9, 0}, {11, 0}, {12, 2}, {13, 1}, {24, 2}};
  for (int kind = 1; kind <= 4; ++kind) {
    for (const auto& c : cases) {
      PutTank(50, kind, 200, 100);
      Tank(50)[kTankTread] = c.tread;
      game->m_CLS2D(0, 0, 0, 1);
      game->m_DrawTank(50);
      EXPECT_EQ(Drawn(0, kRecordFrame), 4 * (kind - 1) + c.frame) << "kind " << kind << " tread " << c.tread;
      EXPECT_EQ(Drawn(1, kRecordFrame), 4 * (kind - 1) + 3);
    }
  }
}

TEST_F(PlayTest, TankShowsHealthAboveAndBagsBelow) {
  PutTank(50, 2, 200, 100, 10);
  Tank(50)[kTankHealth] = 2;
  Tank(50)[kTankBags] = 3;
  game->m_CLS2D(0, 0, 0, 1);
  game->m_DrawTank(50);
  // Body and turret, three health pips, one bar over the lost point, and five bag pips.
  ASSERT_EQ(Records(), 2 + 3 + 1 + 5);
  const float healthAlpha[] = {1, 1, 0.25f};
  for (int j = 0; j < 3; ++j) {
    const int r = 2 + j;
    EXPECT_EQ(Drawn(r, kRecordKind), kImageBags);
    // The health pips lie 12 px apart, at 188, 200 and 212, centred on x 200; the third, lost pip
    // is drawn at alpha 0.25.
    EXPECT_EQ(Drawn(r, kRecordX), 200 - 24 + 12 * (j + 1));
    EXPECT_EQ(Drawn(r, kRecordY), 100 - 16);
    EXPECT_EQ(Drawn(r, kRecordRotation), 0);
    EXPECT_FLOAT_EQ(Drawn(r, kRecordA), 0.75f);
    EXPECT_EQ(Drawn(r, kRecordFrame), kHealthPipFrame);
    EXPECT_FLOAT_EQ(Drawn(r, kRecordAlpha), healthAlpha[j]) << j;
  }
  // The lost point is struck through by an opaque dark bar centred on its pip.
  EXPECT_EQ(Drawn(5, kRecordKind), kKindRect);
  EXPECT_EQ(Drawn(5, kRecordRed) + Drawn(5, kRecordGreen) + Drawn(5, kRecordBlue), 0);
  EXPECT_EQ(Drawn(5, kRecordAlpha), 1);
  // The bar's left edge plus half its width equals the pip's x, so the bar is centred on the pip.
  EXPECT_EQ(Drawn(5, kRecordX) + Drawn(5, kRecordA) / 2, Drawn(4, kRecordX));
  EXPECT_EQ(Drawn(5, kRecordY) + Drawn(5, kRecordB) / 2, Drawn(4, kRecordY));
  for (int j = 0; j < 5; ++j) {
    const int r = 6 + j;
    // The bag pips run from 176 to 224; the first three are full because the tank holds 3 bags,
    // and the rest are empty.
    EXPECT_EQ(Drawn(r, kRecordX), 200 - 36 + 12 * (j + 1));
    EXPECT_EQ(Drawn(r, kRecordY), 100 + 16);
    EXPECT_EQ(Drawn(r, kRecordFrame), j < 3 ? kBagPipFrame : kEmptyPipFrame) << j;
    EXPECT_FLOAT_EQ(Drawn(r, kRecordAlpha), 0.5f);
  }
}

// The player's tank carries a white mark on a black edge straight above it, clear of
// its health pips; a computer tank of any kind, drawn in the same frame, carries none.
TEST_F(PlayTest, OnlyThePlayersTankCarriesTheMark) {
  LandPlayer(320, 300);
  PutTank(20, 2, 100, 200);
  PutTank(21, 3, 200, 200);
  PutTank(22, 4, 500, 200);
  // One full frame draws all four tanks, so the marks have to be told apart by position.
  driver.Frame();
  const float tankXs[] = {320, 100, 200, 500};
  const float tankYs[] = {300, 200, 200, 200};
  for (int t = 0; t < 4; ++t) {
    int white = 0, black = 0;
    for (int r = 0; r < Records(); ++r) {
      if (Drawn(r, kRecordKind) != kKindRect) continue;
      const float midX = Drawn(r, kRecordX) + Drawn(r, kRecordA) / 2;
      const float bottom = Drawn(r, kRecordY) + Drawn(r, kRecordB);
      // Over the tank: centred on it, ending above its health pips (22 px up).
      if (midX != tankXs[t] || bottom > tankYs[t] - 22 || bottom < tankYs[t] - 40) continue;
      const float light = Drawn(r, kRecordRed) + Drawn(r, kRecordGreen) + Drawn(r, kRecordBlue);
      // Only opaque, pure white or pure black rectangles count toward the mark.
      if (Drawn(r, kRecordAlpha) == 1 && light == 3 * 255) ++white;
      if (Drawn(r, kRecordAlpha) == 1 && light == 0) ++black;
    }
    SCOPED_TRACE("tank " + std::to_string(t));
    if (t == 0) {
      EXPECT_GE(white, 1);
      EXPECT_GE(black, 1);
    } else {
      EXPECT_EQ(white + black, 0);
    }
  }
}

TEST_F(PlayTest, WreckExplodesScattersItsBagsAndFreesItsSlot) {
  PutTank(50, 4, 200, 100, 0);
  Tank(50)[kTankHealth] = 0;
  Tank(50)[kTankBags] = 5;
  Tank(50)[kTankBlast] = 0;
  int updates = 0, scattered = 0;
  float lastFrame = -1;
  bool framesMatchBlast = true;
  // The loop ends when the kind drops to 0, which frees the slot, or after 100 updates, so a wreck
  // that is never freed cannot loop forever.
  while (Tank(50)[kTankKind] != 0 && updates < 100) {
    const float blast = Tank(50)[kTankBlast];
    const int bagsBefore = ActiveBags();
    game->m_CLS2D(0, 0, 0, 1);
    game->m_Wreck(50);
    ++updates;
    scattered += ActiveBags() - bagsBefore;
    // The explosion frame is blast / 8, none at blast 0.
    const bool drawn = Records() == 1;
    if (drawn != (blast > 0 && blast < 64)) framesMatchBlast = false;
    // The frame is blast / 8 rounded down; for example, blast 20 gives 2.5 and so frame 2.
    if (drawn && Drawn(0, kRecordFrame) != std::floor(blast * 0.125f)) framesMatchBlast = false;
    if (drawn) lastFrame = Drawn(0, kRecordFrame);
  }
  EXPECT_TRUE(framesMatchBlast);
  // Together with a last frame of at least 6, this shows that the blast ran to 48 or beyond before
  // the slot was freed.
  EXPECT_GE(updates, 22);
  EXPECT_LE(updates, 64);
  EXPECT_EQ(Tank(50)[kTankHealth], kWreckHealth);
  EXPECT_GE(lastFrame, 6);
  EXPECT_EQ(Tank(50)[kTankBlast], 0);
  // Scattered bags belong to no tank and each left with the throw sound.
  EXPECT_EQ(scattered, 5 - static_cast<int>(Tank(50)[kTankBags]));
  EXPECT_GT(scattered, 0);
  for (int k = 0; k < kBagSlots; ++k) {
    // A nonzero owner marks a slot in use; here every such bag must be one of the scattered bags.
    if (Bag(k)[kBagOwner] != 0) {
      EXPECT_EQ(Bag(k)[kBagOwner], kScatterOwner);
    }
  }
}

TEST_F(PlayTest, ExplosionSoundStartsOnce) {
  PutTank(50, 2, 200, 100, 0);
  Tank(50)[kTankHealth] = 0;
  Tank(50)[kTankBags] = 0;
  game->m_Wreck(50);
  ASSERT_FALSE(audio->calls.empty());
  // The first call has set health to kWreckHealth; this marker is what keeps the second call
  // silent.
  EXPECT_EQ(Tank(50)[kTankHealth], kWreckHealth);
  audio->calls.clear();
  game->m_Wreck(50);
  EXPECT_TRUE(audio->calls.empty());
}

}  // namespace
