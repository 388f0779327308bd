// Replay files: what one game's run is made of, record by record. A replay holds what
// the host handed the game (input per update, window size, clock readings, state file
// texts) in the order the game took it, so the same game can be run again exactly.
// Layout of the bytes: framework/replay_writer.h; reading them: framework/replay_reader.h.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The first bytes of every replay file.
constexpr char kReplayMagic[4] = {'Z', 'R', 'P', 'L'};
// Bumped whenever a record's layout or meaning changes; a reader refuses any other.
// Version 2 added the header's check and the bounds on pointer, axis and character values.
constexpr uint32_t kReplayFormatVersion = 2;
// The rate the game runs its updates at, for the game time of a number of updates.
constexpr int kReplayUpdatesPerSecond = 60;
// A state hash record follows every this many updates, so a replay that goes another
// way is caught near the update where it did (a second of play).
constexpr uint32_t kReplayHashEvery = kReplayUpdatesPerSecond;
// The setting holding the controls file's text the game started with; absent when
// there was none to read (the game then starts with its defaults).
constexpr const char* kReplayControlsSetting = "controls";
// The same for the settings file's text (volumes and the like).
constexpr const char* kReplaySettingsFileSetting = "settings";
// The setting holding the keyboard layout's key names when the game was created (the
// game shows them on the controls screen and in its hints); empty when the layout named
// none. A kKeyNames record carries each change after that.
constexpr const char* kReplayKeyNamesSetting = "key_names";
// "1" when every game of the run started from the header's seed (a seeded run: --seed,
// or a board's token) rather than from the clock.
constexpr const char* kReplaySeededSetting = "seeded";
// The world board's settings as the run started: "1" when on, its address, the player's
// name (host/board_settings.h). Absent: off. Changes later are driven by recorded input.
constexpr const char* kReplayBoardSetting = "board";
constexpr const char* kReplayBoardUrlSetting = "board_url";
constexpr const char* kReplayBoardNameSetting = "board_name";

// The largest window side a replay may name; real windows are far smaller.
constexpr int kReplayMaxSide = 65535;
// A pointer may lie outside the window while a button is held, but never further from
// it than this many pixels.
constexpr float kReplayMaxPointer = 4.0f * kReplayMaxSide;
// The longest game version a header may name.
constexpr size_t kReplayMaxGameVersion = 32;
// The highest character code (Unicode's last).
constexpr int kReplayMaxChar = 0x10ffff;

struct ReplayHeader {
  std::string gameVersion;  // the game that recorded it, e.g. "1.0.0"; printable ASCII
  int width = 0;            // window size in pixels when the game was created
  int height = 0;
  uint32_t seed = 0;        // random generator state when the game was created
  // Further settings in force, one "key=value" line each (music=1 ...). Unknown keys
  // are kept and ignored, so settings can be added without a new format version. A
  // key is lower-case letters, digits, '_' and '.'; a value's backslashes, line feeds
  // and carriage returns are written \\, \n and \r.
  std::string settings;

  // The value of key in settings; fallback when the key is absent.
  std::string Setting(const std::string& key, const std::string& fallback = "") const;
  void SetSetting(const std::string& key, const std::string& value);
};

// Whether settings is a list of well-formed "key=value" lines, each ended by a line
// feed; else *why names the first line that is not.
bool ReplaySettingsWellFormed(const std::string& settings, std::string* why);

// The header's check: FNV-1a over the header's bytes before it.
uint32_t ReplayHeaderCheck(const uint8_t* bytes, size_t size);

// What the game can read from the input device during one update: the state its
// device holds once the update's input is gathered.
struct ReplayInputDelta {
  std::vector<std::pair<int, int>> keys;  // (key code, new key state) for each change
  std::vector<int> chars;                 // characters queued for this update
  bool mouseMoved = false;
  float mouseX = 0, mouseY = 0;
  bool joystickChanged = false;
  int joyPresent = 0;
  float joy[6] = {};
};

enum class ReplayKind : uint8_t {
  kCreate = 1,   // the create hook ran
  kUpdate,       // an update ran with the input in `input`
  kRender,       // the render hook ran
  kSuspend,      // the suspend hook ran
  kResume,       // the resume hook ran
  kSize,         // the window size is now width x height (before the next hook)
  kClock,        // the game read the clock: `value` milliseconds
  kStateText,    // the game read the state file: `text` (UTF-8)
  kSaveResult,   // a save of the state file returned `value`
  kHash,         // after update number `value` (1-based) the state hash was `hash`
  kEnd,          // the trailer; nothing may follow it
  kKeyNames,     // the keyboard layout's key names changed: `text` is the new table
  kNetReply,     // a network reply reached the game before the next update: request
                 // number `value`, HTTP status `status` (0: no answer), body `text`
};

// The longest network reply body a replay keeps (and the game takes): the board's
// answers are a few hundred bytes, its longest list a few kilobytes.
constexpr size_t kReplayMaxNetBody = 64 * 1024;
// HTTP statuses a reply may carry; 0 stands for no answer (offline, timed out).
constexpr int kReplayMaxNetStatus = 999;

// How a recorded run ended.
enum class ReplayEnding : uint8_t {
  kClosed = 0,        // the window was closed or the game stopped normally
  kRuntimeError = 1,  // a runtime error ended it; `text` holds its message
  kSignal = 2,        // a fatal signal ended it; `value` holds the signal number
};

struct ReplayRecord {
  ReplayKind kind = ReplayKind::kCreate;
  ReplayInputDelta input;  // kUpdate
  int width = 0, height = 0;  // kSize
  int64_t value = 0;       // kClock, kSaveResult, kHash (update), kEnd (signal), kNetReply (request)
  int status = 0;          // kNetReply
  uint32_t hash = 0;       // kHash, kEnd (final state hash)
  std::string text;        // kStateText, kKeyNames, kNetReply (body), kEnd (runtime error message)
  // kEnd only.
  ReplayEnding ending = ReplayEnding::kClosed;
  int64_t updates = 0;     // updates run in the whole recording
  int score = 0;           // the game's score at the end
};
