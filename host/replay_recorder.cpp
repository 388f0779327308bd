// Recording a game's run into memory and, when asked, a file.
#include "host/replay_recorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "devices/key_names.h"
#include "framework/random.h"
#include "host/app.h"
#include "host/fatal_signals.h"
#include "host/controls_store.h"
#include "host/settings_store.h"
#include "runtime/errors.h"

namespace {

// Room added ahead of need; a record is far smaller, so the buffer moves only between
// records (see Put).
constexpr size_t kGrowBy = 64 * 1024;

// Unsigned LEB128 into out; returns the bytes written. Plain arithmetic, fit for a
// signal handler.
size_t PutVarint(uint8_t* out, uint64_t value) {
  size_t n = 0;
  while (value >= 0x80) {
    out[n++] = static_cast<uint8_t>(value | 0x80);
    value >>= 7;
  }
  out[n++] = static_cast<uint8_t>(value);
  return n;
}

size_t PutSigned(uint8_t* out, int64_t value) {
  const uint64_t u = static_cast<uint64_t>(value);
  return PutVarint(out, (u << 1) ^ (value < 0 ? ~uint64_t(0) : 0));
}

void WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    size -= static_cast<size_t>(n);
  }
}

}  // namespace

ReplayRecorder::ReplayRecorder(ReplayHeader header, std::string crashPath, size_t maxBytes)
    : header_(std::move(header)), crashPath_(std::move(crashPath)), maxBytes_(maxBytes) {
  writer_.Reserve(kGrowBy);
}

ReplayRecorder::~ReplayRecorder() {
  if (replay_tap == this) replay_tap = nullptr;
  if (file_ >= 0) close(file_);
  if (created_) {
    DropControlsHandOver();
    SettingsStore().DropHandOver();
  }
}

bool ReplayRecorder::RecordTo(const std::string& file, std::string* error) {
  // Never through a link laid at the name, and never into a FIFO or device (O_NONBLOCK:
  // opening a FIFO with no reader would otherwise wait, or fail only later).
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int failed = errno;
    struct stat st;
    if (failed == ELOOP) {
      *error = "it is a symbolic link";
    } else if (lstat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      *error = "not a regular file";  // a FIFO no one reads (ENXIO), a directory
    } else {
      *error = std::strerror(failed);
    }
    return false;
  }
  struct stat st;
  const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (!regular) {
    *error = "not a regular file";
    close(fd);
    return false;
  }
  // Emptied only once known to be a regular file of its own.
  if (ftruncate(fd, 0) != 0) {
    *error = std::strerror(errno);
    close(fd);
    return false;
  }
  file_ = fd;
  filePath_ = file;
  return true;
}

void ReplayRecorder::WriteFailed(int error) {
  writeFailed_ = true;
  PrintStderr("Zorblat: the replay could not be written to %s: %s; the game goes on without recording it\n",
              filePath_.c_str(), error ? std::strerror(error) : "nothing was written");
  if (onWriteFailed_) onWriteFailed_();
}

void ReplayRecorder::Publish() {
  const int next = published_.load(std::memory_order_relaxed) == 0 ? 1 : 0;
  slots_[next] = {writer_.Data(), writer_.Size(), updates_};
  published_.store(next, std::memory_order_release);
}

void ReplayRecorder::Put(const ReplayRecord& record) {
  if (finished_ || full_) return;
  if (writer_.Size() >= maxBytes_) {
    full_ = true;
    Flush();
    PrintStderr("Zorblat: this game's replay reached %zu bytes and is not recorded further\n", maxBytes_);
    return;
  }
  if (writer_.Capacity() - writer_.Size() < kGrowBy / 2) {
    // The buffer moves: a signal meanwhile finds nothing published rather than freed
    // memory.
    published_.store(-1, std::memory_order_release);
    writer_.Reserve(writer_.Capacity() + kGrowBy + writer_.Capacity() / 2);
  }
  writer_.Record(record);
  Publish();
}

void ReplayRecorder::Simple(ReplayKind kind) {
  scratch_.kind = kind;
  Put(scratch_);
}

void ReplayRecorder::NoteSize(gxtkApp& app) {
  if (app.graphics->Width() == width_ && app.graphics->Height() == height_) return;
  width_ = app.graphics->Width();
  height_ = app.graphics->Height();
  scratch_.kind = ReplayKind::kSize;
  scratch_.width = width_;
  scratch_.height = height_;
  Put(scratch_);
}

void ReplayRecorder::NoteKeyNames() {
  std::string now = KeyLayoutNamesNow();
  if (now == keyNames_) return;
  keyNames_ = std::move(now);
  scratch_.kind = ReplayKind::kKeyNames;
  scratch_.text = keyNames_;
  Put(scratch_);
}

void ReplayRecorder::Create(gxtkApp& app) {
  if (created_) return;
  created_ = true;
  header_.width = width_ = app.graphics->Width();
  header_.height = height_ = app.graphics->Height();
  header_.seed = static_cast<uint32_t>(rt_random_Seed);
  // The controls the game is about to load. Remapping later is driven by recorded
  // input, so only the start needs keeping; absent means the file gave none.
  RegularFile controls = LoadControlsText(ControlsFilePath(), kControlsKeptBytes);
  if (controls.status == RegularFileStatus::kRead) header_.SetSetting(kReplayControlsSetting, controls.bytes);
  keyNames_ = KeyLayoutNamesNow();
  header_.SetSetting(kReplayKeyNamesSetting, keyNames_);
  HandOverControlsRead(std::move(controls));
  // The settings likewise: effects at 40 % play back at 40 % on any machine.
  RegularFile settings = SettingsStore().Load(SettingsFilePath(), kConfKeptBytes);
  if (settings.status == RegularFileStatus::kRead) header_.SetSetting(kReplaySettingsFileSetting, settings.bytes);
  SettingsStore().HandOver(std::move(settings));
  writer_.Header(header_);
  Simple(ReplayKind::kCreate);
  Flush();
}

void ReplayRecorder::Update(gxtkApp& app) {
  if (full_ || finished_) return;
  NoteSize(app);
  // The player may switch layouts at any moment; the game reads the names as it draws.
  NoteKeyNames();
  scratch_.kind = ReplayKind::kUpdate;
  input_.Take(*app.input, &scratch_.input);
  ++updates_;
  Put(scratch_);
  if (full_) --updates_;  // this one did not make it
}

void ReplayRecorder::Updated(gxtkApp&) {
  if (full_ || finished_ || updates_ % kReplayHashEvery != 0) return;
  scratch_.kind = ReplayKind::kHash;
  scratch_.value = updates_;
  scratch_.hash = ReplayStateHash();
  Put(scratch_);
  Flush();
}

void ReplayRecorder::Render(gxtkApp& app) {
  NoteSize(app);
  Simple(ReplayKind::kRender);
}

void ReplayRecorder::Suspend(gxtkApp&) {
  Simple(ReplayKind::kSuspend);
  Flush();  // the player may never come back
}

void ReplayRecorder::Resume(gxtkApp&) { Simple(ReplayKind::kResume); }

int ReplayRecorder::Clock(int live) {
  scratch_.kind = ReplayKind::kClock;
  scratch_.value = live;
  Put(scratch_);
  return live;
}

String ReplayRecorder::StateText(const String& live) {
  scratch_.kind = ReplayKind::kStateText;
  std::vector<unsigned char> bytes;
  live.Save(bytes);
  scratch_.text.assign(bytes.begin(), bytes.end());
  Put(scratch_);
  return live;
}

int ReplayRecorder::SaveResult(int live) {
  scratch_.kind = ReplayKind::kSaveResult;
  scratch_.value = live;
  Put(scratch_);
  return live;
}

void ReplayRecorder::NetReply(int64_t id, int status, const std::string& body) {
  scratch_.kind = ReplayKind::kNetReply;
  scratch_.value = id;
  scratch_.status = status;
  scratch_.text = body;
  Put(scratch_);
}

void ReplayRecorder::Flush() {
  if (file_ < 0 || writeFailed_ || flushed_ == writer_.Size()) return;
  const uint8_t* data = writer_.Data() + flushed_;
  size_t size = writer_.Size() - flushed_;
  while (size > 0) {
    const ssize_t n = write(file_, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      WriteFailed(n < 0 ? errno : 0);
      return;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  flushed_ = writer_.Size();
}

ReplayRecord ReplayRecorder::ClosedTrailer() const {
  ReplayRecord end;
  end.kind = ReplayKind::kEnd;
  end.ending = ReplayEnding::kClosed;
  end.updates = updates_;
  end.score = ReplayScore();
  end.hash = ReplayStateHash();
  return end;
}

void ReplayRecorder::Finish() {
  if (finished_ || full_ || !created_) return;
  Put(ClosedTrailer());
  finished_ = closed_ = true;
  Flush();
  if (file_ < 0) return;
  // A disk that took the bytes into its cache may still refuse them here.
  if (!writeFailed_ && fsync(file_) != 0) WriteFailed(errno);
  if (close(file_) != 0 && !writeFailed_) WriteFailed(errno);
  file_ = -1;
}

std::vector<uint8_t> ReplayRecorder::Snapshot() const {
  if (full_ || !created_) return {};
  if (closed_) return writer_.Bytes();  // its trailer is written already
  if (finished_) return {};            // a crash's trailer went to the crash file only
  ReplayWriter trailer;
  trailer.Record(ClosedTrailer());
  std::vector<uint8_t> bytes;
  bytes.reserve(writer_.Size() + trailer.Size());
  bytes.insert(bytes.end(), writer_.Bytes().begin(), writer_.Bytes().end());
  bytes.insert(bytes.end(), trailer.Bytes().begin(), trailer.Bytes().end());
  return bytes;
}

const char* ReplayRecorder::WriteCrash(const char* message, int signal) {
  if (crashPath_.empty()) return nullptr;
  const int slot = published_.load(std::memory_order_acquire);
  // A replay that stopped at its limit no longer leads up to this crash.
  if (slot < 0 || finished_ || full_) return nullptr;
  const Published shown = slots_[slot];
  // The trailer, made on the stack: the state hash and score are read only when no
  // signal is in flight (the game's memory may be what went wrong).
  uint8_t trailer[64 + 1024];
  size_t n = 0;
  trailer[n++] = static_cast<uint8_t>(ReplayKind::kEnd);
  trailer[n++] = static_cast<uint8_t>(signal ? ReplayEnding::kSignal : ReplayEnding::kRuntimeError);
  n += PutVarint(trailer + n, static_cast<uint64_t>(shown.updates));
  n += PutSigned(trailer + n, signal ? 0 : ReplayScore());
  const uint32_t hash = signal ? 0 : ReplayStateHash();
  for (int i = 0; i < 4; ++i) trailer[n++] = static_cast<uint8_t>(hash >> (8 * i));
  n += PutSigned(trailer + n, signal);
  // A runtime error's message, or the fatal signal's name.
  if (signal) message = FatalSignalName(signal);
  size_t length = 0;
  if (message) {
    while (message[length] && length < 1024) ++length;
  }
  n += PutVarint(trailer + n, length);
  for (size_t i = 0; i < length; ++i) trailer[n++] = static_cast<uint8_t>(message[i]);

  const std::string::size_type slash = crashPath_.rfind('/');
  if (slash != std::string::npos && slash > 0) {
    crashPath_[slash] = 0;  // the folder, made if missing (its parents must exist)
    mkdir(crashPath_.c_str(), 0700);
    crashPath_[slash] = '/';
  }
  // Only a file of its own: never through a link or over anything already there.
  const int fd = open(crashPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  WriteAll(fd, shown.data, shown.size);
  WriteAll(fd, trailer, n);
  close(fd);
  finished_ = true;
  return crashPath_.c_str();
}
