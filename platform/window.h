// Our thin windowing layer: the one window, its events, the clock and joystick 0.
// The host's frame loop and the input and graphics devices reach the platform only
// through this interface, so tests can replace it with a scripted fake.
#pragma once

// Fingers a window tells apart at once; more are ignored.
constexpr int kTouchSlots = 10;

// Key codes passed to the key callback are the windowing library's (GLFW 3) codes;
// the input device translates them to the program's codes.
struct WindowCallbacks {
  void (*key)(int key, int action) = nullptr;         // action 1 press (repeats count as presses), 0 release
  void (*character)(int ch, int action) = nullptr;    // action 1: a typed character
  void (*mouseButton)(int button, int action) = nullptr;  // button 0 left, 1 right, 2 middle
  void (*size)(int width, int height) = nullptr;
  void (*refresh)() = nullptr;
  // A finger on a touch screen: slot 0.. in the order the fingers came down (a slot is
  // free again once its finger lifts); action 1 down, 0 up. The pointer follows slot 0.
  void (*touch)(int slot, int action) = nullptr;
};

class Window {
 public:
  virtual ~Window() = default;

  // Window state.
  virtual bool IsOpen() = 0;       // false once the user asked to close it
  virtual bool IsActive() = 0;     // has the input focus
  virtual bool IsIconified() = 0;
  virtual void GetSize(int* width, int* height) = 0;  // 0 x 0 while iconified
  // The size of the surface frames land in. The same as GetSize, except for a stand-in
  // window that shows its frames in a real window of another size.
  virtual void GetShownSize(int* width, int* height) { GetSize(width, height); }
  virtual void SwapBuffers() = 0;
  // A window of the windowing library itself can say what the user's keyboard layout
  // prints on a key; a stand-in window cannot.
  virtual bool KnowsKeyLayout() const { return false; }

  // Events. Callbacks run only inside PollEvents and WaitEvents.
  virtual void SetCallbacks(const WindowCallbacks& callbacks) = 0;
  virtual void SetKeyRepeat(bool on) = 0;
  virtual void SetAutoPollEvents(bool on) = 0;
  virtual void PollEvents() = 0;
  virtual void WaitEvents() = 0;

  // Clock: seconds since the windowing library started.
  virtual double Time() = 0;
  virtual void Sleep(double seconds) = 0;

  // Pointer and joystick 0. The joystick calls return how many values they wrote
  // (0 when no joystick is connected).
  virtual void GetMousePos(int* x, int* y) = 0;
  virtual int JoystickAxes(float* axes, int max) = 0;
  virtual int JoystickButtons(unsigned char* buttons, int max) = 0;
};

// The window everything above the platform uses; null before one is opened.
Window* wnd_current();
void wnd_set_current(Window* window);
