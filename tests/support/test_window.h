// The real window a test program draws into: opened once, on first use, and kept for
// the whole program, since opening a GL window under Xvfb costs far more than a test.
#pragma once

class GlfwWindow;

// The shared 640 x 480 window, or null when no display can be opened.
GlfwWindow* SharedTestWindow();
