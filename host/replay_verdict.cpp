// The JSON form of a playback's outcome.
#include "host/replay_verdict.h"

#include <cinttypes>
#include <cstdio>

namespace {

// The length of the valid UTF-8 sequence starting at text[i], or 0.
size_t Utf8Length(const std::string& text, size_t i) {
  // Callers must pass i < text.size(). Lead bytes 0x80 to 0xc1 and above 0xf4 are refused
  // outright, since they can only be continuation bytes or start overlong or out-of-range
  // sequences.
  const unsigned char c = static_cast<unsigned char>(text[i]);
  size_t length;
  uint32_t min;
  if (c < 0x80) return 1;
  if (c >= 0xc2 && c <= 0xdf) {
    length = 2;
    min = 0x80;
  } else if (c >= 0xe0 && c <= 0xef) {
    length = 3;
    min = 0x800;
  } else if (c >= 0xf0 && c <= 0xf4) {
    length = 4;
    min = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  // 0x7f >> length keeps the lead byte's payload bits: for a 3-byte lead 0xe2, 0xe2 & 0x0f gives
  // 2.
  uint32_t code = c & (0x7f >> length);
  for (size_t k = 1; k < length; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xc0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3f);
  }
  // Rejects overlong forms (0xe0 0x80 0x80 decodes to 0, below 0x800), values past U+10FFFF, and
  // UTF-16 surrogates.
  if (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
  return length;
}

}  // namespace

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    const size_t length = Utf8Length(text, i);
    // Only the one bad byte is replaced and skipped, so decoding picks up again at the next byte.
    if (length == 0) {
      out += "\xef\xbf\xbd";
      ++i;
      continue;
    }
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else {
      // Valid multibyte sequences are copied whole, untouched.
      out.append(text, i, length);
    }
    i += length;
  }
  return out + "\"";
}

std::string ReplayVerdictJson(const ReplayVerdict& v) {
  char numbers[256];
  std::snprintf(numbers, sizeof numbers,
                "\"seed\":%" PRIu32 ",\"seeded\":%s,\"updates\":%" PRId64
                ",\"seconds\":%.3f,\"game_updates\":%" PRId64 ",\"score\":%d,\"hash_ok\":%s",
                v.seed, v.seeded ? "true" : "false", v.updates, static_cast<double>(v.updates) / kReplayUpdatesPerSecond,
                v.gameUpdates, v.score, v.hashOk ? "true" : "false");
  // A negative divergedAt means the playback never went another way, written as JSON null.
  const std::string divergedAt = v.divergedAt < 0 ? "null" : std::to_string(v.divergedAt);
  return "{\"format\":" + std::to_string(v.format) + ",\"version\":" + JsonString(v.version) + "," + numbers +
         ",\"diverged_at\":" + divergedAt + ",\"status\":" + std::to_string(v.status) +
         ",\"reason\":" + JsonString(v.reason) + "}";
}
