// Memory report: resident memory of the game at its title menu and while it plays a
// full game, beside a bare window (GLFW and OpenGL, clearing and swapping, nothing else)
// measured in the same run, on the same display and driver. Each is a process of its
// own, sampled from /proc: the resident size when it has settled, and its peak.
// The full game is the pinned game played back in a window at its own speed.
//   xvfb-run -a build/bench/bench_memory        (from the source folder, which holds data/)
#include <GL/gl.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_window.h"

extern char** environ;

namespace {

const std::string kGame = std::string(ZORBLAT_BINARY_DIR) + "/zorblat";
const std::string kFullGame = std::string(ZORBLAT_SOURCE_DIR) + "/tests/data/replays/to-game-over.replay";

struct Resident {
  long now = 0;   // kB
  long peak = 0;  // kB
};

// VmRSS and VmHWM of a process, in kB; zeros once it has gone.
Resident Sample(pid_t pid) {
  Resident r;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) r.now = std::stol(line.substr(6));
    if (line.rfind("VmHWM:", 0) == 0) r.peak = std::stol(line.substr(6));
  }
  return r;
}

pid_t Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? 0 : pid;
}

// The largest resident size seen while the process runs for `seconds` (sampled ten
// times a second), then its peak; the process is stopped after.
Resident Watch(pid_t pid, double seconds) {
  Resident seen;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    const Resident r = Sample(pid);
    if (r.now == 0) break;
    seen.now = r.now;
    seen.peak = r.peak;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return seen;
}

// The bare window: this program again, in its child mode.
int BareWindow() {
  GlfwWindow* window = OpenBenchWindow(640, 480);
  if (!window) return 1;
  for (;;) {
    glClearColor(0.2f, 0.3f, 0.4f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window->SwapBuffers();
    window->PollEvents();
    if (!window->IsOpen()) return 0;
  }
}

void Report(const char* what, const Resident& r, const Resident& bare) {
  std::printf("%-34s %8.1f MB %+8.1f MB   peak %8.1f MB %+8.1f MB\n", what, r.now / 1024.0,
              (r.now - bare.now) / 1024.0, r.peak / 1024.0, (r.peak - bare.peak) / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0) return BareWindow();
  const std::string self = "/proc/self/exe";
  char path[4096];
  const ssize_t n = readlink(self.c_str(), path, sizeof path - 1);
  if (n <= 0) return 1;
  path[n] = 0;

  // Sound as players have it, on a device that needs no sound card.
  setenv("ALSOFT_DRIVERS", "null", 0);
  // Each settles for the same time: long enough for the game to load and show its menu.
  const double settle = 8;
  const Resident bare = Watch(Spawn({path, "--bare-window"}), settle);
  const Resident menu = Watch(Spawn({kGame}), settle);
  // The pinned game lasts about 34 s of play; its peak is taken over all of it.
  const Resident game = Watch(Spawn({kGame, "--replay", kFullGame}), 40);
  if (bare.now == 0 || menu.now == 0 || game.now == 0) {
    std::fprintf(stderr, "a process ended early (no display? run under xvfb-run, from the source folder)\n");
    return 1;
  }
  std::printf("%-34s %11s %11s   %13s %11s\n", "resident memory", "size", "over bare", "peak", "over bare");
  Report("bare GLFW + OpenGL window", bare, bare);
  Report("the game at its title menu", menu, bare);
  Report("the game playing a full game", game, bare);
  return 0;
}
