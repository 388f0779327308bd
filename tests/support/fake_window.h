// FakeWindow: a scripted stand-in for the real window, for tests of anything that
// reaches the platform through wnd_current() (the host's loop, the input device, the
// graphics device's size checks). Install it with wnd_set_current(&fake).
//
// Clock: Time() returns `now`; Sleep(s) advances `now` by s. Nothing else moves it,
//   except a WaitEvents that jumps to the next scripted event.
// State: `open`, `active`, `iconified`, `width`/`height` are plain fields; GetSize
//   reports 0 x 0 while iconified, as the real window does. IsOpen() also turns false
//   once `now` reaches `closeAt`, so a loop under test always ends.
// Events: At(time, action) queues an action (a callback call or a state change);
//   PollEvents runs every queued action that is due (time <= now), in order;
//   WaitEvents blocks like the real call: it advances `now` to the first queued
//   action when none is due, then runs the due ones. A WaitEvents with nothing queued
//   would block forever, so it closes the window instead.
// Counters: swaps, polls, waits, sleeps; keyRepeat and autoPoll record the switches.
#pragma once
#include <functional>
#include <limits>
#include <vector>

#include "platform/window.h"

class FakeWindow : public Window {
 public:
  double now = 0;
  double closeAt = std::numeric_limits<double>::infinity();
  bool open = true;
  bool active = true;
  bool iconified = false;
  int width = 640;
  int height = 480;
  int mouseX = 0, mouseY = 0;
  std::vector<float> joystickAxes;             // empty = no joystick
  std::vector<unsigned char> joystickButtons;  // 1 = pressed

  int swaps = 0, polls = 0, waits = 0, sleeps = 0;
  bool keyRepeat = false, autoPoll = true;
  WindowCallbacks callbacks;  // as set by the code under test

  // Scripting. Each helper queues one action at the given clock time.
  void At(double time, std::function<void()> action);
  void Key(double time, int key, int action);
  void Char(double time, int character);
  void MouseButton(double time, int button, int action);
  void Touch(double time, int slot, int action);
  void Resize(double time, int newWidth, int newHeight);  // also calls the size callback
  void Iconify(double time);           // iconified, loses focus
  void Restore(double time, bool focus);  // no longer iconified; focused if asked
  void Focus(double time, bool focused);
  void Close(double time);
  bool HasPendingEvents() const { return !pending_.empty(); }

  bool IsOpen() override { return open && now < closeAt; }
  bool IsActive() override { return active; }
  bool IsIconified() override { return iconified; }
  void GetSize(int* w, int* h) override;
  void SwapBuffers() override { ++swaps; }

  void SetCallbacks(const WindowCallbacks& cb) override { callbacks = cb; }
  void SetKeyRepeat(bool on) override { keyRepeat = on; }
  void SetAutoPollEvents(bool on) override { autoPoll = on; }
  void PollEvents() override;
  void WaitEvents() override;

  double Time() override { return now; }
  void Sleep(double seconds) override;

  void GetMousePos(int* x, int* y) override;
  int JoystickAxes(float* axes, int max) override;
  int JoystickButtons(unsigned char* buttons, int max) override;

 private:
  struct Pending {
    double time;
    std::function<void()> action;
  };
  void RunDue();

  std::vector<Pending> pending_;  // kept in time order; equal times keep queue order
};
