// The numbers of a running game: the layout of the tank, tank-state and bag records
// (fixed tables of floats inside rt_ZAP_MyApp), their slot counts, and the image slots,
// sound numbers, modes and logical keys the play code uses. Owned by the play files of
// game/ (play, tanks, tank_ai, bags, playfield).
#pragma once
#include "runtime/array.h"

namespace play {

// ---- Records: 10 floats per slot; slot i starts at index kRecordFloats * i. ----
constexpr int kRecordFloats = 10;
constexpr int kTankSlots = 101;  // 0..100; new tanks take the highest free slot
constexpr int kBagSlots = 401;   // 0..400; new bags take the highest free slot

// Tank record (f_tanks).
enum TankField : int {
  kTankKind = 0,     // 0 free, 1 the player's tank, 2..4 computer tanks
  kTankX = 1,
  kTankY = 2,
  kTankHeading = 3,  // degrees, 0 up, clockwise; never wrapped
  kTankTurret = 4,   // degrees; never wrapped
  kTankBags = 5,     // bags carried, 0..kMaxBags
  kTankTread = 6,    // movement steps taken; drives the track animation
  kTankHealth = 7,   // below 1 a wreck; kWreckHealth once its explosion started
  kTankTargetX = 8,  // computer tank's travel target, kNoTarget = none
  kTankTargetY = 9,  // computer tank's travel target; a wreck's explosion counter
  kTankBlast = 9,
};

// Tank state record (f_tankState).
enum TankStateField : int {
  kStateGoal = 0,    // kGoalNone, kGoalPlayer or kGoalBag + bag slot
  kStateDropIn = 9,  // drop-in countdown; the tank falls while it is above 0
};

// Bag record (f_bags).
enum BagField : int {
  kBagOwner = 0,  // 0 free; thrower's tank slot, or kScatterOwner
  kBagX = 1,
  kBagY = 2,
  kBagHeading = 3,
  kBagSpeed = 4,     // moves speed / 3 pixels per update; at rest below 1
  kBagSpin = 5,      // drawing rotation, degrees
  kBagSpinRate = 6,  // -4..4
};

// ---- Kinds, goals and markers. ----
constexpr int kKindFree = 0;
constexpr int kKindPlayer = 1;
constexpr int kKindComputerFirst = 2, kKindComputerLast = 4;
constexpr int kGoalNone = 0, kGoalPlayer = 1, kGoalBag = 100;
constexpr float kNoTarget = -1;   // target x / move target / aim point: none
constexpr int kScatterOwner = 900;  // a bag flung out of an exploding wreck hits no one
constexpr float kWreckHealth = -10;

// ---- Tanks. ----
constexpr int kStartHealth = 3;
constexpr int kStartBags = 2;
constexpr int kMaxBags = 5;
constexpr int kDropInUpdates = 120;
constexpr int kLandedBelow = 5;    // drawn normally once the countdown is below this
constexpr float kFieldMargin = 8;  // tanks and bags keep this far from the screen edges

// ---- Arrivals: updates of the schedule. ----
constexpr int kFirstArrival = 480;  // the first computer tank comes in the 481st update
constexpr int kArrivalSecondsMin = 12, kArrivalSecondsMax = 20;
constexpr int kUpdatesPerSecond = 60;
constexpr int kArrivalBorder = 64;  // computer tanks land this far inside the screen
constexpr int kPlayerStartHeading = 90;

// ---- Scoring. ----
constexpr int kScorePlayerHit = 10;
constexpr int kScoreFinishingHit = 15;

// ---- Bags. ----
constexpr float kThrowSpeed = 42;

// ---- Modes of the game object. ----
constexpr int kModeMenu = 1, kModeBackToMenu = 2, kModePlaying = 10, kModeNewGame = 11;

// ---- Logical keys. ----
constexpr int kKeyUp = 0, kKeyLeft = 3, kKeyRight = 5, kKeyDown = 8, kKeyFire = 10, kKeyBack = 99;

// ---- Image slots and frames. ----
constexpr int kImageTanks = 1;  // per kind k: frames 4(k-1)+0..2 body, 4(k-1)+3 turret
constexpr int kImageBags = 2;   // frame 0 bag, 13 carried pip, 14 empty pip, 15 health pip
constexpr int kImageExplosion = 3;
constexpr int kImageIcons = 97;  // frame 0 the pause button
constexpr int kImageMenu = 99;   // frame 0 the backdrop
constexpr int kFramesPerKind = 4;
constexpr int kTurretFrame = 3;
constexpr int kBagFrame = 0, kBagPipFrame = 13, kEmptyPipFrame = 14, kHealthPipFrame = 15;

// ---- Sound numbers. ----
constexpr int kSoundArrival = 2, kSoundThrow = 3, kSoundPickup = 4, kSoundBump = 5, kSoundExplosion = 6;
constexpr int kSoundBlip = 98;

// ---- Sound settings and channels. ----
constexpr int kSoundSetting = 5;  // element of f_settings: 1 or 2 plays effects
constexpr int kEffectChannels = 24;  // effects rotate over channels 0..23

// The record of a slot: its kRecordFloats fields, indexed by the enums above.
inline float* Record(Array<float>& table, int slot) { return table.Data() + kRecordFloats * slot; }

}  // namespace play
