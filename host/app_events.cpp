// gxtkApp's window callbacks: keys, characters, mouse buttons and touches become input-device
// calls in the program's key codes. They run inside the window's poll and wait.
#include "host/app.h"
#include "platform/window.h"

namespace {

constexpr int kPress = 1;
constexpr int kRelease = 0;

// Library mouse buttons 0 (left), 1 (right), 2 (middle) are key codes 1, 2, 3.
constexpr int kMouseButtons = 3;

}  // namespace

void gxtkApp::OnKey(int key, int action) {
  int code = TransKey(key);
  if (code == 0) return;
  if (action == kPress) {
    app->input->OnKeyDown(code);
    // Keys such as enter or the cursor keys also type a character; printable
    // characters arrive through OnChar instead.
    if (int character = KeyToChar(code)) app->input->PutChar(character);
  } else if (action == kRelease) {
    app->input->OnKeyUp(code);
  }
}

void gxtkApp::OnChar(int character, int action) {
  if (action == kPress) app->input->PutChar(character);
}

void gxtkApp::OnMouseButton(int button, int action) {
  if (button < 0 || button >= kMouseButtons) return;
  int code = kKeyCodeMouseLeft + button;
  if (action == kPress) {
    app->input->OnKeyDown(code);
  } else if (action == kRelease) {
    app->input->OnKeyUp(code);
  }
}

// Touch 0 is read as the left mouse button, so a finger works every pointer control;
// further fingers hold their own touch codes.
void gxtkApp::OnTouch(int slot, int action) {
  if (slot < 0 || slot >= kTouchSlots) return;
  int code = slot == 0 ? kKeyCodeMouseLeft : kKeyCodeTouch0 + slot;
  if (action == kPress) {
    app->input->OnKeyDown(code);
  } else if (action == kRelease) {
    app->input->OnKeyUp(code);
  }
}

// Size changes are noticed by the application comparing the device size each frame.
void gxtkApp::OnWindowSize(int, int) {}

void gxtkApp::OnWindowRefresh() {}

void gxtkApp::ListenTo(Window* window) {
  window->SetKeyRepeat(true);
  window->SetAutoPollEvents(false);
  WindowCallbacks callbacks;
  callbacks.key = OnKey;
  callbacks.character = OnChar;
  callbacks.size = OnWindowSize;
  callbacks.refresh = OnWindowRefresh;
  callbacks.mouseButton = OnMouseButton;
  callbacks.touch = OnTouch;
  window->SetCallbacks(callbacks);
}
