// ReplayWriter: turns a replay header and records into bytes, appended to one growing
// buffer that the caller flushes wherever it likes (a file, a crash report).
//
// Layout, all integers little-endian: the magic "ZRPL"; the format version (varint);
// the game version (string); width and height (varints); the seed (4 bytes); the
// settings text (string); the header's check (4 bytes, over the header's bytes before
// it, see ReplayHeaderCheck). Then records, each a kind byte and its fields. A varint is
// LEB128 (7 bits a byte, low first), a signed one zig-zag coded first; a string is
// its byte count (varint) and its bytes; floats are their 4 IEEE bytes. An update
// carries a flags byte saying which of keys, characters, mouse and joystick changed
// since the previous update, then only those. A record is written whole or not at
// all, so any prefix that ends between records is a valid, cut-short replay.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/replay_records.h"

// Update flags: which parts follow.
constexpr uint8_t kReplayUpdateKeys = 1;
constexpr uint8_t kReplayUpdateChars = 2;
constexpr uint8_t kReplayUpdateMouse = 4;
constexpr uint8_t kReplayUpdateJoystick = 8;

class ReplayWriter {
 public:
  void Header(const ReplayHeader& header);
  void Record(const ReplayRecord& record);

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  const uint8_t* Data() const { return bytes_.data(); }
  size_t Size() const { return bytes_.size(); }
  size_t Capacity() const { return bytes_.capacity(); }
  // Grows the buffer ahead of need, so the caller knows when it moves.
  void Reserve(size_t bytes) { bytes_.reserve(bytes); }

 private:
  void Byte(uint8_t b) { bytes_.push_back(b); }
  void Varint(uint64_t value);
  void Signed(int64_t value);
  void Word(uint32_t value);
  void Float(float value);
  void Text(const std::string& text);
  void Input(const ReplayInputDelta& input);

  std::vector<uint8_t> bytes_;
};
