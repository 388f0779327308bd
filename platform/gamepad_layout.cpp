// Translation from GLFW's standard gamepad layout to the raw joystick layout.
#include "platform/gamepad_layout.h"

#include <GLFW/glfw3.h>

namespace {

// One raw-layout slot and the GLFW standard-layout button that fills it.
struct ButtonSlot {
  int slot;
  int gamepadButton;
};

// Each of the slots 0 to 14 appears once, so a full count writes every button slot. The loop looks
// each entry up by slot, so the order here does not matter.
const ButtonSlot kButtonSlots[] = {
    {kPadButtonA, GLFW_GAMEPAD_BUTTON_A},
    {kPadButtonB, GLFW_GAMEPAD_BUTTON_B},
    {kPadButtonX, GLFW_GAMEPAD_BUTTON_X},
    {kPadButtonY, GLFW_GAMEPAD_BUTTON_Y},
    {kPadButtonLeftBumper, GLFW_GAMEPAD_BUTTON_LEFT_BUMPER},
    {kPadButtonRightBumper, GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER},
    {kPadButtonBack, GLFW_GAMEPAD_BUTTON_BACK},
    {kPadButtonStart, GLFW_GAMEPAD_BUTTON_START},
    {kPadButtonDpadLeft, GLFW_GAMEPAD_BUTTON_DPAD_LEFT},
    {kPadButtonDpadUp, GLFW_GAMEPAD_BUTTON_DPAD_UP},
    {kPadButtonDpadRight, GLFW_GAMEPAD_BUTTON_DPAD_RIGHT},
    {kPadButtonDpadDown, GLFW_GAMEPAD_BUTTON_DPAD_DOWN},
    {kPadButtonGuide, GLFW_GAMEPAD_BUTTON_GUIDE},
    {kPadButtonLeftThumb, GLFW_GAMEPAD_BUTTON_LEFT_THUMB},
    {kPadButtonRightThumb, GLFW_GAMEPAD_BUTTON_RIGHT_THUMB},
};

// GLFW triggers run from -1 at rest to 1 fully pressed; this maps -1 to 0, 0 to 0.5 and 1 to 1.
float TriggerAsAxis(float value) { return (value + 1.0f) * 0.5f; }

}  // namespace

int GamepadAxes(const GLFWgamepadstate& state, float* axes, int max) {
  const float layout[kPadAxisCount] = {
      state.axes[GLFW_GAMEPAD_AXIS_LEFT_X],
      state.axes[GLFW_GAMEPAD_AXIS_LEFT_Y],
      TriggerAsAxis(state.axes[GLFW_GAMEPAD_AXIS_LEFT_TRIGGER]),
      state.axes[GLFW_GAMEPAD_AXIS_RIGHT_X],
      state.axes[GLFW_GAMEPAD_AXIS_RIGHT_Y],
      TriggerAsAxis(state.axes[GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER]),
  };
  // Axes past max are dropped from the end: a max of 4 keeps the left stick, the left trigger and
  // the right x.
  int count = max < kPadAxisCount ? max : kPadAxisCount;
  for (int i = 0; i < count; ++i) axes[i] = layout[i];
  return count;
}

int GamepadButtons(const GLFWgamepadstate& state, unsigned char* buttons, int max) {
  int count = max < kPadButtonCount ? max : kPadButtonCount;
  for (const ButtonSlot& b : kButtonSlots) {
    // Slots at or past count are left as they were. Any state other than GLFW_PRESS reads as 0.
    if (b.slot < count) buttons[b.slot] = state.buttons[b.gamepadButton] == GLFW_PRESS ? 1 : 0;
  }
  return count;
}
