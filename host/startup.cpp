// The runtime's start-up and the loop entry.
#include "host/startup.h"

#include <csignal>
#include <functional>

#include "host/app.h"
#include "host/fatal_signals.h"
#include "host/roots.h"
#include "host/replay_launch.h"
#include "runtime/runtime.h"

int (*runner)();

// Nothing reads the command line, so it is not kept.
int rt_std_main(int, char**) {
  // Every signal that means the program itself went wrong: each leaves a crash replay.
  for (int fatal : kFatalSignals) std::signal(fatal, sighandler);
  StartRuntime();
  rtMain();
  return 0;
}

void StartRuntime() {
  static bool collectorEmptied = false;
  if (!collectorEmptied) {
    gc_init1();
    collectorEmptied = true;
  }
  rtInit();
  rt_roots_Register();
  gc_mark();
}

bool RunCaught(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (ThrowableObject*) {
    const char* message = "Uncaught Corvid Exception";
    // Like any runtime error, it leaves the game's replay for the report.
    const char* replay = dbg_crash_hook ? dbg_crash_hook(message, 0) : nullptr;
    Print(String("Corvid Runtime Error : ") + String(message));
    if (replay) Print(String("Replay of this game: ") + String(replay));
  } catch (const char*) {
  }
  return false;
}

void RunGuarded(int argc, char** argv) {
  RunCaught([&] {
    rt_std_main(argc, argv);
    if (runner) runner();
  });
}

int RunApp() {
  if (PlayPreparedReplay()) return 0;
  app->Run();
  return 0;
}
