// gxtkApp::RunDueUpdates: the fixed-rate catch-up both frame loops share (the desktop's
// sleeping loop and the browser's animation frames).
#include "host/app.h"
#include "platform/window.h"

namespace {

// At most this many updates run per rendered frame; a longer backlog is dropped
// so a slow machine never falls into an ever-growing catch-up.
constexpr int kMaxCatchUpUpdates = 7;

}  // namespace

void gxtkApp::RunDueUpdates() {
  Window* window = wnd_current();
  for (int i = 0; i < kMaxCatchUpUpdates; ++i) {
    nextUpdate += updatePeriod;
    InvokeOnUpdate();
    if (updateRate == 0 || nextUpdate > window->Time()) break;
    if (i == kMaxCatchUpUpdates - 1) nextUpdate = window->Time();
  }
}
