// ReplayWindow: the window a replay plays in. The game sees the recorded window (its
// size, always open, focused and restored, no mouse or joystick of its own: the input
// comes from the file); frames go to the real window when there is one (null when
// headless), which also decides when playback is closed.
#pragma once
#include <functional>

#include "platform/window.h"

class ReplayWindow : public Window {
 public:
  explicit ReplayWindow(Window* shown) : shown_(shown) {}

  // The recorded size, passed on to resizeShown so the real window shows it whole.
  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
    if (resizeShown && width > 0 && height > 0) resizeShown(width, height);
  }
  std::function<void(int, int)> resizeShown;
  // Only the render that ends a shown frame is put on screen (faster playback renders
  // many per frame); set before that render.
  bool presentNext = true;
  Window* Shown() const { return shown_; }

  bool IsOpen() override { return shown_ ? shown_->IsOpen() : true; }
  bool IsActive() override { return true; }
  bool IsIconified() override { return false; }
  void GetSize(int* width, int* height) override {
    *width = width_;
    *height = height_;
  }
  void GetShownSize(int* width, int* height) override {
    if (shown_) {
      shown_->GetSize(width, height);
    } else {
      GetSize(width, height);
    }
  }
  void SwapBuffers() override;
  void SetCallbacks(const WindowCallbacks&) override {}
  void SetKeyRepeat(bool) override {}
  void SetAutoPollEvents(bool) override {}
  void PollEvents() override {
    if (shown_) shown_->PollEvents();
  }
  void WaitEvents() override { PollEvents(); }
  double Time() override;
  void Sleep(double seconds) override;
  void GetMousePos(int* x, int* y) override { *x = *y = 0; }
  int JoystickAxes(float*, int) override { return 0; }
  int JoystickButtons(unsigned char*, int) override { return 0; }

 private:
  Window* shown_;
  int width_ = 0, height_ = 0;
};
