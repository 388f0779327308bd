// The page's replay run: each animation frame plays the next `speed` updates with the
// records around them (as fast as possible: as many as fit in a slice of the frame), so
// the page never blocks; the outcome goes to the console and to the page.
#include "host/replay_run.h"

#include <emscripten/emscripten.h>

#include "host/replay_player.h"
#include "host/replay_window.h"
#include "host/startup.h"
#include "host/web/context_return.h"
#include "host/web/replay_page.h"

namespace {

// The share of a 60 Hz frame that playing as fast as possible takes, leaving the page
// time to draw and take events.
constexpr double kFastSliceSeconds = 0.012;

struct Playing {
  ReplayPlayer* player;
  gxtkApp* app;
  ReplayWindow* window;
  int speed;
  int* status;
} playing;

void Frame() {
  if (!GraphicsReady(*playing.app)) return;  // the playback waits for the context's return
  const double start = playing.window->Time();
  int updates = 0;
  for (;;) {
    // A frame ends just before an update, so the renders after the last one it played
    // are shown.
    if (updates > 0 && playing.player->NextIsUpdate()) {
      const bool done = playing.speed > 0 ? updates >= playing.speed
                                          : playing.window->Time() - start >= kFastSliceSeconds;
      if (done) return;
    }
    const int status = playing.player->Step(*playing.app, *playing.window);
    if (status != kReplayPlaying) {
      *playing.status = status;
      emscripten_cancel_main_loop();
      ShowReplayOutcome(status, playing.player->LastLine());
      return;
    }
    if (playing.player->Played() == ReplayKind::kUpdate) ++updates;
  }
}

}  // namespace

void RunReplay(ReplayPlayer& player, gxtkApp& app, ReplayWindow& window, int speed, int* status) {
  playing = {&player, &app, &window, speed, status};
  player.ShowMarker(true, speed);
  emscripten_set_main_loop([] {
    if (!RunCaught(Frame)) emscripten_cancel_main_loop();
  }, 0, EM_FALSE);
}
