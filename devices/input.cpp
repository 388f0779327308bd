// gxtkInput: key table, character queue, mouse and joystick 0 polling.
// Relies on platform/window.h for the mouse and joystick; holds no platform state itself.
#include "devices/input.h"

#include "platform/window.h"

namespace {

constexpr int kDown = 256;
constexpr int kCountMask = 255;

bool IsDown(const int* states, int key) { return (states[key] & kDown) != 0; }
bool InTable(int key) { return key >= 0 && key < kKeyCodeCount; }

// Codes outside 1..511 read as never touched; touch 0 is the left mouse button.
int StateOf(const int* states, int key) {
  if (key == kKeyCodeTouch0) key = kKeyCodeMouseLeft;
  if (key < 1 || key >= kKeyCodeCount) return 0;
  return states[key];
}

}  // namespace

int gxtkInput::SetKeyboardEnabled(int) { return 0; }

int gxtkInput::KeyDown(int key) { return StateOf(state_.keyStates, key) >> 8; }

int gxtkInput::KeyHit(int key) { return StateOf(state_.keyStates, key) & kCountMask; }

int gxtkInput::GetChar() {
  if (state_.charGet < state_.charPut) return state_.charQueue[state_.charGet++];
  return 0;
}

float gxtkInput::MouseX() { return state_.mouseX; }
float gxtkInput::MouseY() { return state_.mouseY; }

// The second stick is joy(3)/joy(4); its y axis points the other way.
float gxtkInput::JoyX(int index) {
  if (index == 0) return state_.joyPos[0];
  if (index == 1) return state_.joyPos[3];
  return 0;
}

float gxtkInput::JoyY(int index) {
  if (index == 0) return state_.joyPos[1];
  if (index == 1) return -state_.joyPos[4];
  return 0;
}

float gxtkInput::JoyZ(int index) {
  if (index == 0) return state_.joyPos[2];
  if (index == 1) return state_.joyPos[5];
  return 0;
}

float gxtkInput::TouchX(int) { return state_.mouseX; }
float gxtkInput::TouchY(int) { return state_.mouseY; }
float gxtkInput::AccelX() { return 0; }
float gxtkInput::AccelY() { return 0; }
float gxtkInput::AccelZ() { return 0; }

void gxtkInput::OnKeyDown(int key) {
  if (!InTable(key) || IsDown(state_.keyStates, key)) return;  // a held key's repeats are not presses
  int count = state_.keyStates[key] & kCountMask;
  // The count saturates so a flood of presses can never spill into the down flag.
  state_.keyStates[key] = kDown | (count < kCountMask ? count + 1 : count);
  if (key == kKeyLeftShift || key == kKeyRightShift) {
    OnKeyDown(kKeyShift);
  } else if (key == kKeyLeftControl || key == kKeyRightControl) {
    OnKeyDown(kKeyControl);
  }
}

void gxtkInput::OnKeyUp(int key) {
  if (!InTable(key) || !IsDown(state_.keyStates, key)) return;
  state_.keyStates[key] &= kCountMask;
  if (key == kKeyLeftShift || key == kKeyRightShift) {
    if (!IsDown(state_.keyStates, kKeyLeftShift) && !IsDown(state_.keyStates, kKeyRightShift)) OnKeyUp(kKeyShift);
  } else if (key == kKeyLeftControl || key == kKeyRightControl) {
    if (!IsDown(state_.keyStates, kKeyLeftControl) && !IsDown(state_.keyStates, kKeyRightControl)) OnKeyUp(kKeyControl);
  }
}

void gxtkInput::PutChar(int character) {
  if (state_.charPut < gxtkInputState::kCharQueue) state_.charQueue[state_.charPut++] = character;
}

void gxtkInput::BeginUpdate() {
  float axes[6] = {};
  unsigned char buttons[kJoyButtons] = {};
  int axisCount = 0, buttonCount = 0;
  if (Window* window = wnd_current()) {
    int x = 0, y = 0;
    window->GetMousePos(&x, &y);
    state_.mouseX = static_cast<float>(x);
    state_.mouseY = static_cast<float>(y);
    axisCount = window->JoystickAxes(axes, 6);
    buttonCount = window->JoystickButtons(buttons, kJoyButtons);
  }
  for (int i = 0; i < 6; ++i) state_.joyPos[i] = axes[i];
  state_.joyPresent = axisCount > 0 || buttonCount > 0 ? 1 : 0;

  // Put the second stick into slots 3 and 4 whatever the joystick's axis layout.
  if (axisCount == 4) {
    state_.joyPos[4] = state_.joyPos[2];
    state_.joyPos[2] = 0;
  } else if (axisCount == 5) {
    float t = state_.joyPos[3];
    state_.joyPos[3] = state_.joyPos[4];
    state_.joyPos[4] = t;
  }

  // Buttons the joystick did not report (all of them once it is unplugged) read as
  // released, so a button held while the joystick goes away does not stay down.
  for (int n = 0; n < kJoyButtons; ++n) {
    if (n < buttonCount && buttons[n]) {
      OnKeyDown(kKeyCodeJoy0 + n);
    } else {
      OnKeyUp(kKeyCodeJoy0 + n);
    }
  }
}

void gxtkInput::EndUpdate() {
  for (int& state : state_.keyStates) state &= kDown;
  state_.charPut = state_.charGet = 0;
}
