// gxtkApp::Run: the frame loop. Sleeps until the next update is due, polls events,
// catches up at most 7 updates, renders once per pass, and blocks on events while
// suspended or when no update rate is set, so an idle game uses no CPU.
#include "host/app.h"
#include "host/replay_launch.h"
#include "host/stop_signals.h"
#include "platform/window.h"

int gxtkApp::Run() {
  Window* window = wnd_current();
  ListenTo(window);

  InvokeOnCreate();
  InvokeOnRender();

  // A stop signal ends the loop as a close does (host/stop_signals.h).
  FrameLoopScope looping;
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
