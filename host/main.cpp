// Process entry: opens the window and the OpenAL device, runs the runtime's start-up
// and the frame loop, then tears everything down. Exit status 0 after a normal end,
// 1 without a display, -1 when the window cannot be had; a replay played with --replay
// gives its own status.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/audio_opening.h"
#include "host/board_client.h"
#include "host/curl_transport.h"
#include "host/net_door.h"
#include "host/command_line.h"
#include "host/replay_launch.h"
#include "host/replay_player.h"
#include "platform/gamepad_mappings.h"
#include "platform/glfw_window.h"
#include "host/startup.h"
#include "host/startup_timing.h"
#include "host/stop_signals.h"
#include "host/window_opening.h"
#include "runtime/runtime.h"

namespace {

// Extra gamepad mappings from the option, else the environment. A file that cannot
// be read or that GLFW refuses is reported, and the built-in mappings stay.
void AddGamepadMappings(std::string file) {
  if (file.empty()) {
    const char* env = std::getenv("ZORBLAT_GAMEPAD_MAPPINGS");
    if (!env || !*env) return;
    file = env;
  }
  std::vector<std::string> problems;
  AddGamepadMappingsFile(file, &problems);
  for (const std::string& problem : problems) PrintStderr("zorblat: %s\n", problem.c_str());
}

// Blocks from this size up get a mapping of their own (the allocator's own default).
constexpr int kPrivateMappingBytes = 128 * 1024;

}  // namespace

int main(int argc, char** argv) {
  NoteProgramStart();
  // Decoded pictures are large and short-lived (freed once on the GPU). With a fixed
  // threshold each lives in a mapping of its own and goes back to the system when freed;
  // the allocator's default would raise the threshold after the first and keep the
  // rest in a heap that never shrinks.
  mallopt(M_MMAP_THRESHOLD, kPrivateMappingBytes);
  // First of all, so that every thread leaves the stop signals to the watcher, and a stop
  // at any moment of start-up ends the program with status 0.
  InstallStopSignals(wnd_glfw_wake);
  LaunchOptions options = ParseCommandLine(argc, argv);
  switch (options.action) {
    case LaunchAction::kHelp:
      std::fputs(UsageText(argv[0]).c_str(), stdout);
      return kExitInfo;
    case LaunchAction::kVersion:
      std::printf("zorblat %s\n", ZORBLAT_VERSION);
      return kExitInfo;
    case LaunchAction::kBadUsage:
      PrintStderr("%s: %s\n%s", argv[0], options.usageError.c_str(), UsageText(argv[0]).c_str());
      return kExitBadUsage;
    case LaunchAction::kRun:
      break;
  }
  if (!PrepareReplays(&options, ZORBLAT_VERSION)) {
    return options.replayFile.empty() ? kExitBadUsage : kReplayUnreadable;
  }
  KeepLaunchOptions(options);

  // A headless playback opens no window, no OpenGL and no audio device, and says only
  // how it ended unless asked for more.
  if (options.headless) {
    SetConsoleQuiet(!options.verbose);
    InstallReplayWindow(nullptr);
    RunGuarded(argc, argv);
    wnd_set_current(nullptr);
    return ReplayExitStatus();
  }

  std::string noDisplay;
  if (!wnd_glfw_init(&noDisplay)) {
    PrintStderr("%s", NoDisplayLine(noDisplay).c_str());
    return kExitNoDisplay;
  }

  // The network, for the world board; a replay's answers come from its file instead.
  std::unique_ptr<HttpTransport> network;
  if (options.replayFile.empty()) network = MakeCurlTransport();
  SetNetTransport(network.get());
  if (network) StartBoardOutbox(BoardOutboxFolder(), [] { return std::time(nullptr); });

  AddGamepadMappings(options.gamepadMappings);

  // Where the last run left it; the first run gets 640 x 480 centred on the primary monitor.
  GlfwWindow* window = OpenPlacedWindow(
      "Zorblat", options.screenModeGiven ? std::optional<bool>(options.fullscreen) : std::nullopt);
  if (!window) fail("glfwOpenWindow failed");
  wnd_set_current(window);
  if (!options.replayFile.empty()) InstallReplayWindow(window);

  OpenAudio();

  RunGuarded(argc, argv);
  wnd_set_current(window);
  // Every normal end comes here: closed, or a stop signal. A playback sized the window
  // as recorded, which is not where the player keeps it.
  if (options.replayFile.empty()) KeepWindowPlace(*window);
  // Runs still on their way are kept for the next run; the workers stop at once.
  StopBoardOutbox();
  SetNetTransport(nullptr);
  network.reset();

  // The context goes before its device; the windowing library goes last.
  if (alcContext) alcDestroyContext(alcContext);
  if (alcDevice) alcCloseDevice(alcDevice);
  wnd_set_current(nullptr);
  delete window;
  wnd_glfw_terminate();
  return ReplayExitStatus();
}
