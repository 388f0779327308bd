// FakeWindow: scripted window state, events and clock for tests.
#include "support/fake_window.h"

#include <algorithm>

void FakeWindow::At(double time, std::function<void()> action) {
  auto later = std::upper_bound(pending_.begin(), pending_.end(), time,
                                [](double t, const Pending& p) { return t < p.time; });
  pending_.insert(later, Pending{time, std::move(action)});
}

void FakeWindow::Key(double time, int key, int action) {
  // The callback is looked up when the action runs, not when it is queued. A script can therefore
  // be written before the code under test calls SetCallbacks, and an event whose callback is still
  // unset is dropped.
  At(time, [this, key, action] {
    if (callbacks.key) callbacks.key(key, action);
  });
}

void FakeWindow::Char(double time, int character) {
  At(time, [this, character] {
    if (callbacks.character) callbacks.character(character, 1);
  });
}

void FakeWindow::MouseButton(double time, int button, int action) {
  At(time, [this, button, action] {
    if (callbacks.mouseButton) callbacks.mouseButton(button, action);
  });
}

void FakeWindow::Touch(double time, int slot, int action) {
  At(time, [this, slot, action] {
    if (callbacks.touch) callbacks.touch(slot, action);
  });
}

void FakeWindow::Resize(double time, int newWidth, int newHeight) {
  At(time, [this, newWidth, newHeight] {
    // The fields change before the callback runs, so a GetSize made from inside the size callback
    // already reports the new size.
    width = newWidth;
    height = newHeight;
    if (callbacks.size) callbacks.size(newWidth, newHeight);
  });
}

void FakeWindow::Iconify(double time) {
  At(time, [this] {
    iconified = true;
    active = false;
  });
}

void FakeWindow::Restore(double time, bool focus) {
  At(time, [this, focus] {
    iconified = false;
    active = focus;
  });
}

void FakeWindow::Focus(double time, bool focused) {
  At(time, [this, focused] { active = focused; });
}

void FakeWindow::Close(double time) {
  At(time, [this] { open = false; });
}

void FakeWindow::GetSize(int* w, int* h) {
  *w = iconified ? 0 : width;
  *h = iconified ? 0 : height;
}

void FakeWindow::RunDue() {
  // The front entry is re-read on each pass, and each action is moved out and erased before it
  // runs. An action that queues another due action therefore does not disturb the entry being
  // removed, and the new action runs in this same call.
  while (!pending_.empty() && pending_.front().time <= now) {
    std::function<void()> action = std::move(pending_.front().action);
    pending_.erase(pending_.begin());
    action();
  }
}

void FakeWindow::PollEvents() {
  ++polls;
  RunDue();
}

void FakeWindow::WaitEvents() {
  ++waits;
  if (pending_.empty()) {
    open = false;  // nothing will ever arrive: end the loop under test
    return;
  }
  // The clock only ever jumps forward; actions that are already due leave `now` as it is.
  if (pending_.front().time > now) now = pending_.front().time;
  RunDue();
}

void FakeWindow::Sleep(double seconds) {
  ++sleeps;
  // A zero or negative sleep still counts in `sleeps` but does not move the clock.
  if (seconds > 0) now += seconds;
}

void FakeWindow::GetMousePos(int* x, int* y) {
  *x = mouseX;
  *y = mouseY;
}

int FakeWindow::JoystickAxes(float* axes, int max) {
  // Copies at most `max` entries; an empty vector reports no joystick by returning 0.
  int count = std::min(max, static_cast<int>(joystickAxes.size()));
  std::copy(joystickAxes.begin(), joystickAxes.begin() + count, axes);
  return count;
}

int FakeWindow::JoystickButtons(unsigned char* buttons, int max) {
  int count = std::min(max, static_cast<int>(joystickButtons.size()));
  std::copy(joystickButtons.begin(), joystickButtons.begin() + count, buttons);
  return count;
}
