// ReplayPlayer: plays a replay file through the host's own hooks, answering every
// input, size, clock and state file read of the game from the file instead of the
// devices, and checks the game's state hash where the recording has one. At the end it
// prints one line naming the file: the final score and whether the hash matched, or
// where the game went another way, or why the file could not be played to its end.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/replay_reader.h"
#include "host/replay_input.h"
#include "host/replay_tap.h"
#include "host/replay_verdict.h"

class ReplayWindow;

// Exit statuses of a playback.
constexpr int kReplayMatched = 0;     // played to the end, same score and state hash
constexpr int kReplayDiffered = 1;    // the game went another way
constexpr int kReplayUnreadable = 2;  // another format version, damaged, or cut short
constexpr int kReplayStopped = 3;     // stopped before its end (window closed, stop signal)
// Step's answer while records remain to be played.
constexpr int kReplayPlaying = -1;

// A replay file read whole, with its header.
struct ReplayFile {
  std::string path;
  std::vector<uint8_t> bytes;
  ReplayHeader header;
  ReplayStatus status = ReplayStatus::kDamaged;  // of the header
  uint32_t format = 0;                            // the format version it names, once read
  std::string problem;                            // when status is not kOk
  bool ioError = false;                           // the file could not be read at all
};
// Files larger than this are refused unread: an hour of play is a few megabytes.
constexpr long kReplayMaxFileBytes = 512L << 20;
ReplayFile LoadReplayFile(const std::string& path, long maxBytes = kReplayMaxFileBytes);
// The line for a file whose header cannot be played ("Replay F: damaged: ..."), and
// the reason alone ("damaged: ...").
std::string ReplayRefusal(const ReplayFile& file);
std::string ReplayRefusalReason(const ReplayFile& file);
// What the marker over a shown playback says: "REPLAY 4x", "REPLAY max".
std::string ReplayMarkerText(int updatesPerFrame);

class ReplayPlayer : public ReplayTap {
 public:
  explicit ReplayPlayer(ReplayFile file);
  ~ReplayPlayer() override;

  // Plays every record; updatesPerFrame 0 = as fast as possible. Prints the outcome
  // and returns the exit status.
  int Play(gxtkApp& app, ReplayWindow& window, int updatesPerFrame);

  // Plays the next record: kReplayPlaying while more follow, else (the outcome printed)
  // the exit status. For a loop that paces itself, such as a browser's frames.
  int Step(gxtkApp& app, ReplayWindow& window);
  // The kind of the record Step played last, and whether the next one is an update.
  ReplayKind Played() const { return played_; }
  bool NextIsUpdate() const;

  // A runtime error or fatal signal during playback: compares it with how the
  // recording ended, prints the outcome and returns the exit status.
  int Crashed(const char* message, int signal);

  int64_t UpdatesPlayed() const { return updates_; }
  // Say the outcome as one JSON object (ReplayVerdictJson) instead of a line.
  void SayAsJson(bool json) { json_ = json; }
  const ReplayVerdict& Verdict() const { return verdict_; }
  // The outcome as printed, without "Replay FILE: ", and the whole line.
  const std::string& LastReport() const { return report_; }
  const std::string& LastLine() const { return line_; }

  void Create(gxtkApp& app) override;
  void Update(gxtkApp& app) override;
  void Render(gxtkApp& app) override;
  void Suspend(gxtkApp& app) override;
  void Resume(gxtkApp& app) override;
  void Updated(gxtkApp&) override {}
  // The "REPLAY" marker with the speed, in a corner of a shown window.
  void Overlay(gxtkApp& app) override;
  // The speed the marker names (updates per frame, 0 as fast as possible), and whether
  // the frames are shown at all; Play sets both for itself.
  void ShowMarker(bool shown, int updatesPerFrame) {
    markerShown_ = shown;
    markerSpeed_ = updatesPerFrame;
  }
  bool PlayingBack() const override { return true; }
  int Clock(int live) override;
  String StateText(const String& live) override;
  bool SaveRead(String* text) override;
  int SaveResult(int live) override;
  const char* Crash(const char* message, int signal) override;

 private:
  bool Answer(ReplayKind kind, const char* what, ReplayRecord* record);
  void Diverge(const std::string& why);
  void Hooked(ReplayKind kind);
  // Prints the outcome and returns status; divergedAt as in ReplayVerdict.
  int Report(int status, const std::string& text, bool hashOk = false, int64_t divergedAt = -1);
  int Finish(const ReplayRecord& end);
  int Unfinished(ReplayStatus status);  // the file ran out (or broke) before its trailer
  void Pace(ReplayWindow& window, int updatesPerFrame);

  ReplayFile file_;
  ReplayReader reader_;
  ReplayInputState input_;
  ReplayInputDelta pending_;
  ReplayKind expected_ = ReplayKind::kCreate;  // the hook the driver is running
  ReplayKind played_ = ReplayKind::kCreate;    // the record Step played last
  bool hooked_ = false;                          // that hook reached the tap
  bool diverged_ = false;
  std::string divergence_;
  ReplayStatus readFailure_ = ReplayStatus::kOk;  // of a read inside a hook
  int64_t updates_ = 0;
  double frameStart_ = -1;
  int inFrame_ = 0;
  std::string report_;
  std::string line_;
  bool json_ = false;
  bool markerShown_ = false;
  int markerSpeed_ = 1;
  ReplayVerdict verdict_;
};
