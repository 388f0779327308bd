// Setting up recording and playback from the launch options.
#include "host/replay_launch.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "devices/headless_audio.h"
#include "devices/headless_graphics.h"
#include "framework/audio.h"
#include "framework/graphics.h"
#include "host/app.h"
#include "host/replay_player.h"
#include "host/replay_recorder.h"
#include "host/replay_window.h"
#include "host/state_file.h"
#include "runtime/errors.h"

namespace {

std::unique_ptr<ReplayRecorder> recorder;
std::unique_ptr<ReplayPlayer> player;
std::unique_ptr<ReplayWindow> replayWindow;
ReplayHeader playedHeader;
bool headless = false;
int speed = 1;
int exitStatus = 0;

// Crash replays go beside the state file, named by the time the game started (made
// now: a signal handler cannot format a date).
std::string CrashReplayPath() {
  // Absolute, so the banner names a file the player can find from anywhere.
  const std::filesystem::path folder = std::filesystem::absolute(StateFilePath()).parent_path();
  char date[32];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(date, sizeof date, "%Y%m%d-%H%M%S", &local);
  return (folder / (std::string("zorblat-crash-") + date + ".replay")).string();
}

}  // namespace

bool PrepareReplays(LaunchOptions* options, const char* gameVersion) {
  dbg_crash_hook = ReplayCrashHook;
  if (!options->replayFile.empty()) {
    ReplayFile file = LoadReplayFile(options->replayFile);
    if (file.status != ReplayStatus::kOk) {
      std::printf("%s\n", ReplayRefusal(file).c_str());
      std::fflush(stdout);
      return false;
    }
    playedHeader = file.header;
    options->music = file.header.Setting("music") == "1";
    headless = options->headless;
    speed = options->replaySpeed;
    player = std::make_unique<ReplayPlayer>(std::move(file));
    replay_tap = player.get();
    return true;
  }
  ReplayHeader header;
  header.gameVersion = gameVersion ? gameVersion : "";
  header.SetSetting("music", options->music ? "1" : "0");
  recorder = std::make_unique<ReplayRecorder>(header, CrashReplayPath());
  if (!options->recordFile.empty()) {
    std::string error;
    if (!recorder->RecordTo(options->recordFile, &error)) {
      std::printf("Replay %s: cannot be written: %s\n", options->recordFile.c_str(), error.c_str());
      std::fflush(stdout);
      return false;
    }
  }
  replay_tap = recorder.get();
  return true;
}

void InstallReplayWindow(Window* shown) {
  replayWindow = std::make_unique<ReplayWindow>(shown);
  replayWindow->SetSize(playedHeader.width, playedHeader.height);
  wnd_set_current(replayWindow.get());
}

void InstallHeadlessDevices() {
  HeadlessGraphics* graphics = gc_new<HeadlessGraphics>();
  app->graphics = graphics;
  gc_assign(rt_graphics_device, static_cast<gxtkGraphics*>(graphics));
  HeadlessAudio* audio = gc_new<HeadlessAudio>();
  app->audio = audio;
  gc_assign(rt_audio_device, static_cast<gxtkAudio*>(audio));
}

bool PlayPreparedReplay() {
  if (!player) return false;
  if (headless) InstallHeadlessDevices();
  exitStatus = player->Play(*app, *replayWindow, speed);
  return true;
}

void FinishRecording() {
  if (recorder) recorder->Finish();
}

int ReplayExitStatus() { return exitStatus; }
