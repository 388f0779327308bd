// The input state an update reads from the input device, kept between updates so a
// recorder can write only what changed and a player can rebuild the whole from those
// changes and hand it to the device.
#pragma once
#include "devices/input.h"
#include "framework/replay_records.h"

struct ReplayInputState {
  int keys[kKeyCodeCount] = {};
  float mouseX = 0, mouseY = 0;
  int joyPresent = 0;
  float joy[6] = {};

  // What the device holds now that differs from this state, into *delta (the queued
  // characters too); then this state becomes the device's.
  void Take(const gxtkInput& device, ReplayInputDelta* delta);
  // Applies a recorded delta to this state and puts the whole into the device, as if
  // it had gathered that input itself.
  void Give(const ReplayInputDelta& delta, gxtkInput* device);
};
