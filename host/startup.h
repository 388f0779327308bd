// Process start-up: the runtime's start-up (rt_std_main) and the loop entry. rtInit
// and rtMain belong to the top layer (game/program.cpp), which knows every module's
// globals and the game class. The OpenAL device and context belong to main alone.
#pragma once
#include <functional>

extern int (*runner)();         // the loop entry; the host stores RunApp here

// Installs the fatal-signal handler, empties the collector, sets every global,
// marks the roots and creates the application. Returns before any frame runs.
int rt_std_main(int argc, char** argv);

// Start-up short of the application: rt_std_main's own, and that of the programs that
// bring their own application (tests, benchmarks, tools). The collector's lists are
// emptied the first time only, so later runs' objects join them; then every global
// gets its start value and the roots are registered and marked.
void StartRuntime();

// Runs the host's frame loop until the window is closed.
int RunApp();

// rt_std_main and then the loop, inside the program's one exception scope: a program
// exception that escapes is reported, an error text from the runtime (already
// reported) is dropped. Either way it returns, and the caller tears down.
void RunGuarded(int argc, char** argv);

// The program's one exception scope around step, for RunGuarded and for a loop that
// runs outside it (the browser's animation frames): false when something escaped.
bool RunCaught(const std::function<void()>& step);

// Defined by the top layer.
int rtInit();  // gives every global its start value
int rtMain();  // creates the application and, through it, the host
