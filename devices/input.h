// gxtkInput: the input device. Keyboard keys, mouse buttons, joystick 0 buttons and
// touches share one key-code space 0..511, read as "down" and "pressed how often since
// the last update". The host's window callbacks feed it; joystick and mouse are polled
// through wnd_current() at the start of every update.
#pragma once
#include "devices/gxtk_object.h"

// The key-code space: where each kind of input starts.
constexpr int kKeyCodeCount = 512;
constexpr int kKeyCodeMouseLeft = 1;   // mouse button b is kKeyCodeMouseLeft + b
constexpr int kKeyCodeJoy0 = 256;      // joystick 0 button n is kKeyCodeJoy0 + n
constexpr int kJoyButtons = 32;        // joystick buttons the device polls
constexpr int kKeyCodeTouch0 = 384;    // touch i (0..kTouchSlots-1) is kKeyCodeTouch0 + i; touch 0 is the left button

// Program key codes of the keyboard, fixed (games store them). Letters and digits are
// their upper-case character codes ('A'..'Z', '0'..'9'); F1..F12 run on from kKeyF1.
constexpr int kKeyBackspace = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyEnter = 13;
constexpr int kKeyShift = 16;    // either shift key; its own left and right codes too
constexpr int kKeyControl = 17;  // either control key, likewise
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyPageUp = 33, kKeyPageDown = 34, kKeyEnd = 35, kKeyHome = 36;
constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
constexpr int kKeyInsert = 45, kKeyDelete = 46;
constexpr int kKeyF1 = 112;
constexpr int kKeyLeftShift = 160, kKeyRightShift = 161, kKeyLeftControl = 162, kKeyRightControl = 163;
constexpr int kKeySemicolon = 186, kKeyEqual = 187, kKeyComma = 188, kKeyMinus = 189, kKeyPeriod = 190;
constexpr int kKeySlash = 191, kKeyGrave = 192;
constexpr int kKeyLeftBracket = 219, kKeyBackslash = 220, kKeyRightBracket = 221, kKeyApostrophe = 222;

// Everything the device holds between updates: what a replay takes after an update's
// events and gives back in its place.
struct gxtkInputState {
  // Per key code: bit 8 (256) = down, low 8 bits = presses since the last EndUpdate.
  int keyStates[kKeyCodeCount] = {};
  // Characters typed during this update, in order; at most kCharQueue, later ones are dropped.
  static constexpr int kCharQueue = 32;
  int charQueue[kCharQueue] = {};
  int charPut = 0;  // characters queued
  int charGet = 0;  // characters already read
  float mouseX = 0, mouseY = 0;  // window pixels, as of the last BeginUpdate
  float joyPos[6] = {};          // joystick 0 axes (-1..1) after reordering
  int joyPresent = 0;            // joystick 0 reported axes or buttons at the last BeginUpdate
};

struct gxtkInput : gxtkObject {
  gxtkInput() {}

  virtual int SetKeyboardEnabled(int enabled);
  virtual int KeyDown(int key);
  virtual int KeyHit(int key);
  virtual int GetChar();
  virtual float MouseX();
  virtual float MouseY();
  virtual float JoyX(int index);
  virtual float JoyY(int index);
  virtual float JoyZ(int index);
  virtual float TouchX(int index);
  virtual float TouchY(int index);
  virtual float AccelX();
  virtual float AccelY();
  virtual float AccelZ();

  // Event sinks: window callbacks and the joystick poll.
  void OnKeyDown(int key);
  void OnKeyUp(int key);
  void PutChar(int character);
  // Bracket every update: BeginUpdate polls mouse and joystick 0, EndUpdate forgets
  // this update's presses and characters.
  void BeginUpdate();
  void EndUpdate();

  int JoystickPresent() const { return state_.joyPresent; }
  // The whole state, for the replay door: taken after an update's events, given back
  // in their place on playback.
  const gxtkInputState& State() const { return state_; }
  void Restore(const gxtkInputState& state) { state_ = state; }

 private:
  gxtkInputState state_;
};

// Windowing library (GLFW 3) key code -> program key code; 0 = ignored.
int TransKey(int libraryKey);
// Character a non-printing key puts into the queue; 0 = none.
int KeyToChar(int key);
