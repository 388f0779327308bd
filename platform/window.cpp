// The current window: set by start-up (or by a test) before the host runs.
#include "platform/window.h"

namespace {
Window* current_window;
}

Window* wnd_current() { return current_window; }
void wnd_set_current(Window* window) { current_window = window; }
