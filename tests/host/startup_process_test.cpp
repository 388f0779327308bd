// The real game binary started as a process: it opens its window under the test's X
// server, carries on without sound, ends with status 0 when its window is closed,
// and fails with status 255 when there is no display at all.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "support/file_helpers.h"
#include "support/x11_client.h"

namespace {

const char* const kGame = ZORBLAT_BINARY_DIR "/zorblat";

// The game running in a temporary working directory, its standard output and error in pipes.
class GameProcess {
 public:
  // environment: "NAME=value" to set, "NAME" alone to remove.
  explicit GameProcess(std::vector<std::string> environment) {
    int out[2], err[2];
    if (pipe(out) != 0) return;
    if (pipe(err) != 0) return;
    std::fflush(stdout);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(err[1], STDERR_FILENO);
      close(out[0]);
      close(out[1]);
      close(err[0]);
      close(err[1]);
      for (const std::string& entry : environment) {
        size_t eq = entry.find('=');
        if (eq == std::string::npos) {
          unsetenv(entry.c_str());
        } else {
          setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1);
        }
      }
      execl(kGame, kGame, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    close(err[1]);
    output_ = out[0];
    errors_ = err[0];
  }

  ~GameProcess() {
    if (pid_ > 0 && status_ == kRunning) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) close(output_);
    if (errors_ >= 0) close(errors_);
  }

  // The exit status, or -1 when it did not end in time (it is then killed).
  int Wait(double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
        return status_;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

  // Everything the game wrote on standard output, or error; call after it ended.
  std::string Output() { return ReadAll(output_); }
  std::string Errors() { return ReadAll(errors_); }

 private:
  static std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, n);
    return text;
  }

  static constexpr int kRunning = -2;
  pid_t pid_ = -1;
  int output_ = -1, errors_ = -1;
  int status_ = kRunning;
};

unsigned long WaitForWindow(X11Client& x, const char* title, double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    // Named before it has its size: a loaded machine can look in between.
    int left, top, width = 0, height = 0;
    if (unsigned long window = x.FindWindow(title)) {
      if (x.Geometry(window, &left, &top, &width, &height) && width > 0 && height > 0) return window;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return 0;
}

// One line on standard error tells the player what to do; nothing on standard output.
TEST(GameProcess, WithoutADisplayStartUpSaysSoOnceAndEndsWithStatus1) {
  ASSERT_EQ(access(kGame, X_OK), 0) << "build the zorblat target first";
  TempWorkingDir dir;
  GameProcess game({"DISPLAY", "WAYLAND_DISPLAY", "ALSOFT_DRIVERS=null"});
  EXPECT_EQ(game.Wait(20), 1);
  EXPECT_EQ(game.Output(), "");
  const std::string said = game.Errors();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(said.rfind("zorblat: no display could be opened (", 0), 0u) << said;
  EXPECT_NE(said.find("; start the game from a graphical desktop, or set DISPLAY\n"), std::string::npos) << said;
}

TEST(GameProcess, OpensACentredWindowAndEndsWithStatus0WhenItIsClosed) {
  ASSERT_EQ(access(kGame, X_OK), 0) << "build the zorblat target first";
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";

  struct Case {
    const char* sound;
    const char* audioLines;  // what start-up says about sound on standard error, before anything else
  };
  const Case cases[] = {
      {"ALSOFT_DRIVERS=null", ""},
      // No usable backend: the game says so once, tries nothing further, runs silent.
      {"ALSOFT_DRIVERS=nonexistent", "alcOpenDevice failed\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    TempWorkingDir dir;
    X11Client x;
    ASSERT_TRUE(x.ok());
    ASSERT_EQ(x.FindWindow("Zorblat"), 0u) << "another game window is already open";

    GameProcess game({c.sound});
    unsigned long window = WaitForWindow(x, "Zorblat", 20);
    ASSERT_NE(window, 0u);
    int screenWidth, screenHeight, left, top, width, height;
    x.ScreenSize(&screenWidth, &screenHeight);
    ASSERT_TRUE(x.Geometry(window, &left, &top, &width, &height));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    EXPECT_EQ(left, (screenWidth - 640) / 2);
    EXPECT_EQ(top, (screenHeight - 480) / 2);

    // Still running a moment later: the loop does not end by itself.
    EXPECT_EQ(game.Wait(0.5), -1);
    ASSERT_TRUE(x.SendDeleteWindow(window));
    EXPECT_EQ(game.Wait(20), 0);
    const std::string errors = game.Errors();
    EXPECT_EQ(errors.substr(0, std::strlen(c.audioLines)), c.audioLines);
    EXPECT_EQ(errors.find("alc", std::strlen(c.audioLines)), std::string::npos) << errors;
    EXPECT_EQ(game.Output().find("alc"), std::string::npos) << "sound failures go to standard error";
  }
}

}  // namespace
