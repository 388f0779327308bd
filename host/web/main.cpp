// The browser's entry point: the page passes its address options as a command line
// (?music=1 is --music, ?replay=... is --replay, ?board=1 plays on the board that serves
// the page), then the canvas, the OpenAL context over
// Web Audio and the runtime start as on the desktop. The frame loop goes on after main
// returns.
#include "devices/texture_shadow.h"
#include <ctime>
#include <memory>

#include "host/audio_opening.h"
#include "host/board_client.h"
#include "host/command_line.h"
#include "host/replay_launch.h"
#include "host/replay_player.h"
#include "host/net_door.h"
#include "host/startup.h"
#include "host/web/fetch_transport.h"
#include "host/web/replay_page.h"
#include "platform/web/gl_context.h"
#include "platform/web/browser_window.h"
#include "runtime/runtime.h"

int main(int argc, char** argv) {
  LaunchOptions options = ParseCommandLine(argc, argv);
  // A mistyped address option is said and the game starts anyway: a page that stays
  // blank would tell the player nothing.
  if (options.action != LaunchAction::kRun) {
    PrintStderr("zorblat: %s\n", options.usageError.empty() ? "options ignored" : options.usageError.c_str());
    options = LaunchOptions();
  }
  // A replay that cannot be played is said on the page instead of a game.
  std::string refusal;
  if (!PrepareReplays(&options, ZORBLAT_VERSION, &refusal)) {
    ShowReplayOutcome(kReplayUnreadable, refusal);
    return 0;
  }
  KeepLaunchOptions(options);

  // The world board through the browser's fetch, for as long as the page lives; a
  // replay's answers come from its file instead.
  if (options.replayFile.empty()) {
    static std::unique_ptr<HttpTransport> network = MakeFetchTransport();
    SetNetTransport(network.get());
    StartBoardOutbox(BoardOutboxFolder(), [] { return std::time(nullptr); });
  }

  BrowserWindow* window = BrowserWindow::Open();
  if (!window) fail("glfwOpenWindow failed");
  wnd_set_current(window);
  // The browser may take the context away; the textures are kept to fill it again.
  gxtkKeepTextureShadows = true;
  WatchGlContext();
  if (!options.replayFile.empty()) InstallReplayCanvas(window);

  OpenAudio();
  RunGuarded(argc, argv);
  return 0;
}
