// The player's command line: which launches run the game, which only inform, and
// which are refused with the usage.
#include <gtest/gtest.h>

#include <vector>

#include "host/command_line.h"

namespace {

// The args are taken by value, so inserting the program's name does not change the caller's list;
// data() then serves as argv.
LaunchOptions Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "zorblat");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, OptionsChooseTheLaunch) {
  // The defaults let short rows leave out trailing expectations: no mappings file and all three
  // flags off.
  struct Case {
    std::vector<const char*> args;
    LaunchAction action;
    bool fullscreen;
    const char* bad;
    const char* mappings = "";
    bool music = false;
    bool verbose = false;
    bool timing = false;
  };
  // Trace: the later of --fullscreen and --windowed wins. A refusal keeps what earlier words set,
  // so "--fullscreen -x" still shows fullscreen true. Options are case-sensitive, take no "=value"
  // form, and a bare word is refused as an option. An empty argument is refused with an empty
  // badOption, so only action tells it apart from success.
  const Case cases[] = {
      {{}, LaunchAction::kRun, false, ""},
      {{"--fullscreen"}, LaunchAction::kRun, true, ""},
      {{"--windowed"}, LaunchAction::kRun, false, ""},
      {{"--fullscreen", "--windowed"}, LaunchAction::kRun, false, ""},
      {{"--windowed", "--fullscreen"}, LaunchAction::kRun, true, ""},
      {{"--help"}, LaunchAction::kHelp, false, ""},
      {{"-h"}, LaunchAction::kHelp, false, ""},
      {{"--version"}, LaunchAction::kVersion, false, ""},
      // The first of help and version wins, and ends the parsing before a bad word.
      {{"--version", "--help"}, LaunchAction::kVersion, false, ""},
      {{"--help", "--bogus"}, LaunchAction::kHelp, false, ""},
      {{"--bogus"}, LaunchAction::kBadUsage, false, "--bogus"},
      {{"--fullscreen", "-x"}, LaunchAction::kBadUsage, true, "-x"},
      {{"savegame.txt"}, LaunchAction::kBadUsage, false, "savegame.txt"},
      {{"--Fullscreen"}, LaunchAction::kBadUsage, false, "--Fullscreen"},
      {{""}, LaunchAction::kBadUsage, false, ""},
      {{"--gamepad-mappings", "pads.txt", "--fullscreen"}, LaunchAction::kRun, true, "", "pads.txt"},
      // The option without its file is refused rather than taking nothing, or taking
      // the next option as its file.
      {{"--gamepad-mappings"}, LaunchAction::kBadUsage, false, "--gamepad-mappings"},
      {{"--gamepad-mappings", ""}, LaunchAction::kBadUsage, false, "--gamepad-mappings"},
      {{"--gamepad-mappings", "--fullscreen"}, LaunchAction::kBadUsage, false, "--gamepad-mappings"},
      {{"--gamepad-mappings", "--help"}, LaunchAction::kBadUsage, false, "--gamepad-mappings"},
      {{"--music", "--gamepad-mappings"}, LaunchAction::kBadUsage, false, "--gamepad-mappings", "", true},
      // A file name that only looks like an option is still a file.
      {{"--gamepad-mappings", "-pads.txt"}, LaunchAction::kRun, false, "", "-pads.txt"},
      {{"--verbose"}, LaunchAction::kRun, false, "", "", false, true},
      {{"--music", "--verbose"}, LaunchAction::kRun, false, "", "", true, true},
      {{"--timing"}, LaunchAction::kRun, false, "", "", false, false, true},
      {{"--timing", "--fullscreen"}, LaunchAction::kRun, true, "", "", false, false, true},
      {{"--timing=1"}, LaunchAction::kBadUsage, false, "--timing=1"},
      {{"--music"}, LaunchAction::kRun, false, "", "", true},
      {{"--music", "--fullscreen", "--music"}, LaunchAction::kRun, true, "", "", true},
      {{"--Music"}, LaunchAction::kBadUsage, false, "--Music"},
      {{"--music=on"}, LaunchAction::kBadUsage, false, "--music=on"},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Joins the arguments for failure messages, so a failing row can be identified.
    for (const char* a : c.args) shown += std::string(a) + " ";
    LaunchOptions options = Parse(c.args);
    EXPECT_EQ(options.action, c.action) << shown;
    EXPECT_EQ(options.fullscreen, c.fullscreen) << shown;
    EXPECT_EQ(options.badOption, c.bad) << shown;
    EXPECT_EQ(options.gamepadMappings, c.mappings) << shown;
    EXPECT_EQ(options.music, c.music) << shown;
    EXPECT_EQ(options.verbose, c.verbose) << shown;
    EXPECT_EQ(options.timing, c.timing) << shown;
  }
}

// Without either option the window comes back in the mode the last run ended in.
TEST(CommandLine, OnlyAScreenModeOptionOverridesTheLastRun) {
  // Only --windowed or --fullscreen sets screenModeGiven; other options leave it false.
  EXPECT_FALSE(Parse({}).screenModeGiven);
  EXPECT_FALSE(Parse({"--music"}).screenModeGiven);
  EXPECT_TRUE(Parse({"--windowed"}).screenModeGiven);
  EXPECT_TRUE(Parse({"--fullscreen", "--music"}).screenModeGiven);
}

// What the player reads after the program's name when a launch is refused.
TEST(CommandLine, RefusalsSayWhatIsWrong) {
  struct Case {
    std::vector<const char*> args;
    const char* error;
  } cases[] = {
      {{"--bogus"}, "unrecognised option '--bogus'"},
      {{"savegame.txt"}, "unrecognised option 'savegame.txt'"},
      {{"--gamepad-mappings"}, "option '--gamepad-mappings' needs a file name"},
      {{"--fullscreen", "--gamepad-mappings", "--music"}, "option '--gamepad-mappings' needs a file name"},
  };
  for (const Case& c : cases) {
    // back() labels failures with the last argument; every row here has at least one.
    EXPECT_EQ(Parse(c.args).usageError, c.error) << c.args.back();
  }
  // A launch that parses leaves usageError empty.
  EXPECT_EQ(Parse({"--gamepad-mappings", "pads.txt"}).usageError, "");
}

TEST(CommandLine, UsageNamesTheProgramAndEveryOption) {
  std::string usage = UsageText("/opt/bin/zorblat");
  // rfind with position 0 tests whether the text starts with the prefix; the program's name
  // appears as given, path included.
  EXPECT_EQ(usage.rfind("Usage: /opt/bin/zorblat ", 0), 0u) << usage;
  for (const char* option : {"--fullscreen", "--windowed", "--help", "--version", "--gamepad-mappings", "--music", "--verbose",
                             "--timing", "--record", "--replay", "--replay-speed", "--headless"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  // With no program name, the usage falls back to "zorblat".
  EXPECT_EQ(UsageText(nullptr).rfind("Usage: zorblat ", 0), 0u);
}

// Recording and playback: their files, the playback speed (0 = as fast as possible),
// and the combinations that make no sense, refused with the reason.
TEST(CommandLine, ReplayOptions) {
  // speed is 1 when --replay-speed is not given.
  struct Case {
    std::vector<const char*> args;
    const char* record;
    const char* replay;
    int speed;
    bool headless;
    const char* error;  // empty when the launch runs
  } cases[] = {
      {{"--record", "a.replay"}, "a.replay", "", 1, false, ""},
      {{"--replay", "a.replay"}, "", "a.replay", 1, false, ""},
      {{"--replay", "a.replay", "--replay-speed", "max", "--headless"}, "", "a.replay", 0, true, ""},
      {{"--headless", "--replay-speed", "4", "--replay", "a.replay"}, "", "a.replay", 4, true, ""},
      {{"--replay", "a", "--replay-speed", "1"}, "", "a", 1, false, ""},
      {{"--replay", "a", "--replay-speed", "10000"}, "", "a", 10000, false, ""},
      {{"--replay"}, "", "", 1, false, "option '--replay' needs a file name"},
      {{"--record", "--music"}, "", "", 1, false, "option '--record' needs a file name"},
      {{"--replay", "a", "--replay-speed"}, "", "a", 1, false, "option '--replay-speed' needs a number or 'max'"},
      {{"--headless"}, "", "", 1, true, "option '--headless' needs --replay"},
      {{"--replay-speed", "2"}, "", "", 1, false, "option '--replay-speed' needs --replay"},
      {{"--record", "a", "--replay", "b"}, "a", "b", 1, false,
       "options '--record' and '--replay' cannot be given together"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const char* a : c.args) shown += std::string(a) + " ";
    const LaunchOptions options = Parse(c.args);
    // Refused rows still keep what was parsed before the refusal. For example, "--replay a
    // --replay-speed" keeps "a", a lone "--headless" leaves headless true, and "--record a
    // --replay b" keeps both files.
    EXPECT_EQ(options.usageError, c.error) << shown;
    // A row expects bad usage exactly when it names an error.
    EXPECT_EQ(options.action, *c.error ? LaunchAction::kBadUsage : LaunchAction::kRun) << shown;
    EXPECT_EQ(options.recordFile, c.record) << shown;
    EXPECT_EQ(options.replayFile, c.replay) << shown;
    EXPECT_EQ(options.replaySpeed, c.speed) << shown;
    EXPECT_EQ(options.headless, c.headless) << shown;
  }
  // Every bad speed gets this prefix, followed by the word as given and a closing quote.
  const std::string speedError = "option '--replay-speed' takes a number of updates per frame (1 to " +
                                 std::to_string(kMaxReplaySpeed) + ") or 'max', not '";
  // Refused: zero, a negative value, one past 10000 (which is accepted above), a fraction, words,
  // "max" in uppercase, a leading space, and a value beyond int's range.
  for (const char* speed : {"0", "-1", "10001", "1.5", "fast", "MAX", " 2", "99999999999"}) {
    const LaunchOptions options = Parse({"--replay", "a", "--replay-speed", speed});
    EXPECT_EQ(options.action, LaunchAction::kBadUsage) << speed;
    EXPECT_EQ(options.usageError, speedError + speed + "'") << speed;
  }
}

// --verify is a headless playback as fast as possible; it takes no other replay option.
TEST(CommandLine, VerifyOptions) {
  struct Case {
    std::vector<const char*> args;
    const char* error;  // empty when the launch runs
  } cases[] = {
      {{"--verify", "a.replay"}, ""},
      {{"--json", "--verify", "a.replay"}, ""},
      {{"--verify", "a.replay", "--verbose"}, ""},
      {{"--json"}, "option '--json' needs --verify"},
      {{"--replay", "a", "--json"}, "option '--json' needs --verify"},
      {{"--verify"}, "option '--verify' needs a file name"},
      {{"--verify", "a", "--replay", "b"}, "options '--verify' and '--replay' cannot be given together"},
      {{"--verify", "a", "--record", "b"}, "options '--verify' and '--record' cannot be given together"},
      {{"--verify", "a", "--headless"}, "options '--verify' and '--headless' cannot be given together"},
      {{"--verify", "a", "--replay-speed", "2"}, "options '--verify' and '--replay-speed' cannot be given together"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const char* a : c.args) shown += std::string(a) + " ";
    const LaunchOptions options = Parse(c.args);
    EXPECT_EQ(options.usageError, c.error) << shown;
    // Refused rows are checked for their message only; every row that runs uses "a.replay".
    if (*c.error) continue;
    EXPECT_TRUE(options.verify) << shown;
    EXPECT_TRUE(options.headless) << shown;
    EXPECT_EQ(options.replayFile, "a.replay") << shown;
    // --verify alone implies headless playback at speed 0, meaning as fast as possible.
    EXPECT_EQ(options.replaySpeed, 0) << shown;
  }
}

TEST(CommandLine, SeedOptions) {
  // seeded tells "--seed 0" apart from no seed, since both leave seed at 0.
  struct Case {
    std::vector<const char*> args;
    bool seeded;
    uint32_t seed;
    const char* error;  // empty when the launch runs
  } cases[] = {
      {{}, false, 0, ""},
      {{"--seed", "0"}, true, 0, ""},
      {{"--seed", "77", "--record", "a"}, true, 77, ""},
      {{"--seed", "4294967295"}, true, 4294967295u, ""},
      {{"--seed", "4294967296"}, false, 0,
       "option '--seed' takes a whole number from 0 to 4294967295, not '4294967296'"},
      {{"--seed", "-1"}, false, 0, "option '--seed' takes a whole number from 0 to 4294967295, not '-1'"},
      {{"--seed", "0x10"}, false, 0, "option '--seed' takes a whole number from 0 to 4294967295, not '0x10'"},
      {{"--seed", "12345678901"}, false, 0,
       "option '--seed' takes a whole number from 0 to 4294967295, not '12345678901'"},
      {{"--seed"}, false, 0, "option '--seed' needs a number"},
      {{"--seed", "5", "--replay", "a"}, false, 0,
       "option '--seed' cannot be given with a replay: the replay keeps its own"},
      {{"--verify", "a", "--seed", "5"}, false, 0,
       "option '--seed' cannot be given with a replay: the replay keeps its own"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const char* a : c.args) shown += std::string(a) + " ";
    const LaunchOptions options = Parse(c.args);
    // A refused seed leaves seeded false and seed 0. A seed with --replay or --verify is refused
    // whichever comes first.
    EXPECT_EQ(options.usageError, c.error) << shown;
    EXPECT_EQ(options.seeded, c.seeded) << shown;
    EXPECT_EQ(options.seed, c.seed) << shown;
  }
}

}  // namespace
