// BrowserWindow: our Window interface on the web page's canvas (id "canvas"). Emscripten's
// GLFW makes the WebGL context with its OpenGL 1.x emulation and delivers keys and
// characters; the mouse and touches come from the page's own events, in canvas pixels.
// The canvas's pixel size follows its size on the page (capped at 2 pixels per CSS
// pixel), as the desktop window's framebuffer follows the window.
#pragma once
#include "platform/window.h"

struct GLFWwindow;

class BrowserWindow : public Window {
 public:
  // Null when the page cannot give a WebGL context.
  static BrowserWindow* Open();

  bool IsOpen() override { return true; }  // a page ends by going away, never by closing
  bool IsActive() override;                // the page is shown
  bool IsIconified() override;             // the page is hidden (another tab, minimised)
  void GetSize(int* width, int* height) override;
  void SwapBuffers() override;

  void SetCallbacks(const WindowCallbacks& callbacks) override;
  void SetKeyRepeat(bool) override {}       // the browser reports repeats as presses
  void SetAutoPollEvents(bool) override {}  // events arrive between animation frames
  void PollEvents() override {}             // ... so there is nothing to poll
  void WaitEvents() override {}             // a page must never block

  double Time() override;
  void Sleep(double) override {}

  void GetMousePos(int* x, int* y) override;
  int JoystickAxes(float* axes, int max) override;
  int JoystickButtons(unsigned char* buttons, int max) override;

  // Gives the canvas as many pixels as it covers on the page.
  void FitCanvas();
  // The pointer at (x, y) in CSS pixels from the canvas's top left corner.
  void MovePointer(double x, double y);
  // Touch slots: the identifiers of the fingers down, -1 where free.
  int TouchSlotOf(int identifier) const;
  int FreeTouchSlot() const;

  WindowCallbacks callbacks;
  int touchIds[kTouchSlots];

 private:
  explicit BrowserWindow(GLFWwindow* handle);
  GLFWwindow* handle_;
  int pointerX_ = 0, pointerY_ = 0;
};
