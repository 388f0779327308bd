// Start-up time: from launching the game to its first frame that shows the title menu
// (the line `zorblat --timing` prints), beside a bare GLFW + OpenGL window's time to its
// first frame, each a fresh process, best of N, in the same run on the same display
// and driver. Every game starts as a first run would: its settings and state folders
// are new and empty, so the window has its first-run size.
//   xvfb-run -a build/bench/bench_startup [N]   (default N = 5)
// ZORBLAT_GAME names another build of the game to launch, to compare two builds.
#include <GL/gl.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_window.h"

extern char** environ;

namespace {

std::string GameProgram() {
  const char* other = std::getenv("ZORBLAT_GAME");
  return other && *other ? other : std::string(ZORBLAT_BINARY_DIR) + "/zorblat";
}
// A child that shows nothing within this time has failed.
constexpr double kGiveUpSeconds = 30;
constexpr double kTargetSeconds = 0.5;

double MonotonicSeconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The bare window: this program again, in its child mode. It prints the monotonic time
// once its first cleared frame has been swapped, then stays until stopped.
int BareWindow() {
  GlfwWindow* window = OpenBenchWindow(640, 480);
  if (!window) return 1;
  bool reported = false;
  for (;;) {
    glClearColor(0.2f, 0.3f, 0.4f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window->SwapBuffers();
    if (!reported) {
      std::printf("bare window shown at monotonic %.6f s\n", MonotonicSeconds());
      std::fflush(stdout);
      reported = true;
    }
    window->WaitEvents();
    if (!window->IsOpen()) return 0;
  }
}

// Launches args with standard output on a pipe and returns the seconds from just before
// the launch to the monotonic time in the first line that has " at monotonic "; -1 when
// none came. The child is stopped after.
double TimeToShown(const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) return -1;
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  const double launched = MonotonicSeconds();
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  double seconds = -1;
  if (!failed) {
    FILE* lines = fdopen(out[0], "r");
    char line[512];
    while (seconds < 0 && std::fgets(line, sizeof line, lines)) {
      const char* at = std::strstr(line, " at monotonic ");
      if (at) seconds = std::atof(at + std::strlen(" at monotonic ")) - launched;
      if (MonotonicSeconds() - launched > kGiveUpSeconds) break;
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::fclose(lines);
  } else {
    close(out[0]);
  }
  return seconds;
}

// A new empty folder for a child's settings and state; removed by the caller.
std::string FreshFolder() {
  char name[] = "/tmp/zorblat-startup-XXXXXX";
  return mkdtemp(name) ? name : "";
}

struct Runs {
  std::vector<double> seconds;
  double Best() const { return *std::min_element(seconds.begin(), seconds.end()); }
  double Median() const {
    std::vector<double> s = seconds;
    std::sort(s.begin(), s.end());
    return s[s.size() / 2];
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0) return BareWindow();
  const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return 1;
  self[length] = 0;
  // The game takes its data from ./data/ of the source folder.
  if (chdir(ZORBLAT_SOURCE_DIR) != 0) return 1;
  // Sound as players have it, on a device that needs no sound card.
  setenv("ALSOFT_DRIVERS", "null", 0);

  Runs bare, game;
  // Alternating, so that a busy moment of a shared machine falls on both.
  for (int i = 0; i < n; ++i) {
    const double b = TimeToShown({self, "--bare-window"});
    const std::string folder = FreshFolder();
    if (folder.empty()) return 1;
    setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    const double g = TimeToShown({GameProgram(), "--timing"});
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    std::system(("rm -rf '" + folder + "'").c_str());
    if (b < 0 || g < 0) {
      std::fprintf(stderr, "a child showed nothing (no display? run under xvfb-run; is the game built?)\n");
      return 1;
    }
    bare.seconds.push_back(b);
    game.seconds.push_back(g);
  }
  std::printf("%-42s %9s %9s\n", "launch to first frame, seconds", "best", "median");
  std::printf("%-42s %9.3f %9.3f\n", "bare GLFW + OpenGL window", bare.Best(), bare.Median());
  std::printf("%-42s %9.3f %9.3f\n", "the game, title menu shown", game.Best(), game.Median());
  std::printf("the game over the bare window: %+.3f s (best of %d); target %.1f s: %s\n",
              game.Best() - bare.Best(), n, kTargetSeconds, game.Best() <= kTargetSeconds ? "met" : "not met");
  return 0;
}
