// The rules' numbers of a running game, beside the record layouts and slots of
// game/constants.h: tank kinds, computer goals, what a new tank starts with, how
// tanks drive and steer, the arrival schedule, scoring, the throw, the sprite frames,
// and the channels effects rotate over. Used by the play files of game/ (play, tanks,
// tank_ai, bags, playfield).
#pragma once
#include "game/constants.h"
#include "runtime/array.h"

namespace play {

// ---- Kinds, goals and markers. ----
constexpr int kKindFree = 0;
constexpr int kKindPlayer = 1;
constexpr int kKindComputerFirst = 2, kKindComputerLast = 4;
constexpr int kGoalNone = 0, kGoalPlayer = 1, kGoalBag = 100;  // kGoalBag + bag slot
constexpr float kNoTarget = -1;     // target x, move target x, aim x: none
constexpr int kScatterOwner = 900;  // a bag flung out of an exploding wreck hits no one
constexpr float kWreckHealth = -10;  // once its explosion has started

// ---- Tanks. ----
constexpr int kStartHealth = 3;
constexpr int kStartBags = 2;
constexpr int kMaxBags = 5;
constexpr int kDropInUpdates = 120;
constexpr int kLandedBelow = 5;    // drawn normally once the countdown is below this
constexpr float kFieldMargin = 8;  // tanks and bags keep this far from the screen edges
constexpr int kPlayerStartHeading = 90;

// ---- Driving and steering, of the player's and the computer's tanks alike. ----
constexpr float kForward = 1, kBackward = -0.5f;  // pixels per update; only the player backs up
constexpr float kTurnStep = 3;                    // degrees per update
constexpr int kSteerLo = 0, kSteerHi = 359;       // g_WhichWayDoIGo over one full turn of degrees
// A drive ends once the tank is this close to its target on both axes.
constexpr float kPlayerArrivedWithin = 12;   // the player's move target (a press on the field)
constexpr float kComputerArrivedWithin = 8;  // a computer tank's target (the player or a bag)

// ---- Arrivals, in updates. ----
constexpr int kFirstArrival = 480;  // the first computer tank comes in the 481st update
constexpr int kArrivalSecondsMin = 12, kArrivalSecondsMax = 20;
constexpr int kUpdatesPerSecond = 60;
constexpr int kArrivalBorder = 64;  // computer tanks land this far inside the screen

// ---- Scoring. ----
constexpr int kScorePlayerHit = 10;
constexpr int kScoreFinishingHit = 15;
constexpr int kShownScoreDigits = 8;  // the running score on the field, padded with "0"

// ---- Bags. ----
constexpr float kThrowSpeed = 42;

// ---- Sprite frames. ----
constexpr int kFramesPerKind = 4;  // tanks: per kind k, 4(k-1)+0..2 body, 4(k-1)+3 turret
constexpr int kTurretFrame = 3;
constexpr int kBagFrame = 0, kBagPipFrame = 13, kEmptyPipFrame = 14, kHealthPipFrame = 15;
constexpr int kPauseButtonFrame = 0;  // of kImageIcons
constexpr int kBackdropFrame = 0;     // of kImageBackdrop

// ---- Sound effects rotate over channels 0..23. ----
constexpr int kEffectChannels = 24;

// The record of a slot: its kSlotFloats fields, indexed by the kTank, kState and kBag
// field numbers.
inline float* Record(Array<float>& table, int slot) { return table.Data() + kSlotFloats * slot; }

}  // namespace play
