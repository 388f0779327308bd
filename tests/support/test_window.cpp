// The shared test window (see test_window.h).
#include "support/test_window.h"

#include "platform/glfw_window.h"

GlfwWindow* SharedTestWindow() {
  static GlfwWindow* window = []() -> GlfwWindow* {
    if (!wnd_glfw_init()) return nullptr;
    return GlfwWindow::Open(640, 480);
  }();
  return window;
}
