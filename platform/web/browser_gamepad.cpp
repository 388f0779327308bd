// The browser's Gamepad API in the desktop's raw joystick layout (see browser_gamepad.h).
#include "platform/web/browser_gamepad.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>

#include "platform/gamepad_layout.h"

namespace {

// The browser's standard layout: buttons and axes by index.
enum StandardButton {
  // Indices 6 and 7 are the triggers; BrowserGamepadAxes reads them as analogue buttons, and
  // kButtonSlots gives them no button slot, so they reach the game only as axes.
  kStdA = 0, kStdB = 1, kStdX = 2, kStdY = 3, kStdLeftBumper = 4, kStdRightBumper = 5,
  kStdLeftTrigger = 6, kStdRightTrigger = 7, kStdBack = 8, kStdStart = 9,
  kStdLeftThumb = 10, kStdRightThumb = 11, kStdDpadUp = 12, kStdDpadDown = 13,
  kStdDpadLeft = 14, kStdDpadRight = 15, kStdGuide = 16,
};
// Only the two sticks are read from the axis list, left then right.
enum StandardAxis { kStdLeftX = 0, kStdLeftY = 1, kStdRightX = 2, kStdRightY = 3 };

// One desktop raw-joystick button slot (kPadButton*) and the standard-layout index it is read
// from.
struct ButtonSlot {
  int slot;
  int standardButton;
};

// Order is free: each entry sets its own slot independently of the others.
const ButtonSlot kButtonSlots[] = {
    {kPadButtonA, kStdA},
    {kPadButtonB, kStdB},
    {kPadButtonX, kStdX},
    {kPadButtonY, kStdY},
    {kPadButtonLeftBumper, kStdLeftBumper},
    {kPadButtonRightBumper, kStdRightBumper},
    {kPadButtonBack, kStdBack},
    {kPadButtonStart, kStdStart},
    {kPadButtonDpadLeft, kStdDpadLeft},
    {kPadButtonDpadUp, kStdDpadUp},
    {kPadButtonDpadRight, kStdDpadRight},
    {kPadButtonDpadDown, kStdDpadDown},
    {kPadButtonGuide, kStdGuide},
    {kPadButtonLeftThumb, kStdLeftThumb},
    {kPadButtonRightThumb, kStdRightThumb},
};

// The first connected pad, freshly sampled; false when there is none.
bool FirstPad(EmscriptenGamepadEvent* pad) {
  // Sampling first makes the status calls below report this frame's state; a failure here, such as
  // no Gamepad API, counts as no pad.
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return false;
  const int count = emscripten_get_num_gamepads();
  for (int i = 0; i < count; ++i) {
    // A disconnected pad can still hold an index, so it is skipped and the first connected one
    // wins.
    if (emscripten_get_gamepad_status(i, pad) == EMSCRIPTEN_RESULT_SUCCESS && pad->connected) return true;
  }
  return false;
}

// Only the exact mapping string "standard" counts; anything else is passed on raw.
bool IsStandard(const EmscriptenGamepadEvent& pad) { return std::strcmp(pad.mapping, "standard") == 0; }

// An index past what the pad reports reads as 0 (and Analog likewise), so a short pad is never
// read past its arrays.
float Axis(const EmscriptenGamepadEvent& pad, int index) {
  return index < pad.numAxes ? static_cast<float>(pad.axis[index]) : 0.0f;
}

float Analog(const EmscriptenGamepadEvent& pad, int index) {
  return index < pad.numButtons ? static_cast<float>(pad.analogButton[index]) : 0.0f;
}

}  // namespace

int BrowserGamepadAxes(float* axes, int max) {
  EmscriptenGamepadEvent pad;
  if (!FirstPad(&pad)) return 0;
  // A non-standard pad's axes are copied in the browser's own order, cut to max.
  if (!IsStandard(pad)) {
    const int count = std::min(max, pad.numAxes);
    for (int i = 0; i < count; ++i) axes[i] = static_cast<float>(pad.axis[i]);
    return count;
  }
  // Triggers are analogue buttons here, resting at 0 and reaching 1 pressed, as the
  // desktop's trigger axes are presented.
  const float layout[kPadAxisCount] = {
      Axis(pad, kStdLeftX), Axis(pad, kStdLeftY), Analog(pad, kStdLeftTrigger),
      Axis(pad, kStdRightX), Axis(pad, kStdRightY), Analog(pad, kStdRightTrigger),
  };
  // A small max keeps only the front of the layout: with max 4 the axes are left X, left Y, left
  // trigger and right X.
  const int count = std::min(max, kPadAxisCount);
  std::copy(layout, layout + count, axes);
  return count;
}

int BrowserGamepadButtons(unsigned char* buttons, int max) {
  EmscriptenGamepadEvent pad;
  if (!FirstPad(&pad)) return 0;
  if (!IsStandard(pad)) {
    const int count = std::min(max, pad.numButtons);
    for (int i = 0; i < count; ++i) buttons[i] = pad.digitalButton[i] ? 1 : 0;
    return count;
  }
  const int count = std::min(max, kPadButtonCount);
  // Slots at or past count are skipped, so a short buffer is never written past; a standard index
  // the pad lacks reads as released.
  for (const ButtonSlot& b : kButtonSlots) {
    if (b.slot < count) buttons[b.slot] = b.standardButton < pad.numButtons && pad.digitalButton[b.standardButton] ? 1 : 0;
  }
  return count;
}
