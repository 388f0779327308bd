// Gamepads through GLFW's standard layout: recorded pad states must come out in
// the raw joystick layout the input device reads (stick on axes 0 and 1, A on
// button 0, Start on 7, the d-pad on 8 to 11).
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/gamepad_layout.h"

namespace {

// Zero-initialising leaves both sticks centred and every button released; only the triggers need
// setting, because GLFW reports a released trigger as -1 rather than 0.
GLFWgamepadstate Idle() {
  GLFWgamepadstate state = {};
  // A resting pad: sticks centred, triggers fully out.
  state.axes[GLFW_GAMEPAD_AXIS_LEFT_TRIGGER] = -1.0f;
  state.axes[GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER] = -1.0f;
  return state;
}

// Collects the slot indices set among the first `count` entries GamepadButtons reports writing, so
// a state with one pressed button gives a one-element vector.
std::vector<int> Pressed(const GLFWgamepadstate& state) {
  unsigned char buttons[32] = {};
  int count = GamepadButtons(state, buttons, 32);
  std::vector<int> pressed;
  for (int i = 0; i < count; ++i) {
    if (buttons[i]) pressed.push_back(i);
  }
  return pressed;
}

TEST(GamepadLayout, ButtonsLandInTheSlotsTheGameReads) {
  struct Case {
    int gamepadButton;
    int slot;
  };
  const Case cases[] = {
      {GLFW_GAMEPAD_BUTTON_A, kPadButtonA},
      {GLFW_GAMEPAD_BUTTON_START, kPadButtonStart},
      {GLFW_GAMEPAD_BUTTON_DPAD_LEFT, kPadButtonDpadLeft},
      {GLFW_GAMEPAD_BUTTON_DPAD_UP, kPadButtonDpadUp},
      {GLFW_GAMEPAD_BUTTON_DPAD_RIGHT, kPadButtonDpadRight},
      {GLFW_GAMEPAD_BUTTON_DPAD_DOWN, kPadButtonDpadDown},
      {GLFW_GAMEPAD_BUTTON_B, kPadButtonB},
      {GLFW_GAMEPAD_BUTTON_GUIDE, kPadButtonGuide},
  };
  // Each case presses one button on an otherwise idle pad and expects exactly one slot, so a
  // button mapped to two slots, or to none, fails here.
  for (const Case& c : cases) {
    GLFWgamepadstate state = Idle();
    state.buttons[c.gamepadButton] = GLFW_PRESS;
    EXPECT_EQ(Pressed(state), std::vector<int>{c.slot}) << "gamepad button " << c.gamepadButton;
  }
  EXPECT_TRUE(Pressed(Idle()).empty());
}

TEST(GamepadLayout, AxesKeepStickSignsAndRestTriggersAtZero) {
  GLFWgamepadstate state = Idle();
  state.axes[GLFW_GAMEPAD_AXIS_LEFT_X] = -0.75f;  // pushed left
  state.axes[GLFW_GAMEPAD_AXIS_LEFT_Y] = -1.0f;   // pushed up
  state.axes[GLFW_GAMEPAD_AXIS_RIGHT_X] = 0.5f;
  state.axes[GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER] = 1.0f;
  // Filled with 9 so that any slot the layout leaves unwritten still shows as 9.
  float axes[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  // With room for 8 the call still writes only kPadAxisCount values.
  ASSERT_EQ(GamepadAxes(state, axes, 8), kPadAxisCount);
  // Left stick keeps its signs, right X lands at index 3, and a trigger at rest (-1) comes out 0
  // while a fully pulled one stays 1.
  const float expected[kPadAxisCount] = {-0.75f, -1.0f, 0.0f, 0.5f, 0.0f, 1.0f};
  for (int i = 0; i < kPadAxisCount; ++i) EXPECT_FLOAT_EQ(axes[i], expected[i]) << "axis " << i;
  EXPECT_EQ(axes[6], 9) << "nothing written past the layout";
}

TEST(GamepadLayout, ShortBuffersAreNeverOverrun) {
  GLFWgamepadstate state = Idle();
  // Every gamepad button pressed, so each slot written within the limit reads 1.
  for (unsigned char& b : state.buttons) b = GLFW_PRESS;
  unsigned char buttons[4] = {0, 0, 0, 0};
  // With a limit of 3 the return is 3 even though more buttons are down, and slot 3 keeps its 0.
  EXPECT_EQ(GamepadButtons(state, buttons, 3), 3);
  EXPECT_EQ(buttons[2], 1);
  EXPECT_EQ(buttons[3], 0) << "slot past max written";
  float axes[3] = {7, 7, 7};
  EXPECT_EQ(GamepadAxes(state, axes, 2), 2);
  EXPECT_EQ(axes[2], 7) << "axis past max written";
}

}  // namespace
