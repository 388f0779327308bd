// Taking an update's input from the device and giving it back.
#include "host/replay_input.h"

#include <algorithm>
#include <cstring>

namespace {

// Bitwise, so a -0 or a NaN from a joystick driver is recorded as it came.
bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// Key changes go into the delta as (code, state) pairs and only for codes that differ from the
// kept state. Mouse and joystick values are always copied whole, with a flag that says whether any
// part changed. The kept state is brought up to date as it goes, so the next call compares against
// this update.
void ReplayInputState::Take(const gxtkInput& input, ReplayInputDelta* delta) {
  const gxtkInputState& device = input.State();
  delta->keys.clear();
  for (int code = 0; code < kKeyCodeCount; ++code) {
    if (device.keyStates[code] != keys[code]) {
      delta->keys.emplace_back(code, device.keyStates[code]);
      keys[code] = device.keyStates[code];
    }
  }
  // The characters queued from charGet up to charPut are copied. The device's indices are left as
  // they were.
  delta->chars.assign(device.charQueue + device.charGet, device.charQueue + device.charPut);
  delta->mouseMoved = !Same(device.mouseX, mouseX) || !Same(device.mouseY, mouseY);
  mouseX = delta->mouseX = device.mouseX;
  mouseY = delta->mouseY = device.mouseY;
  delta->joystickChanged = device.joyPresent != joyPresent;
  for (int i = 0; i < 6; ++i) delta->joystickChanged |= !Same(device.joyPos[i], joy[i]);
  joyPresent = delta->joyPresent = device.joyPresent;
  std::copy(device.joyPos, device.joyPos + 6, joy);
  std::copy(joy, joy + 6, delta->joy);
}

// Key changes are applied code by code. Mouse and joystick values are taken only when their flag
// is set, so an unflagged delta keeps the last recorded ones. The device then receives a whole
// state built from what is kept here.
void ReplayInputState::Give(const ReplayInputDelta& delta, gxtkInput* input) {
  for (const auto& [code, state] : delta.keys) keys[code] = state;
  if (delta.mouseMoved) {
    mouseX = delta.mouseX;
    mouseY = delta.mouseY;
  }
  if (delta.joystickChanged) {
    joyPresent = delta.joyPresent;
    std::copy(delta.joy, delta.joy + 6, joy);
  }
  gxtkInputState device;
  std::copy(keys, keys + kKeyCodeCount, device.keyStates);
  // A delta holding more characters than the device queue can take keeps only the first kCharQueue
  // of them.
  const int count = std::min<int>(static_cast<int>(delta.chars.size()), gxtkInputState::kCharQueue);
  std::copy(delta.chars.begin(), delta.chars.begin() + count, device.charQueue);
  // The characters are laid out from index 0, so get at 0 and put at count make exactly those
  // characters readable.
  device.charPut = count;
  device.charGet = 0;
  device.mouseX = mouseX;
  device.mouseY = mouseY;
  device.joyPresent = joyPresent;
  std::copy(joy, joy + 6, device.joyPos);
  input->Restore(device);
}
