// The player's command line: --help, --version, --fullscreen, --windowed,
// --gamepad-mappings FILE, --music, --verbose, --timing, and for replays --record FILE,
// --replay FILE, --replay-speed N|max, --headless, --verify FILE and --json, and
// --seed N for a run whose every game starts from one seed, and --board URL and
// --player-name NAME for the world board (host/board_settings.h). Without
// options the window opens as the last run left it (the first run: windowed, 640 x 480).
#pragma once
#include <cstdint>
#include <string>

enum class LaunchAction { kRun, kHelp, kVersion, kBadUsage };

struct LaunchOptions {
  LaunchAction action = LaunchAction::kRun;
  bool fullscreen = false;  // the last of --fullscreen and --windowed wins
  bool screenModeGiven = false;  // either was given: it overrides the mode the last run ended in
  std::string badOption;    // the option refused, for kBadUsage
  std::string usageError;   // why it was refused, e.g. "unrecognised option '-x'"
  std::string gamepadMappings;  // a file of SDL-format mapping lines, or empty
  bool music = false;  // the title menu and the game play the asset pack's song
  bool verbose = false;  // the music player names its song and each decoded row on standard output
  bool timing = false;  // print when the title menu was first drawn
  std::string recordFile;  // write this game's replay there
  std::string replayFile;  // play this replay instead of taking input
  std::string verifyFile;  // --verify's file (also put in replayFile)
  std::string replaySpeedText;  // as given, checked after parsing
  int replaySpeed = 1;     // updates per shown frame; 0 = as fast as possible
  bool headless = false;   // no window, no OpenGL, no audio device (with --replay only)
  bool verify = false;     // --verify: headless, as fast as possible, within hard limits
  bool json = false;       // with --verify, the outcome as one JSON object
  std::string seedText;    // --seed as given, checked after parsing
  bool seeded = false;     // every game of the run starts its random draws from seed
  uint32_t seed = 0;
  std::string boardUrl;     // --board: the world board's address, turning it on
  std::string playerName;   // --player-name: the name sent with each run
};

// The largest --replay-speed N taken; "max" goes faster still.
constexpr int kMaxReplaySpeed = 10000;
// What --verify plays at most, so that a file from anyone costs a bounded time: a
// larger file, or one with more updates (four hours of play at 60 a second), is
// refused before any of it is played.
constexpr long kVerifyMaxFileBytes = 64L << 20;
constexpr long kVerifyMaxUpdates = 4L * 60 * 60 * 60;

LaunchOptions ParseCommandLine(int argc, const char* const* argv);

// The options this process was launched with, kept by main for the layers above the
// host (the game reads --music at start-up). Default options until kept.
void KeepLaunchOptions(const LaunchOptions& options);
const LaunchOptions& LaunchedWith();

// The usage text for --help (standard output) and a bad option (standard error).
std::string UsageText(const char* program);

// Exit statuses of the informational and refused launches.
constexpr int kExitInfo = 0;
constexpr int kExitBadUsage = 2;
