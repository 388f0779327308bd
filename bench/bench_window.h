// The real window a display benchmark draws into, made current; null (with a line on
// standard error) when no display can be opened. Header only: every .cpp in bench/ is
// a program of its own.
#pragma once
#include <cstdio>

#include "platform/glfw_window.h"

inline GlfwWindow* OpenBenchWindow(int width, int height) {
  GlfwWindow* window = nullptr;
  if (!wnd_glfw_init() || !(window = GlfwWindow::Open(width, height))) {
    std::fprintf(stderr, "cannot open a window (run under xvfb-run)\n");
    return nullptr;
  }
  wnd_set_current(window);
  return window;
}
