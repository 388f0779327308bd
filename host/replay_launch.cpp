// Setting up recording and playback from the launch options.
#include "host/replay_launch.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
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
#include "host/replay_run.h"
#include "host/replay_window.h"
#include "host/run_seed.h"
#include "host/state_file.h"
#include "host/stop_signals.h"
#include "platform/glfw_window.h"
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
// now: a signal handler cannot format a date), its process id and random bytes, so that
// nobody can lay anything at the name beforehand.
std::string CrashReplayPath() {
  // Absolute, so the banner names a file the player can find from anywhere.
  const std::filesystem::path folder = std::filesystem::absolute(StateFilePath()).parent_path();
  char date[32];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(date, sizeof date, "%Y%m%d-%H%M%S", &local);
  unsigned char random[6] = {};
  if (getentropy(random, sizeof random) != 0) {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    std::memcpy(random, &ticks, sizeof random);
  }
  char unique[48];
  std::snprintf(unique, sizeof unique, "-%ld-%02x%02x%02x%02x%02x%02x", static_cast<long>(getpid()), random[0],
                random[1], random[2], random[3], random[4], random[5]);
  return (folder / (std::string("zorblat-crash-") + date + unique + ".replay")).string();
}

// A recording that cannot be written ends the run with a failure, whenever it ends.
void RecordingUnwritten() { SetStopExitStatus(kRecordingUnwritten); }

// Says why a replay cannot be played or recorded; false for the caller to return.
bool Refuse(const std::string& line, std::string* said) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  if (said) *said = line;
  return false;
}

// The same for a file --verify refuses, as one JSON object when asked for.
bool RefuseToVerify(const LaunchOptions& options, const ReplayFile& file, const std::string& why,
                    std::string* said) {
  const std::string line = "Replay " + file.path + ": " + why;
  if (!options.json) return Refuse(line, said);
  ReplayVerdict verdict;
  verdict.status = kReplayUnreadable;
  verdict.format = file.format;
  if (file.status == ReplayStatus::kOk) {
    verdict.version = file.header.gameVersion;
    verdict.seed = file.header.seed;
    verdict.seeded = file.header.Setting(kReplaySeededSetting) == "1";
  }
  verdict.reason = why;
  Refuse(ReplayVerdictJson(verdict), nullptr);
  if (said) *said = line;
  return false;
}

// For --verify: the whole file read through before any of it is played, so that a
// damaged or endless file costs no more than reading it. The reason when refused.
std::string VerifyProblem(const ReplayFile& file) {
  ReplayReader reader(file.bytes.data(), file.bytes.size());
  ReplayHeader header;
  reader.ReadHeader(&header);
  ReplayRecord record;
  ReplayStatus status;
  while ((status = reader.Next(&record)) == ReplayStatus::kOk) {
    if (reader.Updates() > kVerifyMaxUpdates) {
      return "refused: more than " + std::to_string(kVerifyMaxUpdates) + " updates (" +
             std::to_string(kVerifyMaxUpdates / (kReplayUpdatesPerSecond * 3600)) + " hours of play)";
    }
  }
  if (status == ReplayStatus::kFinished) return "";
  if (status == ReplayStatus::kCutShort) return reader.Problem() + ": the run did not end";
  return "damaged: " + reader.Problem();
}

}  // namespace

void RecordBoardSettings(const BoardSettings& board, ReplayHeader* header) {
  header->SetSetting(kReplayBoardSetting, board.on ? "1" : "0");
  header->SetSetting(kReplayBoardUrlSetting, board.url);
  header->SetSetting(kReplayBoardNameSetting, board.name);
}

BoardSettings RecordedBoardSettings(const ReplayHeader& header) {
  BoardSettings board;
  board.on = header.Setting(kReplayBoardSetting) == "1";
  board.url = header.Setting(kReplayBoardUrlSetting);
  board.name = header.Setting(kReplayBoardNameSetting);
  return board;
}

bool PrepareReplays(LaunchOptions* options, const char* gameVersion, std::string* said) {
  dbg_crash_hook = ReplayCrashHook;
  if (!options->replayFile.empty()) {
    ReplayFile file =
        LoadReplayFile(options->replayFile, options->verify ? kVerifyMaxFileBytes : kReplayMaxFileBytes);
    if (options->verify) {
      const std::string why = file.status == ReplayStatus::kOk ? VerifyProblem(file) : ReplayRefusalReason(file);
      if (!why.empty()) return RefuseToVerify(*options, file, why, said);
    }
    if (file.status != ReplayStatus::kOk) return Refuse(ReplayRefusal(file), said);
    playedHeader = file.header;
    options->music = file.header.Setting("music") == "1";
    SetRunSeed(file.header.Setting(kReplaySeededSetting) == "1", file.header.seed);
    UseBoardSettings(RecordedBoardSettings(file.header));
    headless = options->headless;
    speed = options->replaySpeed;
    player = std::make_unique<ReplayPlayer>(std::move(file));
    player->SayAsJson(options->json);
    SetStopExitStatus(kReplayStopped);
    replay_tap = player.get();
    return true;
  }
  ReplayHeader header;
  header.gameVersion = gameVersion ? gameVersion : "";
  header.SetSetting("music", options->music ? "1" : "0");
  SetRunSeed(options->seeded, options->seed);
  if (options->seeded) header.SetSetting(kReplaySeededSetting, "1");
  // The board's settings as this run starts: the file's, with the command line's over them.
  BoardSettings board = LoadBoardSettings(BoardFilePath());
  if (!options->boardUrl.empty() || !options->playerName.empty()) {
    if (!options->boardUrl.empty()) {
      board.url = options->boardUrl;
      while (!board.url.empty() && board.url.back() == '/') board.url.pop_back();
      board.on = true;
    }
    if (!options->playerName.empty()) board.name = options->playerName;
    if (SaveBoardSettings(BoardFilePath(), board) != 0) {
      PrintStderr("Zorblat: the board's settings could not be kept in %s\n", BoardFilePath().c_str());
    }
  }
  UseBoardSettings(board);
  RecordBoardSettings(board, &header);
  recorder = std::make_unique<ReplayRecorder>(header, CrashReplayPath());
  if (!options->recordFile.empty()) {
    std::string error;
    if (!recorder->RecordTo(options->recordFile, &error)) {
      return Refuse("Replay " + options->recordFile + ": cannot be written: " + error, said);
    }
    recorder->OnWriteFailed(RecordingUnwritten);
  }
  replay_tap = recorder.get();
  return true;
}

void InstallReplayWindow(GlfwWindow* shown) {
  replayWindow = std::make_unique<ReplayWindow>(shown);
  // The real window takes each recorded size, so the game's frames show whole and as
  // recorded; a full screen is left as it is.
  if (shown) {
    replayWindow->resizeShown = [shown](int width, int height) {
      if (!shown->IsFullscreen()) shown->SetSize(width, height);
    };
  }
  replayWindow->SetSize(playedHeader.width, playedHeader.height);
  wnd_set_current(replayWindow.get());
}

void InstallReplayCanvas(Window* shown) {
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
  RunReplay(*player, *app, *replayWindow, speed, &exitStatus);
  return true;
}

void FinishRecording() {
  if (recorder) recorder->Finish();
}

std::vector<uint8_t> RecordingSnapshot() { return recorder ? recorder->Snapshot() : std::vector<uint8_t>(); }

bool RecordingWriteFailed() { return recorder && recorder->WriteFailed(); }

int ReplayExitStatus() { return RecordingWriteFailed() ? kRecordingUnwritten : exitStatus; }
