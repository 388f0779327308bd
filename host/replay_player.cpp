// Playing a replay through the host's hooks.
#include "host/replay_player.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/fallback_text.h"
#include "framework/graphics.h"
#include "framework/random.h"
#include "host/app.h"
#include "host/command_line.h"
#include "host/controls_store.h"
#include "host/settings_store.h"
#include "host/fatal_signals.h"
#include "host/net_door.h"
#include "host/run_seed.h"
#include "host/replay_window.h"
#include "platform/key_layout_table.h"
#include "platform/regular_file.h"
#include "runtime/errors.h"

namespace {

// One shown frame at normal speed: the game's 60 updates per second.
constexpr double kFrameSeconds = 1.0 / 60;

// Names for record kinds, used in divergence messages. A value outside the listed kinds falls out
// of the switch and is named "an unknown record".
const char* KindName(ReplayKind kind) {
  switch (kind) {
    case ReplayKind::kCreate: return "the create hook";
    case ReplayKind::kUpdate: return "an update";
    case ReplayKind::kRender: return "a render";
    case ReplayKind::kSuspend: return "the suspend hook";
    case ReplayKind::kResume: return "the resume hook";
    case ReplayKind::kSize: return "a window size";
    case ReplayKind::kClock: return "a clock reading";
    case ReplayKind::kStateText: return "a state file read";
    case ReplayKind::kKeyNames: return "the layout's key names";
    case ReplayKind::kNetReply: return "a network reply";
    case ReplayKind::kSaveResult: return "a state file save";
    case ReplayKind::kHash: return "a state hash";
    case ReplayKind::kEnd: return "the end";
  }
  return "an unknown record";
}

// Eight zero-padded lowercase hex digits; for example, 0x1a2b becomes "00001a2b".
std::string Hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08" PRIx32, value);
  return text;
}

}  // namespace

// Reads the whole file but parses only its header. The records are read later by the player's own
// reader over the same bytes.
ReplayFile LoadReplayFile(const std::string& path, long maxBytes) {
  ReplayFile file;
  file.path = path;
  // Refused by its size before reading, and a FIFO or device is never waited on.
  const size_t limit = static_cast<size_t>(maxBytes);
  RegularFile read = ReadRegularFile(path.c_str(), limit);
  if (read.status != RegularFileStatus::kRead) {
    // kNotRegular and kTooLarge mean the path was there but was refused, so it "cannot be read";
    // every other failure "cannot be opened". ioError keeps ReplayRefusalReason from adding
    // "damaged: " to these messages.
    const bool opened = read.status == RegularFileStatus::kNotRegular || read.status == RegularFileStatus::kTooLarge;
    file.problem = std::string(opened ? "cannot be read: " : "cannot be opened: ") +
                   RegularFileProblem(read, limit);
    file.ioError = true;
    return file;
  }
  file.bytes.assign(read.bytes.begin(), read.bytes.end());
  // Emptied so the contents are not held in two buffers at once.
  read.bytes = std::string();
  ReplayReader reader(file.bytes.data(), file.bytes.size());
  file.status = reader.ReadHeader(&file.header);
  file.format = reader.Version();
  file.problem = reader.Problem();
  return file;
}

std::string ReplayRefusalReason(const ReplayFile& file) {
  // The "damaged: " prefix is added only when the reader found the bytes damaged. I/O failures and
  // the reader's other statuses give the problem text alone.
  const char* kind = file.status == ReplayStatus::kDamaged && !file.ioError ? "damaged: " : "";
  return kind + file.problem;
}

std::string ReplayRefusal(const ReplayFile& file) { return "Replay " + file.path + ": " + ReplayRefusalReason(file); }

// reader_ is built over file_.bytes, which works only because file_ is declared, and so moved in,
// before reader_. The header is read again into a throwaway so that reader_ stands at the first
// record.
ReplayPlayer::ReplayPlayer(ReplayFile file)
    : file_(std::move(file)), reader_(file_.bytes.data(), file_.bytes.size()) {
  ReplayHeader header;
  reader_.ReadHeader(&header);
  // The recorded controls, not the player's file, and the file left alone.
  PlayControlsText(file_.header.Setting(kReplayControlsSetting));
  SettingsStore().Play(file_.header.Setting(kReplaySettingsFileSetting));
  // The key names the recording showed, not this machine's layout.
  PlayKeyLayoutTable(file_.header.Setting(kReplayKeyNamesSetting));
}

// replay_tap is cleared only while it still points here, so a tap installed since is left alone.
// The three playbacks the constructor started are then ended.
ReplayPlayer::~ReplayPlayer() {
  if (replay_tap == this) replay_tap = nullptr;
  EndControlsPlayback();
  SettingsStore().EndPlayback();
  EndKeyLayoutPlayback();
}

// Only the first reason is kept, so the report names where playback first went another way.
void ReplayPlayer::Diverge(const std::string& why) {
  if (diverged_) return;
  diverged_ = true;
  divergence_ = why;
}

// Step sets expected_ to the record's kind before running a hook, so a different hook reaching the
// tap is a divergence. hooked_ tells Step afterwards that a hook arrived at all.
void ReplayPlayer::Hooked(ReplayKind kind) {
  if (kind != expected_) {
    Diverge(std::string("the game ran ") + KindName(kind) + " where the recording has " + KindName(expected_) +
            " (after update " + std::to_string(updates_) + ")");
  }
  hooked_ = true;
}

void ReplayPlayer::Create(gxtkApp&) {
  Hooked(ReplayKind::kCreate);
  // The generator starts where the recording's did, whatever this build starts it at.
  rt_random_Seed = static_cast<int>(file_.header.seed);
}

void ReplayPlayer::Update(gxtkApp& app) {
  Hooked(ReplayKind::kUpdate);
  // Step put this update's recorded input into pending_ before invoking the update, so the game
  // reads the recorded input during this update.
  input_.Give(pending_, app.input);
}

void ReplayPlayer::Render(gxtkApp&) { Hooked(ReplayKind::kRender); }
void ReplayPlayer::Suspend(gxtkApp&) { Hooked(ReplayKind::kSuspend); }
void ReplayPlayer::Resume(gxtkApp&) { Hooked(ReplayKind::kResume); }

// Answers a read the game makes inside a hook with the next record. After a divergence or a failed
// read it returns false, so every later read falls back to the live value. A read failure is
// stored for Step to report once the hook returns; a record of another kind causes a divergence.
bool ReplayPlayer::Answer(ReplayKind kind, const char* what, ReplayRecord* record) {
  if (diverged_ || readFailure_ != ReplayStatus::kOk) return false;
  const ReplayStatus status = reader_.Next(record);
  if (status != ReplayStatus::kOk) {
    readFailure_ = status;
    return false;
  }
  if (record->kind != kind) {
    Diverge(std::string("at update ") + std::to_string(updates_) + " the game read " + what +
            " where the recording has " + KindName(record->kind));
    return false;
  }
  return true;
}

int ReplayPlayer::Clock(int live) {
  ReplayRecord record;
  return Answer(ReplayKind::kClock, "the clock", &record) ? static_cast<int>(record.value) : live;
}

String ReplayPlayer::StateText(const String&) {
  ReplayRecord record;
  // An empty recorded text gives an empty String, the same as a failed answer.
  if (!Answer(ReplayKind::kStateText, "the state file", &record) || record.text.empty()) return String();
  return String::Load(reinterpret_cast<const unsigned char*>(record.text.data()),
                      static_cast<int>(record.text.size()));
}

// Looks ahead on a copy of the reader. Only when the next record is a state-file read is that
// record consumed, through StateText; otherwise nothing is consumed and the result is false.
bool ReplayPlayer::SaveRead(String* text) {
  ReplayReader ahead = reader_;
  ReplayRecord record;
  if (ahead.Next(&record) != ReplayStatus::kOk || record.kind != ReplayKind::kStateText) return false;
  *text = StateText(String());
  return true;
}

int ReplayPlayer::SaveResult(int live) {
  ReplayRecord record;
  return Answer(ReplayKind::kSaveResult, "a save's result", &record) ? static_cast<int>(record.value) : live;
}

// Fills in the verdict, prints either the JSON object or the line, and passes status back as the
// exit status.
int ReplayPlayer::Report(int status, const std::string& text, bool hashOk, int64_t divergedAt) {
  report_ = text;
  line_ = "Replay " + file_.path + ": " + text;
  verdict_.status = status;
  verdict_.format = reader_.Version();
  verdict_.version = file_.header.gameVersion;
  // The last game's seed and length: a run may hold games of several seeds (a board's
  // token each), and the board takes the last one. A file with no game says the run's.
  const LastGame last = LastGameStarted();
  verdict_.seed = last.started ? last.seed : file_.header.seed;
  verdict_.seeded = last.started ? last.seeded : file_.header.Setting(kReplaySeededSetting) == "1";
  verdict_.updates = updates_;
  // Counted from the update the last game started in, that update included: a game started at
  // update 100, with updates_ at 250, gives 151.
  verdict_.gameUpdates = last.started ? updates_ - last.startUpdate + 1 : updates_;
  verdict_.score = ReplayScore();
  verdict_.hashOk = hashOk;
  verdict_.divergedAt = divergedAt;
  verdict_.reason = text;
  std::printf("%s\n", json_ ? ReplayVerdictJson(verdict_).c_str() : line_.c_str());
  std::fflush(stdout);
  // Where it went another way, the whole state as this playback has it, field by field,
  // to set beside a dump of a playback that held.
  if (status == kReplayDiffered && LaunchedWith().verbose) {
    PrintStderr("Replay %s: the game's state after update %lld:\n%s", file_.path.c_str(),
                static_cast<long long>(updates_), ReplayStateDump().c_str());
  }
  return status;
}

// A recording that ended in a crash differs from this clean ending whatever the hash says.
// Otherwise both the hash and the score must match.
int ReplayPlayer::Finish(const ReplayRecord& end) {
  const int score = ReplayScore();
  const uint32_t hash = ReplayStateHash();
  std::string scoreText = "final score " + std::to_string(score);
  if (score != end.score) scoreText += " (recorded " + std::to_string(end.score) + ")";
  if (end.ending != ReplayEnding::kClosed) {
    // The recording ended in a crash and this playback did not.
    return Report(kReplayDiffered,
                  scoreText + ", but the recording ended in " +
                      (end.ending == ReplayEnding::kSignal ? "a fatal signal" : "a runtime error") + " (" + end.text +
                      ") and this playback did not",
                  false, updates_);
  }
  if (hash != end.hash || score != end.score) {
    return Report(kReplayDiffered,
                  scoreText + ", state hash " + Hex(hash) + " differs from the recorded " + Hex(end.hash) + " after " +
                      std::to_string(updates_) + " updates",
                  false, updates_);
  }
  return Report(kReplayMatched,
                scoreText + ", state hash " + Hex(hash) + " matched after " + std::to_string(updates_) + " updates",
                true);
}

// With a positive speed, the pace is set only once every updatesPerFrame updates: the player
// sleeps until the next 1/60 s frame boundary, polls events and asks for a present. For example,
// at 4 this happens on every fourth update.
void ReplayPlayer::Pace(ReplayWindow& window, int updatesPerFrame) {
  if (updatesPerFrame <= 0) {
    // As fast as possible: a window still shows a frame and takes its events now and
    // then, so it can be watched and closed.
    if (!window.Shown()) return;
    // With frameStart_ at its initial -1, the first check always passes.
    const double now = window.Time();
    if (now - frameStart_ < kFrameSeconds) return;
    frameStart_ = now;
    window.PollEvents();
    window.presentNext = true;
    return;
  }
  if (++inFrame_ < updatesPerFrame) return;
  inFrame_ = 0;
  const double now = window.Time();
  // The first paced frame takes the current time as its base.
  if (frameStart_ < 0) frameStart_ = now;
  frameStart_ += kFrameSeconds;
  if (frameStart_ > now) {
    window.Sleep(frameStart_ - now);
  } else {
    // Resetting the base means a late frame does not make the following frames run without
    // sleeping.
    frameStart_ = now;  // behind: no catching up
  }
  window.PollEvents();
  window.presentNext = true;
}

std::string ReplayMarkerText(int updatesPerFrame) {
  // For example, 0 gives "REPLAY max" and 4 gives "REPLAY 4x".
  return updatesPerFrame <= 0 ? "REPLAY max" : "REPLAY " + std::to_string(updatesPerFrame) + "x";
}

void ReplayPlayer::Overlay(gxtkApp& app) {
  if (!markerShown_) return;
  // Over the game's finished frame, from a fresh drawing state; nothing without a
  // device that draws.
  rt_graphics_BeginRender();
  if (!rt_graphics_renderDevice) return;
  // Small but readable at any window size: two device pixels per font pixel, more in a
  // large window, in the top-right corner on a dark backing.
  // In the corner of what shows, should the real window be smaller than the recording.
  gxtkGraphics& device = *app.graphics;
  const int width = device.ShownWidth() > 0 ? std::min(device.Width(), device.ShownWidth()) : device.Width();
  const int height = device.ShownHeight() > 0 ? std::min(device.Height(), device.ShownHeight()) : device.Height();
  // Integer division with a floor of 2: a height of 1080 gives 3, while 720 or smaller gives 2.
  const float scale = static_cast<float>(std::max(2, height / 360));
  const std::string text = ReplayMarkerText(markerSpeed_);
  const float margin = 2 * scale;
  // Each character advances kFallbackAdvance font pixels, less one font pixel for the whole line,
  // all times scale.
  const float textWidth = (static_cast<float>(text.size()) * kFallbackAdvance - 1) * scale;
  // The text's right edge sits two margins in from the right. The backing extends one margin past
  // the text on each side, which leaves a one-margin gap to the window's edge.
  const float x = static_cast<float>(width) - textWidth - 2 * margin, y = 2 * margin;
  rt_graphics_SetColor(0, 0, 0);
  rt_graphics_SetAlpha(0.6f);
  rt_graphics_DrawRect(x - margin, y - margin, textWidth + 2 * margin, kFallbackGlyphHeight * scale + 2 * margin);
  rt_graphics_SetAlpha(1);
  rt_graphics_SetColor(255, 255, 255);
  rt_fallback_DrawText(text, x, y, scale);
  rt_graphics_EndRender();
}

// Pacing follows only update records, so sizes, renders, hash checks and other records are played
// without waiting.
int ReplayPlayer::Play(gxtkApp& app, ReplayWindow& window, int updatesPerFrame) {
  ShowMarker(window.Shown() != nullptr, updatesPerFrame);
  int status;
  while ((status = Step(app, window)) == kReplayPlaying) {
    if (played_ == ReplayKind::kUpdate) Pace(window, updatesPerFrame);
  }
  return status;
}

bool ReplayPlayer::NextIsUpdate() const { return reader_.NextIs(ReplayKind::kUpdate); }

int ReplayPlayer::Step(gxtkApp& app, ReplayWindow& window) {
  // Set on every step, so the hooks and reads of the game reach this player.
  replay_tap = this;
  ReplayRecord record;
  const ReplayStatus status = reader_.Next(&record);
  if (status != ReplayStatus::kOk) return Unfinished(status);
  // The record is read before this check, so a file that ends or breaks is reported as such even
  // when the window has closed.
  if (!window.IsOpen()) {
    return Report(kReplayStopped, "closed at update " + std::to_string(updates_) + ", before its end");
  }
  // expected_ is set before the hook runs, for Hooked to compare against. hooked_ is cleared so a
  // hook that never reaches the tap is caught below.
  played_ = expected_ = record.kind;
  hooked_ = false;
  switch (record.kind) {
    // Sizes, key names and network replies go to their consumers without running a hook. They
    // return at once and skip the hooked_ check.
    case ReplayKind::kSize:
      window.SetSize(record.width, record.height);
      return kReplayPlaying;
    case ReplayKind::kKeyNames:
      PlayKeyLayoutTable(record.text);
      return kReplayPlaying;
    case ReplayKind::kNetReply:
      NetDoorPlayReply(record.value, record.status, record.text);
      return kReplayPlaying;
    case ReplayKind::kCreate:
      app.InvokeOnCreate();
      break;
    case ReplayKind::kUpdate:
      // Set before the update is invoked, because Update gives pending_ to the device.
      pending_ = record.input;
      ++updates_;
      app.InvokeOnUpdate();
      break;
    case ReplayKind::kRender:
      app.InvokeOnRender();
      break;
    case ReplayKind::kSuspend:
      app.InvokeOnSuspend();
      break;
    case ReplayKind::kResume:
      app.InvokeOnResume();
      break;
    case ReplayKind::kHash: {
      const uint32_t hash = ReplayStateHash();
      if (hash != record.hash) {
        Diverge("state hash " + Hex(hash) + " where the recording has " + Hex(record.hash) + " after update " +
                std::to_string(record.value));
      }
      // The check is made here rather than through a hook, so it marks itself as hooked to avoid a
      // false "did not run".
      hooked_ = true;
      break;
    }
    case ReplayKind::kEnd: {
      // Anything after the trailer means the file is not what was recorded.
      ReplayRecord after;
      // The trailer must be the last record, so the next read must report kFinished.
      if (reader_.Next(&after) != ReplayStatus::kFinished) {
        return Report(kReplayUnreadable, "damaged: " + reader_.Problem());
      }
      return Finish(record);
    }
    default:
      Diverge(std::string("the recording has ") + KindName(record.kind) + " after update " +
              std::to_string(updates_) + " that the game did not ask for");
      hooked_ = true;
      break;
  }
  if (!hooked_) Diverge(std::string("the game did not run ") + KindName(record.kind) + " (after update " +
                        std::to_string(updates_) + ")");
  // A read that failed inside a hook is reported before any divergence.
  if (readFailure_ != ReplayStatus::kOk) return Unfinished(readFailure_);
  if (diverged_) {
    return Report(kReplayDiffered,
                  "went another way at update " + std::to_string(updates_) + ": " + divergence_ + "; score " +
                      std::to_string(ReplayScore()),
                  false, updates_);
  }
  return kReplayPlaying;
}

// A cut-short file reports the reader's problem, a file that finished without its trailer says so,
// and anything else is reported as damaged. Each report adds the updates played and the current
// score.
int ReplayPlayer::Unfinished(ReplayStatus status) {
  const std::string played = "; played " + std::to_string(updates_) + " updates, score " + std::to_string(ReplayScore());
  if (status == ReplayStatus::kCutShort) return Report(kReplayUnreadable, reader_.Problem() + played);
  if (status == ReplayStatus::kFinished) return Report(kReplayUnreadable, "ends without its trailer" + played);
  return Report(kReplayUnreadable, "damaged: " + reader_.Problem() + played);
}

// The process exits at once through _Exit, which runs no atexit handlers and flushes nothing, so
// stdout is flushed first.
const char* ReplayPlayer::Crash(const char* message, int signal) {
  const int status = Crashed(message, signal);
  std::fflush(stdout);
  std::_Exit(status);
}

// Matches only when the very next record is a trailer recorded with a crash ending at this same
// update count. A signal must have the same number; a runtime error must have the same message and
// the same state hash, while a signal's state is not compared. The trailer is consumed by this
// read in every case. Anything else is reported as differed.
int ReplayPlayer::Crashed(const char* message, int signal) {
  const std::string what = signal ? "fatal signal " + std::to_string(signal) + " (" + FatalSignalName(signal) + ")"
                                  : std::string("runtime error: ") + message;
  ReplayRecord end;
  // What the recording did at this point: its trailer follows at once when it crashed here.
  if (reader_.Next(&end) == ReplayStatus::kOk && end.kind == ReplayKind::kEnd &&
      end.ending != ReplayEnding::kClosed && end.updates == updates_) {
    const bool sameError = signal ? end.ending == ReplayEnding::kSignal && end.value == signal
                                  : end.ending == ReplayEnding::kRuntimeError && end.text == message;
    const bool sameState = signal || end.hash == ReplayStateHash();
    if (sameError && sameState) {
      return Report(kReplayMatched,
                    "ended with the recorded " + what + " at update " + std::to_string(updates_) + ", final score " +
                        std::to_string(end.score),
                    true);
    }
  }
  return Report(kReplayDiffered,
                "went another way at update " + std::to_string(updates_) + ": the game ended with " + what +
                    " where the recording did not",
                false, updates_);
}
