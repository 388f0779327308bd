// The page's side of replays (host/web/replay_page.h).
#include "host/web/replay_page.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <vector>

#include "host/replay_launch.h"

namespace {

// The last snapshot handed out; the page copies it before asking again.
std::vector<uint8_t> given;

}  // namespace

void ShowReplayOutcome(int status, const std::string& text) {
  EM_ASM({
    if (Module.zorblatReplayEnded) Module.zorblatReplayEnded($0, UTF8ToString($1));
  }, status, text.c_str());
}

// Called by the page between frames (never during an update): the replay of this run so
// far as a whole file; its size, its bytes at zorblat_replay_bytes. 0 when none is kept.
extern "C" EMSCRIPTEN_KEEPALIVE int zorblat_replay_snapshot() {
  given = RecordingSnapshot();
  return static_cast<int>(given.size());
}

extern "C" EMSCRIPTEN_KEEPALIVE const uint8_t* zorblat_replay_bytes() { return given.data(); }
