// What the running game puts on the field, in the order m_Game reaches it: the faint
// backdrop, the breathing move-target marker, the drop-in beams and the falling tank,
// tanks with turret and pips, and wrecks, whose explosion scatters their bags and
// finally frees the slot. Everything is recorded through the draw-list helpers.
#include <algorithm>
#include <cmath>

#include "framework/random.h"
#include "game/app.h"
#include "game/globals.h"
#include "game/play_numbers.h"
#include "game/player_mark.h"

using namespace play;

namespace {

constexpr float kTankScale = 2;
constexpr float kPipScale = 0.75f;
constexpr float kPipSpacing = 12;
constexpr float kBackdropScale = 4, kBackdropAlpha = 0.2f;
constexpr int kMarkerCycle = 64;
constexpr float kMarkerRadius = 20;
constexpr float kMarkerAlpha = 0.2f;
// The marker's circles grow by one pixel per so many updates, up to kMarkerGrowth - 1;
// the black one runs kMarkerLag updates ahead of the white.
constexpr int kMarkerGrowth = 8, kWhitePace = 4, kBlackPace = 8, kMarkerLag = 16;
constexpr float kPipOffsetY = 16;  // health pips above the tank's centre, bag pips below
constexpr float kLostPipAlpha = 0.25f, kBagPipAlpha = 0.5f;
// A lost health point is also struck through by a dark bar, so damage shows by shape
// and not only by a fainter pip.
constexpr float kStrikeHalfWidth = 5, kStrikeHeight = 2;
constexpr float kWreckLeastSize = 1.5f;  // plus up to 1 at random, across and along
constexpr float kWreckLeastTurn = 2, kWreckTurnSpread = 3;  // degrees per update
constexpr float kBlastCountsPerFrame = 8;
constexpr float kBlastLeastStep = 1, kBlastStepSpread = 2;  // explosion counts per update
constexpr int kFullCircle = 360;
constexpr float kFallStep = 8;  // pixels per update the beams and the tank move
constexpr int kBlastEnd = 63;   // the explosion counter runs 1..63
constexpr int kScatterOdds = 20, kScatterBelow = 3;
// With fewer flashes the explosion keeps one size and fades in and out over this many
// counts (2 to 8 updates at 1 to 3 counts each), so it brightens and darkens once
// instead of flickering every update.
constexpr float kCalmWreckSize = kWreckLeastSize + 0.5f;
constexpr float kCalmFadeCounts = 24;
constexpr float kCalmBlastAlpha = 0.8f;

// One drop-in beam. Its lower end comes down 8 pixels per update until the countdown
// reaches `start`, rests on the tank until it reaches start + fold, then withdraws.
struct Beam {
  int start;
  int fold;  // negative
  float halfWidth;
  float below;  // the beam ends this far below the tank's centre
  ZapColour colour;
  float alpha;
};
constexpr Beam kBeams[] = {
    {90, -60, 24, 0, kBeamOuter, 0.4f},
    {80, -45, 20, 8, kBeamMiddle, 0.5f},
    {70, -30, 16, 16, kBeamInner, 0.65f},
};
constexpr int kLandAt = 50;  // the falling tank reaches its place at this countdown

// The explosion's alpha with fewer flashes: rising from its start, falling to its end.
float CalmBlastAlpha(float blast) {
  const float edge = std::min(blast, static_cast<float>(kBlastEnd + 1) - blast) / kCalmFadeCounts;
  return kCalmBlastAlpha * std::clamp(edge, 0.0f, 1.0f);
}

// Track frame 0..2 from the tread count: 2 for one step in 12, 1 for four, 0 for seven.
int TrackFrame(float tread) { return static_cast<int>(2 - std::fmod(tread * 0.25f, 3.0f)); }

}  // namespace

void rt_ZAP_MyApp::m_DrawBackdrop() {
  m_CLS2D(kGrass, 1.0f);
  m_ResetDraw();
  m_SetSize(kBackdropScale);
  m_Alpha(kBackdropAlpha);
  m_DrawImg(kImageBackdrop, rt_ZAP_jscrw * 0.5f, rt_ZAP_jscrh * 0.5f, kBackdropFrame);
  m_ResetDraw();
}

// Two translucent circles, white and black, breathing at different rates.
void rt_ZAP_MyApp::m_DrawMoveMarker() {
  if (f_moveTargetX > kNoTarget) {
    f_markerPulse = (f_markerPulse + 1) % kMarkerCycle;
    m_SetCol(kWhite, kMarkerAlpha);
    const float s1 = kMarkerRadius + static_cast<float>((f_markerPulse / kWhitePace) % kMarkerGrowth);
    m_Oval(f_moveTargetX, f_moveTargetY, s1, s1);
    m_SetCol(kBlack, kMarkerAlpha);
    const float s2 = kMarkerRadius + static_cast<float>(((f_markerPulse + kMarkerLag) / kBlackPace) % kMarkerGrowth);
    m_Oval(f_moveTargetX, f_moveTargetY, s2, s2);
  }
  m_ResetDraw();
}

void rt_ZAP_MyApp::m_DropIn(int slot) {
  float* tank = Record(f_tanks, slot);
  float& countdown = Record(f_tankState, slot)[kStateDropIn];
  countdown -= 1;
  const float k = countdown;
  const float x = tank[kTankX], y = tank[kTankY];

  // The three beams hang from the top edge, one after another.
  for (const Beam& beam : kBeams) {
    int v = static_cast<int>(k - static_cast<float>(beam.start));
    if (v < beam.fold) {
      v = beam.fold - v;
    } else if (v < 0) {
      v = 0;
    }
    m_SetCol(beam.colour, beam.alpha);
    m_Rect(x - beam.halfWidth, 0, 2 * beam.halfWidth, static_cast<float>(static_cast<int>(y - kFallStep * static_cast<float>(v) + beam.below)));
  }

  // The tank falls from above its place and lands at kLandAt.
  int v = static_cast<int>(k - kLandAt);
  if (v < 0) v = 0;
  const float yy = static_cast<float>(static_cast<int>(y - kFallStep * static_cast<float>(v)));
  const int row = kFramesPerKind * (static_cast<int>(tank[kTankKind]) - 1);
  m_ResetDraw();
  m_SetSize(kTankScale);
  m_SetRot(tank[kTankHeading]);
  m_DrawImg(kImageTanks, x, yy, static_cast<float>(row + TrackFrame(tank[kTankTread])));
  m_SetRot(tank[kTankTurret]);
  m_DrawImg(kImageTanks, x, yy, static_cast<float>(row + kTurretFrame));
}

void rt_ZAP_MyApp::m_DrawTank(int slot) {
  const float* tank = Record(f_tanks, slot);
  const float x = tank[kTankX], y = tank[kTankY];
  const int row = kFramesPerKind * (static_cast<int>(tank[kTankKind]) - 1);
  m_ResetDraw();
  m_SetSize(kTankScale);
  m_SetRot(tank[kTankHeading]);
  m_DrawImg(kImageTanks, x, y, static_cast<float>(row + TrackFrame(tank[kTankTread])));
  m_SetRot(tank[kTankTurret]);
  m_DrawImg(kImageTanks, x, y, static_cast<float>(row + kTurretFrame));
  m_SetRot(0);
  m_SetSize(kPipScale);
  // Health above the tank, lost points faint and struck through; bags below it, all
  // half transparent.
  for (int j = 1; j <= kStartHealth; ++j) {
    const bool lost = static_cast<float>(j) > tank[kTankHealth];
    const float pipX = x - 2 * kPipSpacing + kPipSpacing * static_cast<float>(j);
    m_Alpha(lost ? kLostPipAlpha : 1.0f);
    m_DrawImg(kImageBags, pipX, y - kPipOffsetY, kHealthPipFrame);
    if (lost) {
      m_SetCol(kBlack, 1);
      m_Rect(pipX - kStrikeHalfWidth, y - kPipOffsetY - kStrikeHeight / 2, 2 * kStrikeHalfWidth, kStrikeHeight);
      m_SetCol(kWhite, 1);
    }
  }
  m_Alpha(kBagPipAlpha);
  for (int j = 1; j <= kMaxBags; ++j) {
    const int frame = static_cast<float>(j) <= tank[kTankBags] ? kBagPipFrame : kEmptyPipFrame;
    m_DrawImg(kImageBags, x - 3 * kPipSpacing + kPipSpacing * static_cast<float>(j), y + kPipOffsetY,
              static_cast<float>(frame));
  }
  if (tank[kTankKind] == kKindPlayer) ZapDrawPlayerMark(this, x, y);
}

void rt_ZAP_MyApp::m_Wreck(int slot) {
  float* tank = Record(f_tanks, slot);
  const float x = tank[kTankX], y = tank[kTankY];

  // 1. The explosion starts, once.
  if (tank[kTankHealth] > kWreckHealth) {
    m_PlaySFX(kSoundExplosion, 1.0f, 1.0f, 0);
    tank[kTankHealth] = kWreckHealth;
  }
  // 2. It jitters in size and turns 2 to 5 degrees per update. With fewer flashes it
  // keeps one size and fades; the same numbers are drawn, so the game goes the same way.
  m_ResetDraw();
  const float sizeY = kWreckLeastSize + rt_random_Rnd();
  const float sizeX = kWreckLeastSize + rt_random_Rnd();
  const bool calm = f_playerSettings.reduceFlashing;
  if (calm) {
    m_SetSize(kCalmWreckSize, kCalmWreckSize);
    m_Alpha(CalmBlastAlpha(tank[kTankBlast]));
  } else {
    m_SetSize(sizeX, sizeY);
  }
  m_SetRot(tank[kTankHeading]);
  tank[kTankHeading] += kWreckLeastTurn + kWreckTurnSpread * rt_random_Rnd();
  // 3. The explosion frame, one per 8 counts; none at 0.
  float& blast = tank[kTankBlast];
  if (blast > 0 && blast < kBlastEnd + 1) m_DrawImg(kImageExplosion, x, y, std::floor(blast / kBlastCountsPerFrame));
  // 4. Carried bags fly out now and then; those left when the slot is freed are lost.
  if (tank[kTankBags] > 0 && m_Rand(0, kScatterOdds) <= kScatterBelow) {
    const int heading = m_Rand(0, kFullCircle);
    m_Shoot(kScatterOwner, x, y, static_cast<float>(heading));
    tank[kTankBags] -= 1;
  }
  // 5. Burn on; at the end the slot is free.
  blast += kBlastLeastStep + kBlastStepSpread * rt_random_Rnd();
  if (blast > kBlastEnd) {
    blast = 0;
    tank[kTankKind] = kKindFree;
  }
}
