// Writing replay bytes (layout in replay_writer.h).
#include "framework/replay_writer.h"

#include <cstring>

// Each byte carries the low 7 bits, with the high bit set while more bytes follow. For example,
// 300 is written as 0xAC and then 0x02.
void ReplayWriter::Varint(uint64_t value) {
  while (value >= 0x80) {
    Byte(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  Byte(static_cast<uint8_t>(value));
}

void ReplayWriter::Signed(int64_t value) {
  const uint64_t u = static_cast<uint64_t>(value);
  // Zig-zag coding shifts the value left and, for negatives, flips every bit, so small magnitudes
  // stay short: -1 becomes 1, 1 becomes 2 and -2 becomes 3.
  Varint((u << 1) ^ (value < 0 ? ~uint64_t(0) : 0));
}

void ReplayWriter::Word(uint32_t value) {
  // Least significant byte first, so 0x11223344 is written as 44 33 22 11.
  for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(value >> (8 * i)));
}

void ReplayWriter::Float(float value) {
  uint32_t bits;
  // Copying through memcpy takes the float's bit pattern without converting its value.
  std::memcpy(&bits, &value, sizeof bits);
  Word(bits);
}

void ReplayWriter::Text(const std::string& text) {
  Varint(text.size());
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ReplayWriter::Header(const ReplayHeader& header) {
  // The check must cover only this header's bytes, even if the buffer already held data, so their
  // start is noted first.
  const size_t start = bytes_.size();
  bytes_.insert(bytes_.end(), kReplayMagic, kReplayMagic + sizeof kReplayMagic);
  Varint(kReplayFormatVersion);
  Text(header.gameVersion);
  Varint(static_cast<uint32_t>(header.width));
  Varint(static_cast<uint32_t>(header.height));
  Word(header.seed);
  Text(header.settings);
  // The check covers the header from the magic through the settings text and is appended after
  // them.
  Word(ReplayHeaderCheck(bytes_.data() + start, bytes_.size() - start));
}

void ReplayWriter::Input(const ReplayInputDelta& input) {
  uint8_t flags = 0;
  if (!input.keys.empty()) flags |= kReplayUpdateKeys;
  if (!input.chars.empty()) flags |= kReplayUpdateChars;
  if (input.mouseMoved) flags |= kReplayUpdateMouse;
  if (input.joystickChanged) flags |= kReplayUpdateJoystick;
  // The flags byte tells the reader which parts follow, so an update with no changes is the single
  // byte 0.
  Byte(flags);
  if (flags & kReplayUpdateKeys) {
    Varint(input.keys.size());
    for (const auto& [code, state] : input.keys) {
      Varint(static_cast<uint32_t>(code));
      Varint(static_cast<uint32_t>(state));
    }
  }
  if (flags & kReplayUpdateChars) {
    Varint(input.chars.size());
    for (int c : input.chars) Varint(static_cast<uint32_t>(c));
  }
  if (flags & kReplayUpdateMouse) {
    Float(input.mouseX);
    Float(input.mouseY);
  }
  if (flags & kReplayUpdateJoystick) {
    Byte(input.joyPresent ? 1 : 0);
    // Every axis follows the presence byte, whether or not a joystick is present.
    for (float axis : input.joy) Float(axis);
  }
}

void ReplayWriter::Record(const ReplayRecord& record) {
  // Records without fields (create, render, suspend, resume) are this kind byte alone.
  Byte(static_cast<uint8_t>(record.kind));
  switch (record.kind) {
    case ReplayKind::kCreate:
    case ReplayKind::kRender:
    case ReplayKind::kSuspend:
    case ReplayKind::kResume:
      break;
    case ReplayKind::kUpdate:
      Input(record.input);
      break;
    case ReplayKind::kSize:
      Varint(static_cast<uint32_t>(record.width));
      Varint(static_cast<uint32_t>(record.height));
      break;
    case ReplayKind::kClock:
    case ReplayKind::kSaveResult:
      Signed(record.value);
      break;
    case ReplayKind::kStateText:
    case ReplayKind::kKeyNames:
      Text(record.text);
      break;
    case ReplayKind::kHash:
      // Here the value goes as a plain varint rather than zig-zag coded.
      Varint(static_cast<uint64_t>(record.value));
      Word(record.hash);
      break;
    case ReplayKind::kNetReply:
      Varint(static_cast<uint64_t>(record.value));
      Varint(static_cast<uint32_t>(record.status));
      Text(record.text);
      break;
    case ReplayKind::kEnd:
      // The fields of the end record are read back in exactly this order.
      Byte(static_cast<uint8_t>(record.ending));
      Varint(static_cast<uint64_t>(record.updates));
      Signed(record.score);
      Word(record.hash);
      Signed(record.value);
      Text(record.text);
      break;
  }
}
