// Replay recording overhead: one frame of the real game in play (an update and a
// render through the host's own hooks, on the headless devices, the automatic input
// changing a key or the pointer every update) without a replay tap, with the recorder
// keeping the replay in memory (every run does), and with it also writing a file as
// `--record FILE` does. Also the recorder's own work per update, alone. Run from a
// folder whose data/ holds the generated assets (without them the game draws less).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "devices/input.h"
#include "game/app.h"
#include "game/constants.h"
#include "host/app.h"
#include "host/app_device.h"
#include "host/replay_launch.h"
#include "host/replay_recorder.h"
#include "host/replay_window.h"
#include "host/startup.h"

namespace {

struct Session {
  ReplayWindow window{nullptr};
  rt_ZAP_MyApp* game = nullptr;
  int step = 0;

  Session() {
    window.SetSize(640, 480);
    wnd_set_current(&window);
    StartRuntime();
    rtMain();
    InstallHeadlessDevices();
    game = static_cast<rt_ZAP_MyApp*>(rt_app_device->f_app);
  }

  // Creation, the loader, then a game started and dropped in.
  void StartPlaying() {
    app->InvokeOnCreate();
    for (int i = 0; i < 400 && game->f_loadStep > 0; ++i) Frame();
    game->f_mode = kModeStarting;
    for (int i = 0; i < 120; ++i) Frame();
  }

  // Input as a player gives it: a cursor key pressed or let go, the pointer moved.
  void Input() {
    ++step;
    if (step % 20 == 0) app->input->OnKeyDown(kKeyLeft);
    if (step % 20 == 10) app->input->OnKeyUp(kKeyLeft);
    app->input->OnKeyDown(kKeyUp);
    gxtkInputState state = app->input->State();
    state.mouseX = static_cast<float>(step % 640);
    app->input->Restore(state);
  }

  void Frame() {
    Input();
    app->InvokeOnUpdate();
    app->InvokeOnRender();
  }
};

Session& Shared() {
  static Session* session = [] {
    Session* s = new Session;
    return s;
  }();
  return *session;
}

void RunFrames(benchmark::State& state, ReplayRecorder* recorder) {
  Session& session = Shared();
  replay_tap = recorder;
  if (recorder) recorder->Create(*app);
  static bool started = false;
  if (!started) {
    session.StartPlaying();
    started = true;
  }
  for (auto _ : state) {
    session.Frame();
    // A game that ended would measure the menu: start the next at once.
    if (session.game->f_mode != kModePlaying) session.game->f_mode = kModeStarting;
  }
  state.counters["playing"] = session.game->f_mode == kModePlaying && session.game->f_loadStep == 0;
  state.counters["draw_records"] = session.game->f_drawCount / 15;
  if (recorder) {
    state.counters["bytes_per_update"] =
        static_cast<double>(recorder->Writer().Size()) / static_cast<double>(recorder->UpdatesRecorded());
  }
  replay_tap = nullptr;
}

void BM_FrameWithoutRecording(benchmark::State& state) { RunFrames(state, nullptr); }
BENCHMARK(BM_FrameWithoutRecording)->Unit(benchmark::kMicrosecond);

void BM_FrameRecordedInMemory(benchmark::State& state) {
  ReplayRecorder recorder(ReplayHeader{}, "");
  RunFrames(state, &recorder);
}
BENCHMARK(BM_FrameRecordedInMemory)->Unit(benchmark::kMicrosecond);

void BM_FrameRecordedToAFile(benchmark::State& state) {
  const std::string file = "/tmp/zorblat-bench-" + std::to_string(getpid()) + ".replay";
  {
    ReplayRecorder recorder(ReplayHeader{}, "");
    std::string error;
    if (!recorder.RecordTo(file, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    RunFrames(state, &recorder);
  }
  std::remove(file.c_str());
}
BENCHMARK(BM_FrameRecordedToAFile)->Unit(benchmark::kMicrosecond);

// The recorder's part of one update alone: the input compared with the last update's
// and the changes appended (a state hash every 60 updates).
void BM_RecorderPerUpdate(benchmark::State& state) {
  Session& session = Shared();
  ReplayRecorder recorder(ReplayHeader{}, "");
  recorder.Create(*app);
  for (auto _ : state) {
    session.Input();
    app->input->BeginUpdate();
    recorder.Update(*app);
    recorder.Updated(*app);
    app->input->EndUpdate();
  }
}
BENCHMARK(BM_RecorderPerUpdate)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
