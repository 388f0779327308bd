// Parsing the player's command line, and keeping what was parsed for the game. Arguments
// that are not options are refused as well: the game takes no file names, and a typo
// should not pass silently. So is an option that takes a value and is given none.
#include "host/command_line.h"

#include "host/board_settings.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// An option that takes a value names it here, as the usage shows it; null otherwise.
struct Option {
  // Matched whole and exactly against an argument.
  const char* name;
  // Non-null means the option consumes the next argument as its value.
  const char* value;
  // Only stores what was given; every check waits for CheckReplayOptions, so the order of options
  // on the line does not change what is accepted.
  void (*apply)(LaunchOptions* options, const char* value);
};

// An option given twice keeps its last value, since each apply overwrites its field.
const Option kOptions[] = {
    {"--fullscreen", nullptr, [](LaunchOptions* o, const char*) { o->fullscreen = o->screenModeGiven = true; }},
    {"--windowed", nullptr,
     [](LaunchOptions* o, const char*) {
       // Sets screenModeGiven as --fullscreen does, so either one overrides the mode the last run
       // ended in, and the later of the two decides fullscreen.
       o->fullscreen = false;
       o->screenModeGiven = true;
     }},
    {"--music", nullptr, [](LaunchOptions* o, const char*) { o->music = true; }},
    {"--verbose", nullptr, [](LaunchOptions* o, const char*) { o->verbose = true; }},
    {"--timing", nullptr, [](LaunchOptions* o, const char*) { o->timing = true; }},
    {"--gamepad-mappings", "FILE", [](LaunchOptions* o, const char* file) { o->gamepadMappings = file; }},
    {"--record", "FILE", [](LaunchOptions* o, const char* file) { o->recordFile = file; }},
    {"--replay", "FILE", [](LaunchOptions* o, const char* file) { o->replayFile = file; }},
    {"--replay-speed", "N|max", [](LaunchOptions* o, const char* speed) { o->replaySpeedText = speed; }},
    {"--headless", nullptr, [](LaunchOptions* o, const char*) { o->headless = true; }},
    {"--verify", "FILE",
     [](LaunchOptions* o, const char* file) {
       // replayFile is filled from verifyFile only after parsing, so a --replay given too can
       // still be refused.
       o->verify = true;
       o->verifyFile = file;
     }},
    {"--json", nullptr, [](LaunchOptions* o, const char*) { o->json = true; }},
    {"--seed", "N", [](LaunchOptions* o, const char* seed) { o->seedText = seed; }},
    {"--board", "URL", [](LaunchOptions* o, const char* url) { o->boardUrl = url; }},
    {"--player-name", "NAME", [](LaunchOptions* o, const char* name) { o->playerName = name; }},
};

// What an option's value is, in words, for the line that says it is missing.
std::string ValueInWords(const char* value) {
  // Matches the exact placeholder strings in kOptions; an unknown one reads as "a " followed by
  // the placeholder.
  if (std::strcmp(value, "FILE") == 0) return "a file name";
  if (std::strcmp(value, "N") == 0) return "a number";
  if (std::strcmp(value, "N|max") == 0) return "a number or 'max'";
  if (std::strcmp(value, "URL") == 0) return "an address (http://... or https://...)";
  if (std::strcmp(value, "NAME") == 0) return "a name";
  return std::string("a ") + value;
}

// Linear exact search: "--Fullscreen" or "--full" finds nothing and is refused as unrecognised.
const Option* Find(const char* arg) {
  for (const Option& option : kOptions) {
    if (std::strcmp(arg, option.name) == 0) return &option;
  }
  return nullptr;
}

// Lets "--record --help" be refused as a missing file name instead of writing a file called
// --help.
bool IsInformational(const char* arg) {
  return std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--version") == 0;
}

// Works on a copy, so the options parsed so far are returned with the refusal, marked kBadUsage.
LaunchOptions Refuse(LaunchOptions options, const char* arg, std::string why) {
  options.action = LaunchAction::kBadUsage;
  options.badOption = arg;
  options.usageError = std::move(why);
  return options;
}

// "max" or a whole number 1..kMaxReplaySpeed; -1 for anything else.
int ParseReplaySpeed(const std::string& text) {
  // 0 stands for as fast as possible, the value replaySpeed keeps for "max".
  if (text == "max") return 0;
  // Five digits at most keep the int from overflowing: 99999 is the largest it can build.
  if (text.empty() || text.size() > 5) return -1;
  int speed = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    speed = speed * 10 + (c - '0');
  }
  // "007" gives 7, "0" gives -1, "10000" gives 10000 and "10001" gives -1 with kMaxReplaySpeed at
  // 10000.
  return speed >= 1 && speed <= kMaxReplaySpeed ? speed : -1;
}

// A whole number 0..4294967295 in decimal; false for anything else.
bool ParseSeed(const std::string& text, uint32_t* seed) {
  // Ten digits at most cannot overflow 64 bits, so the range check below sees the true value:
  // "4294967296" is built whole and then refused.
  if (text.empty() || text.size() > 10) return false;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (value > UINT32_MAX) return false;
  *seed = static_cast<uint32_t>(value);
  return true;
}

// The replay options that only make sense together.
LaunchOptions CheckReplayOptions(LaunchOptions options) {
  // The checks run in a fixed order and the first failure is the one reported.
  if (!options.seedText.empty()) {
    if (!options.replayFile.empty() || options.verify) {
      return Refuse(options, "--seed", "option '--seed' cannot be given with a replay: the replay keeps its own");
    }
    if (!ParseSeed(options.seedText, &options.seed)) {
      return Refuse(options, "--seed",
                    "option '--seed' takes a whole number from 0 to 4294967295, not '" + options.seedText + "'");
    }
    // Marks the seed as given, since 0 is itself a valid seed.
    options.seeded = true;
  }
  if (!options.boardUrl.empty() || !options.playerName.empty()) {
    // When both were given, the refusal names --board.
    const char* given = !options.boardUrl.empty() ? "--board" : "--player-name";
    if (!options.replayFile.empty() || options.verify) {
      return Refuse(options, given, std::string("option '") + given +
                                        "' cannot be given with a replay: the replay keeps its own");
    }
    if (!options.boardUrl.empty() && !IsBoardUrl(options.boardUrl)) {
      return Refuse(options, "--board", "option '--board' takes an address starting http:// or https://, not '" +
                                            options.boardUrl + "'");
    }
    if (!options.playerName.empty() && !IsBoardPlayerName(options.playerName)) {
      return Refuse(options, "--player-name",
                    "option '--player-name' takes 1 to 16 letters, digits, spaces or -_. (not only spaces), not '" +
                        options.playerName + "'");
    }
  }
  // Checked before the --verify branch, which returns early.
  if (options.json && !options.verify) return Refuse(options, "--json", "option '--json' needs --verify");
  if (options.verify) {
    // A verification is a headless playback at full speed; it takes no other replay option.
    for (const auto& [given, name] : {std::pair{!options.replayFile.empty(), "--replay"},
                                      std::pair{!options.recordFile.empty(), "--record"},
                                      std::pair{!options.replaySpeedText.empty(), "--replay-speed"},
                                      std::pair{options.headless, "--headless"}}) {
      // --verify may not be combined with --replay, --record, --replay-speed or --headless; the
      // first one found is named.
      if (given) return Refuse(options, name, std::string("options '--verify' and '") + name + "' cannot be given together");
    }
    // Turns a verification into a headless replay of its file at speed 0, as fast as possible.
    options.replayFile = options.verifyFile;
    options.headless = true;
    options.replaySpeed = 0;
    return options;
  }
  // After the --verify branch, so the rules below apply only to --replay.
  const bool replaying = !options.replayFile.empty();
  if (!options.replaySpeedText.empty()) {
    // A speed without --replay is refused before the speed's text is checked.
    if (!replaying) return Refuse(options, "--replay-speed", "option '--replay-speed' needs --replay");
    options.replaySpeed = ParseReplaySpeed(options.replaySpeedText);
    if (options.replaySpeed < 0) {
      return Refuse(options, "--replay-speed",
                    "option '--replay-speed' takes a number of updates per frame (1 to " +
                        std::to_string(kMaxReplaySpeed) + ") or 'max', not '" + options.replaySpeedText + "'");
    }
  }
  // --headless is allowed only with a replay; with --verify it was already refused.
  if (options.headless && !replaying) return Refuse(options, "--headless", "option '--headless' needs --replay");
  // A replay is never recorded again.
  if (replaying && !options.recordFile.empty()) {
    return Refuse(options, "--record", "options '--record' and '--replay' cannot be given together");
  }
  return options;
}

}  // namespace

// --help or --version wins as soon as it is reached, but only if nothing before it was refused:
// "-x --help" is bad usage and "--help -x" shows help. argv[0] is skipped.
LaunchOptions ParseCommandLine(int argc, const char* const* argv) {
  LaunchOptions options;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      options.action = LaunchAction::kHelp;
      return options;
    }
    if (std::strcmp(arg, "--version") == 0) {
      options.action = LaunchAction::kVersion;
      return options;
    }
    const Option* option = Find(arg);
    if (!option) return Refuse(options, arg, std::string("unrecognised option '") + arg + "'");
    const char* value = nullptr;
    if (option->value) {
      // An empty word or one of our own options is a value forgotten, not a file name.
      const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
      // A missing, empty or option-like next word means the value was left out: "--replay
      // --headless" gives "option '--replay' needs a file name".
      if (!next || !*next || Find(next) || IsInformational(next)) {
        return Refuse(options, arg, std::string("option '") + arg + "' needs " + ValueInWords(option->value));
      }
      // Advances past the value so it is not read as an option.
      value = argv[++i];
    }
    option->apply(&options, value);
  }
  // Cross-option rules run only once every argument is in.
  return CheckReplayOptions(options);
}

namespace {
// Default options until KeepLaunchOptions is called.
LaunchOptions launched;
}  // namespace

// Copies the options; later changes to the caller's copy are not seen.
void KeepLaunchOptions(const LaunchOptions& options) { launched = options; }

const LaunchOptions& LaunchedWith() { return launched; }

std::string UsageText(const char* program) {
  // A null or empty program name falls back to "zorblat".
  std::string name = program && *program ? program : "zorblat";
  // The limits are derived from the constants: 64L << 20 bytes shift down to 64 MiB, and 864000
  // updates over 216000 (an hour at 60 a second) give 4 hours.
  return "Usage: " + name + " [OPTION]...\n"
         "Play Zorblat.\n"
         "\n"
         "  --fullscreen  start in fullscreen (on the monitor the last run filled)\n"
         "  --windowed    start in a window\n"
         "                (without either: as the last run ended; first run: windowed)\n"
         "  --gamepad-mappings FILE\n"
         "                add the SDL-format gamepad mappings in FILE\n"
         "                (also taken from $ZORBLAT_GAMEPAD_MAPPINGS)\n"
         "  --music       play the game's music on the title menu and in play\n"
         "  --verbose     with --music, show the song's loading on standard output;\n"
         "                with --headless or --verify, the game's own lines too\n"
         "  --timing      print when the title menu was first drawn, in seconds on the\n"
         "                system's monotonic clock and since the program started\n"
         "  --record FILE write a replay of this run to FILE\n"
         "                (exit status 1 when it could not all be written)\n"
         "  --replay FILE play the replay in FILE, then say whether it ended the same\n"
         "                (exit status 0 same, 1 went another way, 2 unreadable file,\n"
         "                3 stopped before its end)\n"
         "  --replay-speed N|max\n"
         "                with --replay, N updates per frame, or as fast as possible\n"
         "  --headless    with --replay, play with no window and no sound\n"
         "  --verify FILE play the replay in FILE with no window, as fast as possible, and\n"
         "                say whether it ended the same (exit status as --replay); files\n"
         "                over " + std::to_string(kVerifyMaxFileBytes >> 20) + " MiB or " + std::to_string(kVerifyMaxUpdates / (60 * 60 * 60)) +
         " hours of play are refused unplayed\n"
         "  --json        with --verify, say it as one JSON object on standard output\n"
         "  --seed N      start every game of this run from the random seed N (0 to\n"
         "                4294967295): the same field, tanks and bags each time\n"
         "  --board URL   play against the world board at URL (http://... or https://...):\n"
         "                each finished game's replay is sent there with your name, and\n"
         "                Daily on the title menu plays the day's field; kept for later runs\n"
         "  --player-name NAME\n"
         "                the name your games are shown under on the world board (1 to 16\n"
         "                letters, digits, spaces or -_.); kept for later runs\n"
         "  --help        show this help and exit\n"
         "  --version     show the version and exit\n"
         "\n"
         "F11 or Alt+Enter switches between fullscreen and the window.\n"
         "Data comes from ./data/ when present, else from the install's share/zorblat/data/.\n";
}
