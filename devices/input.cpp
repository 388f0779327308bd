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

int gxtkInput::KeyDown(int key) { return StateOf(keyStates, key) >> 8; }

int gxtkInput::KeyHit(int key) { return StateOf(keyStates, key) & kCountMask; }

int gxtkInput::GetChar() {
  if (charGet < charPut) return charQueue[charGet++];
  return 0;
}

float gxtkInput::MouseX() { return mouseX; }
float gxtkInput::MouseY() { return mouseY; }

// The second stick is joy(3)/joy(4); its y axis points the other way.
float gxtkInput::JoyX(int index) {
  if (index == 0) return joyPos[0];
  if (index == 1) return joyPos[3];
  return 0;
}

float gxtkInput::JoyY(int index) {
  if (index == 0) return joyPos[1];
  if (index == 1) return -joyPos[4];
  return 0;
}

float gxtkInput::JoyZ(int index) {
  if (index == 0) return joyPos[2];
  if (index == 1) return joyPos[5];
  return 0;
}

float gxtkInput::TouchX(int) { return mouseX; }
float gxtkInput::TouchY(int) { return mouseY; }
float gxtkInput::AccelX() { return 0; }
float gxtkInput::AccelY() { return 0; }
float gxtkInput::AccelZ() { return 0; }

void gxtkInput::OnKeyDown(int key) {
  if (!InTable(key) || IsDown(keyStates, key)) return;  // a held key's repeats are not presses
  int count = keyStates[key] & kCountMask;
  // The count saturates so a flood of presses can never spill into the down flag.
  keyStates[key] = kDown | (count < kCountMask ? count + 1 : count);
  if (key == kKeyLeftShift || key == kKeyRightShift) {
    OnKeyDown(kKeyShift);
  } else if (key == kKeyLeftControl || key == kKeyRightControl) {
    OnKeyDown(kKeyControl);
  }
}

void gxtkInput::OnKeyUp(int key) {
  if (!InTable(key) || !IsDown(keyStates, key)) return;
  keyStates[key] &= kCountMask;
  if (key == kKeyLeftShift || key == kKeyRightShift) {
    if (!IsDown(keyStates, kKeyLeftShift) && !IsDown(keyStates, kKeyRightShift)) OnKeyUp(kKeyShift);
  } else if (key == kKeyLeftControl || key == kKeyRightControl) {
    if (!IsDown(keyStates, kKeyLeftControl) && !IsDown(keyStates, kKeyRightControl)) OnKeyUp(kKeyControl);
  }
}

void gxtkInput::PutChar(int character) {
  if (charPut < 32) charQueue[charPut++] = character;
}

void gxtkInput::BeginUpdate() {
  float axes[6] = {};
  unsigned char buttons[kJoyButtons] = {};
  int axisCount = 0, buttonCount = 0;
  if (Window* window = wnd_current()) {
    int x = 0, y = 0;
    window->GetMousePos(&x, &y);
    mouseX = static_cast<float>(x);
    mouseY = static_cast<float>(y);
    axisCount = window->JoystickAxes(axes, 6);
    buttonCount = window->JoystickButtons(buttons, kJoyButtons);
  }
  for (int i = 0; i < 6; ++i) joyPos[i] = axes[i];
  joyPresent = axisCount > 0 || buttonCount > 0 ? 1 : 0;

  // Put the second stick into slots 3 and 4 whatever the joystick's axis layout.
  if (axisCount == 4) {
    joyPos[4] = joyPos[2];
    joyPos[2] = 0;
  } else if (axisCount == 5) {
    float t = joyPos[3];
    joyPos[3] = joyPos[4];
    joyPos[4] = t;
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
  for (int& state : keyStates) state &= kDown;
  charPut = charGet = 0;
}
