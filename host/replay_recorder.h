// ReplayRecorder: the tap that keeps the replay of the running game. It always keeps
// it in memory, so that a runtime error or a fatal signal can leave the game that
// caused it in a crash replay file; with a file to record to, it also writes there,
// flushed about once a second of play (and at every suspend), so a killed game leaves
// a replay valid up to its last flush. Finish writes the trailer when the game ends.
#pragma once
#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/replay_writer.h"
#include "host/replay_input.h"
#include "host/replay_tap.h"

// The most a replay may take in memory: days of play. A game left running longer stops
// being recorded (its replay then reads as cut short there) rather than growing forever.
constexpr size_t kReplayMaxKeptBytes = size_t(256) << 20;

// The exit status of a run whose --record file could not be written.
constexpr int kRecordingUnwritten = 1;

class ReplayRecorder : public ReplayTap {
 public:
  // header's game version and settings are written as given; size and seed are taken
  // when the game is created. crashPath, when not empty, is where a crash replay goes.
  ReplayRecorder(ReplayHeader header, std::string crashPath, size_t maxBytes = kReplayMaxKeptBytes);
  ~ReplayRecorder() override;

  // Opens file for the recording, emptying it; false (with *error) when it cannot, or
  // when file is a symbolic link or not a regular file.
  bool RecordTo(const std::string& file, std::string* error);
  // True once writing the file failed (a full disk): said once on standard error, with
  // the reason, and onWriteFailed called; the game goes on, kept in memory only.
  bool WriteFailed() const { return writeFailed_; }
  void OnWriteFailed(void (*call)()) { onWriteFailed_ = call; }

  // The trailer, then the last flush. Once only; nothing is recorded after.
  void Finish();

  // The replay so far as a whole file, ended by a trailer for the game as it stands
  // (between updates), while recording goes on: what a page offers for download,
  // having no end of the program to write it at. Empty when there is no replay to
  // give (before the game is created, or past the memory limit).
  std::vector<uint8_t> Snapshot() const override;

  // Writes the replay so far to the crash path, a new file that nothing may stand at
  // already (neither a file nor a link), ended by a runtime error with message
  // (signal 0) or by a fatal signal. From a signal handler only async-signal-safe
  // calls are made. Returns the path written, or null when nothing could be.
  const char* WriteCrash(const char* message, int signal);

  const ReplayWriter& Writer() const { return writer_; }
  int64_t UpdatesRecorded() const { return updates_; }

  void Create(gxtkApp& app) override;
  void Update(gxtkApp& app) override;
  void Render(gxtkApp& app) override;
  void Suspend(gxtkApp& app) override;
  void Resume(gxtkApp& app) override;
  void Updated(gxtkApp& app) override;
  bool PlayingBack() const override { return false; }
  int Clock(int live) override;
  String StateText(const String& live) override;
  bool SaveRead(String*) override { return false; }
  int SaveResult(int live) override;
  void NetReply(int64_t id, int status, const std::string& body) override;
  const char* Crash(const char* message, int signal) override { return WriteCrash(message, signal); }

 private:
  void Put(const ReplayRecord& record);  // appends and republishes for the crash path
  void Simple(ReplayKind kind);
  ReplayRecord ClosedTrailer() const;  // the game as it stands, closed normally
  void NoteSize(gxtkApp& app);
  void NoteKeyNames();  // a kKeyNames record when the layout's names changed
  void Flush();
  void WriteFailed(int error);
  void Publish();

  ReplayHeader header_;
  ReplayWriter writer_;
  ReplayRecord scratch_;  // reused for every update, so recording allocates little
  ReplayInputState input_;
  bool created_ = false;
  bool finished_ = false;
  bool closed_ = false;  // finished by Finish, the trailer in writer_
  int width_ = 0, height_ = 0;  // the size last recorded
  std::string keyNames_;        // the layout's key names last recorded
  int64_t updates_ = 0;
  int file_ = -1;
  std::string filePath_;
  size_t flushed_ = 0;  // bytes already in file_
  bool writeFailed_ = false;
  void (*onWriteFailed_)() = nullptr;
  std::string crashPath_;
  size_t maxBytes_;
  bool full_ = false;  // the limit was reached: nothing more is recorded

  // What a signal handler may write: two slots, filled in turn, the live one named by
  // published_ (-1: none), so a handler never sees a half-made pair.
  struct Published {
    const uint8_t* data;
    size_t size;
    int64_t updates;
  };
  Published slots_[2] = {};
  std::atomic<int> published_{-1};
};
