// gxtkApp::Run: the frame loop. Sleeps until the next update is due, polls events,
// catches up at most 7 updates, renders once per pass, and blocks on events while
// suspended or when no update rate is set, so an idle game uses no CPU. While the
// application loads, its updates run back to back.
#include "host/app.h"
#include "host/replay_launch.h"
#include "host/stop_signals.h"
#include "platform/window.h"

namespace {

// Loading shorter than this shows no loading screen.
constexpr float kQuietLoadSeconds = 0.25f;

}  // namespace

int gxtkApp::Run() {
  Window* window = wnd_current();
  ListenTo(window);

  InvokeOnCreate();
  InvokeOnRender();

  // A stop signal ends the loop as a close does (host/stop_signals.h).
  FrameLoopScope looping;
  float loadingSince = -1;  // window clock when the current loading began; -1 when none
  float nextLoadingFrame = 0;
  while (window->IsOpen() && !StopRequested()) {
    // Iconified: suspend once, then block until something changes.
    if (window->IsIconified()) {
      if (!suspended) {
        InvokeOnSuspend();
      } else {
        window->WaitEvents();
      }
      continue;
    }
    // Restored and focused again. A window that merely lost focus keeps running.
    if (window->IsActive() && suspended) {
      InvokeOnResume();
      continue;
    }
    // No schedule (or restored but not yet focused): render after each batch of events.
    if (updateRate == 0 || suspended) {
      if (!suspended) InvokeOnRender();
      window->WaitEvents();
      continue;
    }

    float now = static_cast<float>(window->Time());
    // Loading runs its updates back to back and draws nothing while it is short, so
    // the first frame after it shows what follows. Once it has gone on for
    // kQuietLoadSeconds the loading screen is drawn, one frame per update period, and
    // the updates keep going. The updates are the same either way; only frames differ.
    if (Loading()) {
      if (loadingSince < 0) loadingSince = now;
      window->PollEvents();
      InvokeOnUpdate();
      // The update after loading is due at once, and is drawn.
      nextUpdate = window->Time();
      if (now - loadingSince >= kQuietLoadSeconds && now >= nextLoadingFrame) {
        InvokeOnRender();
        nextLoadingFrame = now + static_cast<float>(updatePeriod);
      }
      continue;
    }
    loadingSince = -1;

    if (now < nextUpdate) {
      // Re-check the window state after the sleep before doing anything else.
      window->Sleep(nextUpdate - now);
      continue;
    }

    window->PollEvents();

    RunDueUpdates();

    if (!suspended) InvokeOnRender();
  }
  // The run is over, so a recording gets its trailer. (A page's run never ends this way:
  // its loop goes on after Run returns, until the page is closed.)
  FinishRecording();
  return 0;
}
