// Process entry: opens the window and the OpenAL device, runs the runtime's start-up
// and the frame loop, then tears everything down. Exit status 0 after a normal end,
// -1 when the window cannot be had.
#include <AL/alc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "host/command_line.h"
#include "platform/glfw_window.h"
#include "host/startup.h"
#include "host/stop_signals.h"
#include "host/window_opening.h"
#include "runtime/runtime.h"

ALCdevice* alcDevice;    // the playback device; null when opening failed
ALCcontext* alcContext;  // current on alcDevice; null when creation failed

namespace {

// Sound is optional: each failure is reported and start-up goes on without it.
void OpenAudio() {
  alcDevice = alcOpenDevice(nullptr);
  if (!alcDevice) {
    std::puts("alcOpenDevice failed");
    std::fflush(stdout);
    return;
  }
  alcContext = alcCreateContext(alcDevice, nullptr);
  if (!alcContext) {
    std::puts("alcCreateContext failed");
    std::fflush(stdout);
    return;
  }
  if (!alcMakeContextCurrent(alcContext)) {
    std::puts("alcMakeContextCurrent failed");
    std::fflush(stdout);
  }
}

// Extra gamepad mappings from the option, else the environment. A file that cannot
// be read or that GLFW refuses is reported, and the built-in mappings stay.
void AddGamepadMappings(std::string file) {
  if (file.empty()) {
    const char* env = std::getenv("ZORBLAT_GAMEPAD_MAPPINGS");
    if (!env || !*env) return;
    file = env;
  }
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  if (!in || !wnd_glfw_add_gamepad_mappings(text.str().c_str())) {
    PrintStderr("zorblat: cannot use the gamepad mappings in %s\n", file.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  LaunchOptions options = ParseCommandLine(argc, argv);
  switch (options.action) {
    case LaunchAction::kHelp:
      std::fputs(UsageText(argv[0]).c_str(), stdout);
      return kExitInfo;
    case LaunchAction::kVersion:
      std::printf("zorblat %s\n", ZORBLAT_VERSION);
      return kExitInfo;
    case LaunchAction::kBadUsage:
      PrintStderr("%s: unrecognised option '%s'\n%s", argv[0], options.badOption.c_str(), UsageText(argv[0]).c_str());
      return kExitBadUsage;
    case LaunchAction::kRun:
      break;
  }
  KeepLaunchOptions(options);
  // Before any thread exists, so that every thread leaves the stop signals to the watcher.
  InstallStopSignals(wnd_glfw_wake);

  if (!wnd_glfw_init()) fail("glfwInit failed");

  AddGamepadMappings(options.gamepadMappings);

  // Where the last run left it; the first run gets 640 x 480 centred on the primary monitor.
  GlfwWindow* window = OpenPlacedWindow(
      "Zorblat", options.screenModeGiven ? std::optional<bool>(options.fullscreen) : std::nullopt);
  if (!window) fail("glfwOpenWindow failed");
  wnd_set_current(window);

  OpenAudio();

  RunGuarded(argc, argv);
  KeepWindowPlace(*window);  // every normal end comes here: closed, or a stop signal

  // The context goes before its device; the windowing library goes last.
  if (alcContext) alcDestroyContext(alcContext);
  if (alcDevice) alcCloseDevice(alcDevice);
  wnd_set_current(nullptr);
  delete window;
  wnd_glfw_terminate();
  return 0;
}
