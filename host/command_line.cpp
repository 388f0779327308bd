// Parsing the player's command line, and keeping what was parsed for the game. Arguments
// that are not options are refused as well: the game takes no file names, and a typo
// should not pass silently.
#include "host/command_line.h"

#include <cstring>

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
    if (std::strcmp(arg, "--fullscreen") == 0) {
      options.fullscreen = true;
      options.screenModeGiven = true;
    } else if (std::strcmp(arg, "--windowed") == 0) {
      options.fullscreen = false;
      options.screenModeGiven = true;
    } else if (std::strcmp(arg, "--music") == 0) {
      options.music = true;
    } else if (std::strcmp(arg, "--gamepad-mappings") == 0 && i + 1 < argc) {
      options.gamepadMappings = argv[++i];
    } else {
      options.action = LaunchAction::kBadUsage;
      options.badOption = arg;
      return options;
    }
  }
  return options;
}

namespace {
LaunchOptions launched;
}  // namespace

void KeepLaunchOptions(const LaunchOptions& options) { launched = options; }

const LaunchOptions& LaunchedWith() { return launched; }

std::string UsageText(const char* program) {
  std::string name = program && *program ? program : "zorblat";
  return "Usage: " + name + " [OPTION]...\n"
         "Play Zorblat.\n"
         "\n"
         "  --fullscreen  start in fullscreen on the primary monitor\n"
         "  --windowed    start in a window (the default)\n"
         "  --gamepad-mappings FILE\n"
         "                add the SDL-format gamepad mappings in FILE\n"
         "                (also taken from $ZORBLAT_GAMEPAD_MAPPINGS)\n"
         "  --music       play the game's music on the title menu and in play\n"
         "  --help        show this help and exit\n"
         "  --version     show the version and exit\n"
         "\n"
         "F11 or Alt+Enter switches between fullscreen and the window.\n"
         "Data comes from ./data/ when present, else from the install's share/zorblat/data/.\n";
}
