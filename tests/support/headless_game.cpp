// The game in-process on headless devices, recorded or played back.
#include "support/headless_game.h"

#include "game/replay_probe.h"
#include "host/app.h"
#include "host/app_device.h"
#include "host/board_settings.h"
#include "host/net_door.h"
#include "host/replay_launch.h"
#include "host/replay_player.h"
#include "host/replay_window.h"
#include "host/run_seed.h"
#include "host/startup.h"

namespace {

// Starts the runtime, then builds the game in one of two ways. When make is given, it builds the
// object with make, runs g_new on it and registers the replay probe; otherwise it runs rtMain. The
// headless devices are installed last on both paths.
void MakeGame(rt_ZAP_MyApp* (*make)()) {
  StartRuntime();
  if (make) {
    make()->g_new();
    ZapRegisterReplayProbe();
  } else {
    rtMain();
  }
  InstallHeadlessDevices();
}

}  // namespace

// The size is set and the window made current before MakeGame, so anything the game reads from the
// current window while it is built sees this size.
HeadlessGame::HeadlessGame(int width, int height, bool record, const std::string& crashPath,
                           rt_ZAP_MyApp* (*make)()) {
  window.width = width;
  window.height = height;
  wnd_set_current(&window);
  MakeGame(make);
  // Both ways of building the game leave the object in rt_app_device->f_app, so it is read from
  // there.
  game = static_cast<rt_ZAP_MyApp*>(rt_app_device->f_app);
  // A new run: requests number from 1 again, no game has started.
  NetDoorReset();
  ResetGameSeeds();
  // replay_tap points into recorder, which this object owns, so the destructor has to clear the
  // tap.
  if (record) {
    ReplayHeader header;
    header.gameVersion = "test";
    header.SetSetting("music", "0");
    RecordBoardSettings(CurrentBoardSettings(), &header);
    recorder = std::make_unique<ReplayRecorder>(header, crashPath);
    replay_tap = recorder.get();
  }
}

// Without a recorder, only the seed is set. With one, the recorder is replaced by a new one whose
// header also carries the seeded setting. The new recorder gets an empty crash path, so a
// crashPath given to the constructor no longer applies.
void HeadlessGame::SeedRun(uint32_t seed) {
  SetRunSeed(true, seed);
  if (!recorder) return;
  ReplayHeader header;
  header.gameVersion = "test";
  header.SetSetting("music", "0");
  header.SetSetting(kReplaySeededSetting, "1");
  RecordBoardSettings(CurrentBoardSettings(), &header);
  recorder = std::make_unique<ReplayRecorder>(header, "");
  replay_tap = recorder.get();
}

// Undoes the global state set by the constructor and SeedRun. The tap is cleared here, in the
// body, before the recorder member is destroyed.
HeadlessGame::~HeadlessGame() {
  SetRunSeed(false, 0);
  replay_tap = nullptr;
  wnd_set_current(nullptr);
}

void HeadlessGame::Create() {
  app->InvokeOnCreate();
  app->InvokeOnRender();
}

void HeadlessGame::Update() {
  // The clock moves before the hook runs, so the update already sees the new time. For example,
  // three updates move now on by 0.05 s.
  window.now += 1.0 / 60;
  app->InvokeOnUpdate();
}

void HeadlessGame::Render() { app->InvokeOnRender(); }

void HeadlessGame::Iconify() {
  // Both flags change before the hook, so the suspend hook sees an inactive, iconified window.
  window.iconified = true;
  window.active = false;
  app->InvokeOnSuspend();
}

void HeadlessGame::Restore() {
  window.iconified = false;
  window.active = true;
  app->InvokeOnResume();
}

// No hook runs here; the game sees the new size only when it next reads the window.
void HeadlessGame::Resize(int width, int height) {
  window.width = width;
  window.height = height;
}

void HeadlessGame::Finish() {
  if (recorder) recorder->Finish();
}

// Returns an empty vector when there is no recorder; otherwise the bytes written so far, which
// include the trailer only after Finish.
std::vector<uint8_t> HeadlessGame::Replay() const {
  return recorder ? recorder->Writer().Bytes() : std::vector<uint8_t>();
}

void HeadlessGame::KeyDown(int key) { app->input->OnKeyDown(key); }

void HeadlessGame::KeyUp(int key) { app->input->OnKeyUp(key); }

void HeadlessGame::MouseMove(int x, int y) {
  window.mouseX = x;
  window.mouseY = y;
}

PlaybackResult PlayHeadless(const std::vector<uint8_t>& bytes, rt_ZAP_MyApp* (*make)(), Playback how) {
  ReplayFile file;
  file.path = "in-memory";
  file.bytes = bytes;
  ReplayReader header(file.bytes.data(), file.bytes.size());
  file.status = header.ReadHeader(&file.header);
  PlaybackResult result;
  // An unreadable header returns at once with the reader's problem, before any window or game
  // exists.
  if (file.status != ReplayStatus::kOk) {
    result.status = kReplayUnreadable;
    result.report = header.Problem();
    return result;
  }
  ReplayWindow window(nullptr);
  window.SetSize(file.header.width, file.header.height);
  wnd_set_current(&window);
  MakeGame(make);
  // As a process playing the file starts: the recorded board, requests from 1, no game yet.
  UseBoardSettings(RecordedBoardSettings(file.header));
  NetDoorReset();
  ResetGameSeeds();
  ReplayPlayer player(std::move(file));
  if (how == Playback::kWhole) {
    result.status = player.Play(*app, window, 0);
  } else {
    // Before each step, the guess from NextIsUpdate is compared with the kind Played reports. For
    // example, a guess of update followed by a non-update record adds one to misjudged. The step
    // that ends playback is not counted.
    bool updateNext = player.NextIsUpdate();
    while ((result.status = player.Step(*app, window)) == kReplayPlaying) {
      if (updateNext != (player.Played() == ReplayKind::kUpdate)) ++result.misjudged;
      updateNext = player.NextIsUpdate();
    }
  }
  result.report = player.LastReport();
  result.updates = player.UpdatesPlayed();
  // window is local, so it stops being current before it goes out of scope.
  replay_tap = nullptr;
  wnd_set_current(nullptr);
  return result;
}
