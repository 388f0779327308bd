// Fuzz target: the replay reader fed any bytes, as `zorblat --replay` feeds it a file.
// It must stay inside the bytes, keep every field within what the game can take (key
// codes and states, characters, pointer positions and axes that are numbers in range,
// window sides), hand out a trailer only when it ends the bytes, stop for good once it
// says the file is cut short, damaged or of another version, and whatever it read must
// write back to bytes that read as the very same header and records.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "devices/input.h"
#include "framework/replay_reader.h"
#include "framework/replay_writer.h"

namespace {

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool Same(const ReplayRecord& a, const ReplayRecord& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case ReplayKind::kUpdate: {
      const ReplayInputDelta& x = a.input;
      const ReplayInputDelta& y = b.input;
      if (x.keys != y.keys || x.chars != y.chars || x.mouseMoved != y.mouseMoved ||
          x.joystickChanged != y.joystickChanged) {
        return false;
      }
      if (x.mouseMoved && !(SameBits(x.mouseX, y.mouseX) && SameBits(x.mouseY, y.mouseY))) return false;
      if (x.joystickChanged) {
        if (x.joyPresent != y.joyPresent) return false;
        for (int i = 0; i < 6; ++i) {
          if (!SameBits(x.joy[i], y.joy[i])) return false;
        }
      }
      return true;
    }
    case ReplayKind::kSize: return a.width == b.width && a.height == b.height;
    case ReplayKind::kClock:
    case ReplayKind::kSaveResult: return a.value == b.value;
    case ReplayKind::kStateText:
    case ReplayKind::kKeyNames: return a.text == b.text;
    case ReplayKind::kHash: return a.value == b.value && a.hash == b.hash;
    case ReplayKind::kNetReply: return a.value == b.value && a.status == b.status && a.text == b.text;
    case ReplayKind::kEnd:
      return a.ending == b.ending && a.updates == b.updates && a.score == b.score && a.hash == b.hash &&
             a.value == b.value && a.text == b.text;
    default: return true;
  }
}

void CheckFields(const ReplayRecord& r) {
  if (r.kind == ReplayKind::kUpdate) {
    for (const auto& [code, state] : r.input.keys) {
      if (code < 0 || code >= kKeyCodeCount || state < 0 || state > 511) abort();
    }
    if (r.input.chars.size() > 32 || r.input.joyPresent < 0 || r.input.joyPresent > 1) abort();
    for (int c : r.input.chars) {
      if (c < 0 || c > kReplayMaxChar) abort();
    }
    // Written this way round, a NaN aborts too.
    if (r.input.mouseMoved && !(std::fabs(r.input.mouseX) <= kReplayMaxPointer &&
                                std::fabs(r.input.mouseY) <= kReplayMaxPointer)) {
      abort();
    }
    if (r.input.joystickChanged) {
      for (float axis : r.input.joy) {
        if (!(std::fabs(axis) <= 1.0f)) abort();
      }
    }
  }
  if (r.kind == ReplayKind::kNetReply &&
      (r.value < 1 || r.status < 0 || r.status > kReplayMaxNetStatus || r.text.size() > kReplayMaxNetBody)) {
    abort();
  }
  if (r.kind == ReplayKind::kSize &&
      (r.width < 1 || r.height < 1 || r.width > kReplayMaxSide || r.height > kReplayMaxSide)) {
    abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Its own copy of exactly `size` bytes, so a read past them is a sanitizer report.
  const std::vector<uint8_t> bytes(data, data + size);
  ReplayReader reader(bytes.data(), bytes.size());
  ReplayHeader header;
  const ReplayStatus headerStatus = reader.ReadHeader(&header);
  if (reader.Offset() > size) abort();
  if (headerStatus != ReplayStatus::kOk) {
    if (reader.Problem().empty()) abort();
    return 0;
  }
  if (header.width < 1 || header.height < 1) abort();

  std::vector<ReplayRecord> records;
  ReplayRecord record;
  ReplayStatus status;
  int64_t updates = 0;
  while ((status = reader.Next(&record)) == ReplayStatus::kOk) {
    if (reader.Offset() > size) abort();
    CheckFields(record);
    if (record.kind == ReplayKind::kUpdate) ++updates;
    if (reader.Updates() != updates) abort();
    records.push_back(record);
  }
  // Stuck once stopped.
  if (reader.Next(&record) != status) abort();
  if (!records.empty() && records.back().kind == ReplayKind::kEnd && status != ReplayStatus::kFinished) abort();
  if (status == ReplayStatus::kFinished) {
    if (records.empty() || records.back().kind != ReplayKind::kEnd || reader.Offset() != size) abort();
  } else if (reader.Problem().empty()) {
    abort();
  }

  // Written back, the same header and records read again.
  ReplayWriter writer;
  writer.Header(header);
  for (const ReplayRecord& r : records) writer.Record(r);
  ReplayReader again(writer.Data(), writer.Size());
  ReplayHeader header2;
  if (again.ReadHeader(&header2) != ReplayStatus::kOk) abort();
  if (header2.gameVersion != header.gameVersion || header2.width != header.width || header2.height != header.height ||
      header2.seed != header.seed || header2.settings != header.settings) {
    abort();
  }
  for (const ReplayRecord& r : records) {
    ReplayRecord back;
    if (again.Next(&back) != ReplayStatus::kOk || !Same(back, r)) abort();
  }
  const ReplayStatus end = again.Next(&record);
  if (end != (status == ReplayStatus::kFinished ? ReplayStatus::kFinished : ReplayStatus::kCutShort)) abort();
  return 0;
}
