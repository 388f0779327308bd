// SoakWindow: the real GLFW window as the soak's host loop sees it. Everything goes to
// the real window except what the soak itself plays the part of:
//  - the clock: Time() is a game clock that Sleep() moves on at once instead of
//    waiting, so the loop runs one update per frame as fast as frames complete;
//  - the player: key and button events queued by the soak are delivered through the
//    host's own window callbacks inside PollEvents, where real events arrive, and the
//    pointer position is the one the soak last set. In-process rather than through the
//    X server (xdotool), so that each input lands before a known update whatever the
//    load, and through the callbacks rather than the input device, so that the host's
//    key translation and event handling are part of what is soaked;
//  - the user at the window manager: resizes, and iconify followed by a restore after
//    a short real pause. The loop's waits (only while suspended) poll rather than
//    block, since nobody else would ever wake them.
#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "platform/glfw_window.h"

class SoakWindow : public Window {
 public:
  explicit SoakWindow(GlfwWindow& real);

  // The player. Keys are program key codes (devices/input.h).
  void QueueKey(int programKey, bool down);
  void QueueMouseButton(bool down);
  void SetPointer(int x, int y);

  // The user at the window manager.
  void Resize(int width, int height);
  void IconifyFor(double realSeconds);
  bool IconifyPending() const { return iconifyAsked_; }
  // Called when the application has been resumed after an iconify.
  void Resumed() { iconifyAsked_ = restoreAsked_ = false; }

  // Ends the host loop (IsOpen turns false); `why`, when given, is a failure.
  void Stop(const std::string& why = "");
  const std::string& failure() const { return failure_; }

  bool IsOpen() override;
  bool IsActive() override { return real_.IsActive(); }
  bool IsIconified() override { return real_.IsIconified(); }
  void GetSize(int* width, int* height) override { real_.GetSize(width, height); }
  void SwapBuffers() override { real_.SwapBuffers(); }

  void SetCallbacks(const WindowCallbacks& callbacks) override;
  void SetKeyRepeat(bool on) override { real_.SetKeyRepeat(on); }
  void SetAutoPollEvents(bool on) override { real_.SetAutoPollEvents(on); }
  void PollEvents() override;
  void WaitEvents() override;

  double Time() override { return clock_; }
  void Sleep(double seconds) override;

  void GetMousePos(int* x, int* y) override;
  int JoystickAxes(float* axes, int max) override { return real_.JoystickAxes(axes, max); }
  int JoystickButtons(unsigned char* buttons, int max) override { return real_.JoystickButtons(buttons, max); }

 private:
  using Clock = std::chrono::steady_clock;
  struct Event {
    bool mouse;      // else a key
    int code;        // library key code or mouse button
    bool down;
  };

  GlfwWindow& real_;
  WindowCallbacks callbacks_;
  std::vector<Event> queue_;
  std::vector<int> libraryKeyOf_;  // program key code -> library key code, 0 = none
  int pointerX_ = 0, pointerY_ = 0;
  double clock_;
  bool stopped_ = false;
  std::string failure_;

  bool iconifyAsked_ = false, restoreAsked_ = false;
  double iconifiedFor_ = 0;
  Clock::time_point iconifiedSince_, restoreFirstAsked_, restoreLastAsked_;
  bool iconifySeen_ = false;
};
