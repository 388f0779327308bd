// The player's command line: which launches run the game, which only inform, and
// which are refused with the usage.
#include <gtest/gtest.h>

#include <vector>

#include "host/command_line.h"

namespace {

LaunchOptions Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "zorblat");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, OptionsChooseTheLaunch) {
  struct Case {
    std::vector<const char*> args;
    LaunchAction action;
    bool fullscreen;
    const char* bad;
    const char* mappings = "";
    bool music = false;
    bool verbose = false;
  };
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
      {{"--music"}, LaunchAction::kRun, false, "", "", true},
      {{"--music", "--fullscreen", "--music"}, LaunchAction::kRun, true, "", "", true},
      {{"--Music"}, LaunchAction::kBadUsage, false, "--Music"},
      {{"--music=on"}, LaunchAction::kBadUsage, false, "--music=on"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const char* a : c.args) shown += std::string(a) + " ";
    LaunchOptions options = Parse(c.args);
    EXPECT_EQ(options.action, c.action) << shown;
    EXPECT_EQ(options.fullscreen, c.fullscreen) << shown;
    EXPECT_EQ(options.badOption, c.bad) << shown;
    EXPECT_EQ(options.gamepadMappings, c.mappings) << shown;
    EXPECT_EQ(options.music, c.music) << shown;
    EXPECT_EQ(options.verbose, c.verbose) << shown;
  }
}

// Without either option the window comes back in the mode the last run ended in.
TEST(CommandLine, OnlyAScreenModeOptionOverridesTheLastRun) {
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
      {{"--gamepad-mappings"}, "option '--gamepad-mappings' needs a FILE"},
      {{"--fullscreen", "--gamepad-mappings", "--music"}, "option '--gamepad-mappings' needs a FILE"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Parse(c.args).usageError, c.error) << c.args.back();
  }
  EXPECT_EQ(Parse({"--gamepad-mappings", "pads.txt"}).usageError, "");
}

TEST(CommandLine, UsageNamesTheProgramAndEveryOption) {
  std::string usage = UsageText("/opt/bin/zorblat");
  EXPECT_EQ(usage.rfind("Usage: /opt/bin/zorblat ", 0), 0u) << usage;
  for (const char* option : {"--fullscreen", "--windowed", "--help", "--version", "--gamepad-mappings", "--music", "--verbose"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(UsageText(nullptr).rfind("Usage: zorblat ", 0), 0u);
}

}  // namespace
