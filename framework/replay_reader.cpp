// Reading replay bytes (layout in replay_writer.h). Every read checks the bytes left
// first, so nothing is read or allocated beyond the data given.
#include "framework/replay_reader.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "devices/input.h"
#include "framework/replay_writer.h"

namespace {

// At most this many key changes in one update: every key code once.
constexpr uint64_t kMaxKeyChanges = kKeyCodeCount;
// A key state is the down flag (256) and a press count below 256.
constexpr uint64_t kMaxKeyState = 511;
// The device queues at most this many characters per update.
constexpr uint64_t kMaxChars = 32;
// A flags byte with any bit outside these four makes the update damaged.
constexpr uint8_t kKnownUpdateFlags =
    kReplayUpdateKeys | kReplayUpdateChars | kReplayUpdateMouse | kReplayUpdateJoystick;

}  // namespace

// Written as size_ - pos_ so no sum can overflow, with pos_ never past size_; a shortfall sets
// cut_, which later tells cut short from damaged.
bool ReplayReader::Need(size_t n) {
  if (size_ - pos_ >= n) return true;
  cut_ = true;
  return false;
}

bool ReplayReader::Byte(uint8_t* out) {
  if (!Need(1)) return false;
  *out = data_[pos_++];
  return true;
}

// Little-endian base 128: seven bits per byte, high bit set on all but the last, so bytes 0xAC
// 0x02 give 0x2C | 2 << 7 = 300. The tenth byte (shift 63) may carry only bit 0, and a tenth byte
// that still has its high bit set is too long.
bool ReplayReader::Varint(uint64_t* out) {
  uint64_t value = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    uint8_t b;
    if (!Byte(&b)) return false;
    const uint64_t bits = b & 0x7f;
    if (shift == 63 && bits > 1) return Damaged("a number too large");
    value |= bits << shift;
    if (!(b & 0x80)) {
      *out = value;
      return true;
    }
  }
  return Damaged("a number too long");
}

bool ReplayReader::Signed(int64_t* out) {
  uint64_t u;
  if (!Varint(&u)) return false;
  *out = static_cast<int64_t>((u >> 1) ^ (~(u & 1) + 1));
  return true;
}

bool ReplayReader::SignedInt(int* out) {
  int64_t value;
  if (!Signed(&value)) return false;
  // The 64-bit value is range-checked before narrowing, so an out-of-range number is damaged
  // rather than truncated.
  if (value < INT_MIN || value > INT_MAX) return Damaged("a number out of range");
  *out = static_cast<int>(value);
  return true;
}

bool ReplayReader::Word(uint32_t* out) {
  if (!Need(4)) return false;
  uint32_t value = 0;
  // Assembled little-endian byte by byte, so the result does not depend on the host's byte order.
  for (int i = 0; i < 4; ++i) value |= uint32_t(data_[pos_ + i]) << (8 * i);
  pos_ += 4;
  *out = value;
  return true;
}

bool ReplayReader::Float(float* out) {
  uint32_t bits;
  if (!Word(&bits)) return false;
  // memcpy reinterprets the four bytes as a float's bits; NaN and infinities pass here, and
  // Bounded rejects them.
  std::memcpy(out, &bits, sizeof bits);
  return true;
}

bool ReplayReader::Bounded(float* out, float limit, const char* what) {
  if (!Float(out)) return false;
  // Written this way round, a NaN fails the test too.
  if (!(*out >= -limit && *out <= limit)) return Damaged(std::string(what) + " out of range");
  return true;
}

bool ReplayReader::Text(std::string* out) {
  uint64_t length;
  if (!Varint(&length)) return false;
  // A huge claimed length fails as cut short before assign can allocate anything.
  if (length > size_ - pos_) {  // checked before anything is allocated
    cut_ = true;
    return false;
  }
  out->assign(reinterpret_cast<const char*>(data_ + pos_), static_cast<size_t>(length));
  pos_ += static_cast<size_t>(length);
  return true;
}

bool ReplayReader::Side(int* out) {
  uint64_t value;
  if (!Varint(&value)) return false;
  // Sides run from 1 to kReplayMaxSide, so 0 is damaged.
  if (value < 1 || value > kReplayMaxSide) return Damaged("a window side of " + std::to_string(value));
  *out = static_cast<int>(value);
  return true;
}

bool ReplayReader::Damaged(const std::string& why) {
  // Only the first damage keeps its message and byte offset; later calls still set damaged_ but
  // leave problem_ alone.
  if (!damaged_) problem_ = why + " at byte " + std::to_string(pos_);
  damaged_ = true;
  return false;
}

ReplayStatus ReplayReader::Fail(ReplayStatus status) {
  // The status is kept in stuck_, so Next returns it again on every later call.
  stuck_ = status;
  return status;
}

ReplayStatus ReplayReader::ReadHeader(ReplayHeader* header) {
  uint8_t magic[sizeof kReplayMagic];
  // Reads up to four bytes and stops at the end with cut_ set, so pos_ counts the bytes actually
  // read.
  for (uint8_t& b : magic) {
    if (!Byte(&b)) break;
  }
  if (cut_ || std::memcmp(magic, kReplayMagic, sizeof magic) != 0) {
    // Even a few bytes that are not our magic are no replay, cut or not.
    const size_t have = pos_;
    // Only the bytes read are compared: two bytes "ZR" are cut short, "ZX" is not a replay, and no
    // bytes at all compare equal and count as empty.
    if (std::memcmp(magic, kReplayMagic, have) != 0) {
      problem_ = "not a replay file";
      damaged_ = true;
      return Fail(ReplayStatus::kDamaged);
    }
    problem_ = have == 0 ? "empty" : "cut short in the header";
    return Fail(ReplayStatus::kCutShort);
  }
  uint64_t version = 0;
  if (!Varint(&version)) return HeaderFailed("the format version");
  if (version != kReplayFormatVersion) {
    // The stored version is clamped to UINT32_MAX for Version(), while the message shows the full
    // number.
    version_ = static_cast<uint32_t>(version > UINT32_MAX ? UINT32_MAX : version);
    problem_ = "format version " + std::to_string(version) + ", this game reads version " +
               std::to_string(kReplayFormatVersion);
    return Fail(ReplayStatus::kOtherVersion);
  }
  version_ = kReplayFormatVersion;

  // The field's start is kept so that a bad value can be reported at its first byte rather than
  // where reading stopped.
  const size_t versionAt = pos_;
  if (!Text(&header->gameVersion)) return HeaderFailed("the game version");
  if (header->gameVersion.size() > kReplayMaxGameVersion ||
      !std::all_of(header->gameVersion.begin(), header->gameVersion.end(),
                   [](char c) { return c > ' ' && c < 127; })) {
    pos_ = versionAt;
    Damaged("the game version is not a version");
    return HeaderFailed("the game version");
  }
  if (!Side(&header->width) || !Side(&header->height)) return HeaderFailed("the window size");
  if (!Word(&header->seed)) return HeaderFailed("the seed");
  const size_t settingsAt = pos_;
  if (!Text(&header->settings)) return HeaderFailed("the settings");
  std::string why;
  if (!ReplaySettingsWellFormed(header->settings, &why)) {
    pos_ = settingsAt;
    Damaged(why);
    return HeaderFailed("the settings");
  }
  // The check covers every header byte before it, from the magic on, since data_ starts at the
  // file's first byte.
  const size_t checkAt = pos_;
  uint32_t check = 0;
  if (!Word(&check)) return HeaderFailed("the header's check");
  if (check != ReplayHeaderCheck(data_, checkAt)) {
    pos_ = checkAt;
    Damaged("the header's check does not match its bytes");
    return HeaderFailed("the header's check");
  }
  return ReplayStatus::kOk;
}

// Damage takes precedence over a shortfall; either way problem_ is rewritten to name the field.
ReplayStatus ReplayReader::HeaderFailed(const char* field) {
  if (damaged_) {
    problem_ = "a damaged header (" + std::string(field) + "): " + problem_;
    return Fail(ReplayStatus::kDamaged);
  }
  problem_ = "cut short in the header (" + std::string(field) + ")";
  return Fail(ReplayStatus::kCutShort);
}

bool ReplayReader::Input(ReplayInputDelta* input) {
  uint8_t flags;
  if (!Byte(&flags)) return false;
  if (flags & ~kKnownUpdateFlags) return Damaged("unknown update flags");
  // Keys and chars are cleared for a reused record, but the mouse and joystick values are kept
  // when their flags are unset.
  input->keys.clear();
  input->chars.clear();
  input->mouseMoved = (flags & kReplayUpdateMouse) != 0;
  input->joystickChanged = (flags & kReplayUpdateJoystick) != 0;
  if (flags & kReplayUpdateKeys) {
    uint64_t count;
    if (!Varint(&count)) return false;
    // A key list that is flagged has at least one entry, and at most kKeyCodeCount, which keeps
    // the loop bounded.
    if (count == 0 || count > kMaxKeyChanges) return Damaged("a count of " + std::to_string(count) + " key changes");
    for (uint64_t i = 0; i < count; ++i) {
      uint64_t code, state;
      if (!Varint(&code) || !Varint(&state)) return false;
      if (code >= static_cast<uint64_t>(kKeyCodeCount)) return Damaged("key code " + std::to_string(code));
      // 511 is the down flag 256 plus a press count of at most 255.
      if (state > kMaxKeyState) return Damaged("key state " + std::to_string(state));
      input->keys.emplace_back(static_cast<int>(code), static_cast<int>(state));
    }
  }
  if (flags & kReplayUpdateChars) {
    uint64_t count;
    if (!Varint(&count)) return false;
    if (count == 0 || count > kMaxChars) return Damaged("a count of " + std::to_string(count) + " characters");
    for (uint64_t i = 0; i < count; ++i) {
      uint64_t c;
      if (!Varint(&c)) return false;
      if (c > static_cast<uint64_t>(kReplayMaxChar)) return Damaged("a character out of range");
      input->chars.push_back(static_cast<int>(c));
    }
  }
  // Positions are read only when the mouse flag is set, each within plus or minus
  // kReplayMaxPointer.
  if (input->mouseMoved && !(Bounded(&input->mouseX, kReplayMaxPointer, "a pointer position") &&
                             Bounded(&input->mouseY, kReplayMaxPointer, "a pointer position"))) {
    return false;
  }
  if (input->joystickChanged) {
    uint8_t present;
    if (!Byte(&present)) return false;
    if (present > 1) return Damaged("a joystick presence of " + std::to_string(present));
    input->joyPresent = present;
    // All six axes follow the presence byte, each within [-1, 1].
    for (float& axis : input->joy) {
      if (!Bounded(&axis, 1.0f, "a joystick axis")) return false;
    }
  }
  return true;
}

ReplayStatus ReplayReader::Next(ReplayRecord* record) {
  if (stuck_ != ReplayStatus::kOk) return stuck_;
  // Asking after the trailer yields kFinished, which Fail also makes sticky.
  if (ended_) return Fail(ReplayStatus::kFinished);
  const size_t start = pos_;
  uint8_t kind = 0;
  bool ok = Byte(&kind);
  if (ok) {
    // The kind byte is cast before it is checked; values outside the enum reach the default case.
    record->kind = static_cast<ReplayKind>(kind);
    switch (record->kind) {
      case ReplayKind::kCreate:
      case ReplayKind::kRender:
      case ReplayKind::kSuspend:
      case ReplayKind::kResume:
        break;
      case ReplayKind::kUpdate:
        ok = Input(&record->input);
        break;
      case ReplayKind::kSize:
        ok = Side(&record->width) && Side(&record->height);
        break;
      case ReplayKind::kClock:
      case ReplayKind::kSaveResult: {
        int value = 0;
        ok = SignedInt(&value);
        record->value = value;
        break;
      }
      case ReplayKind::kStateText:
      case ReplayKind::kKeyNames:
        ok = Text(&record->text);
        break;
      case ReplayKind::kHash: {
        uint64_t update = 0;
        ok = Varint(&update) && Word(&record->hash);
        // A hash may name only an update already read: update 0, or one beyond updates_, is
        // damaged.
        if (ok && (update == 0 || update > static_cast<uint64_t>(updates_))) {
          ok = Damaged("a hash for update " + std::to_string(update) + " after " + std::to_string(updates_) +
                       " updates");
        }
        record->value = static_cast<int64_t>(update);
        break;
      }
      case ReplayKind::kNetReply: {
        uint64_t request = 0, status = 0;
        ok = Varint(&request) && Varint(&status) && Text(&record->text);
        // Request numbers run from 1 to INT_MAX so they fit the game's int.
        if (ok && (request == 0 || request > static_cast<uint64_t>(INT_MAX))) {
          ok = Damaged("a reply to request " + std::to_string(request));
        }
        if (ok && status > static_cast<uint64_t>(kReplayMaxNetStatus)) {
          ok = Damaged("a reply status of " + std::to_string(status));
        }
        if (ok && record->text.size() > kReplayMaxNetBody) {
          ok = Damaged("a reply body of " + std::to_string(record->text.size()) + " bytes");
        }
        record->value = static_cast<int64_t>(request);
        record->status = static_cast<int>(status);
        break;
      }
      case ReplayKind::kEnd: {
        uint8_t ending = 0;
        uint64_t updates = 0;
        int signal = 0;
        // Trailer fields are read in this order: ending byte, update count, score, final hash,
        // signal number, error message.
        ok = Byte(&ending) && Varint(&updates) && SignedInt(&record->score) && Word(&record->hash) &&
             SignedInt(&signal) && Text(&record->text);
        if (ok && ending > static_cast<uint8_t>(ReplayEnding::kSignal)) ok = Damaged("an unknown ending");
        // The trailer's update count must equal the kUpdate records actually read.
        if (ok && updates != static_cast<uint64_t>(updates_)) {
          ok = Damaged("an end after " + std::to_string(updates) + " updates where " + std::to_string(updates_) +
                       " were read");
        }
        // The trailer ends the file: a reader that handed it out and then found more
        // would disagree with a writer on where the same records end.
        if (ok && pos_ != size_) ok = Damaged("bytes after the end");
        record->ending = static_cast<ReplayEnding>(ending);
        record->updates = static_cast<int64_t>(updates);
        record->value = signal;
        break;
      }
      default:
        // pos_ goes back to the kind byte so Offset() points at it.
        pos_ = start;
        ok = Damaged("unknown record kind " + std::to_string(kind));
        break;
    }
  }
  if (ok) {
    // Only fully read records count, so a cut-short update does not raise updates_.
    if (record->kind == ReplayKind::kUpdate) ++updates_;
    if (record->kind == ReplayKind::kEnd) ended_ = true;
    return ReplayStatus::kOk;
  }
  // A damaged field outranks running out of bytes, even when both happened.
  if (damaged_) return Fail(ReplayStatus::kDamaged);
  // Names the complete updates read, e.g. a record cut after 12 updates gives "cut short after
  // update 12".
  problem_ = "cut short after update " + std::to_string(updates_);
  pos_ = start;  // the partial record is not part of the replay
  return Fail(ReplayStatus::kCutShort);
}
