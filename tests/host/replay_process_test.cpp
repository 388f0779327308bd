// The game binary started as a process with the files a user may hand it: a FIFO or a
// link where a replay, a recording or the window-place file goes is refused at once
// (never waited on, never written through), and a run that did not do what was asked
// does not exit as if it had: a playback stopped before its end gives kReplayStopped,
// a recording the disk would not take gives kRecordingUnwritten and says so.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "host/replay_player.h"
#include "host/replay_recorder.h"
#include "host/window_place_store.h"
#include "support/file_helpers.h"
#include "support/x11_client.h"

namespace {

const char* const kGame = ZORBLAT_BINARY_DIR "/zorblat";
const std::string kPinned = ZORBLAT_SOURCE_DIR "/tests/data/replays/";

std::string ReadText(const std::string& path) {
  const std::vector<unsigned char> bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// The game run in the working directory with args, its output in pipes (which no file
// size limit binds); fileSizeLimit > 0 makes a disk that takes no more than that many bytes
// per file (SIGXFSZ ignored, so writes past it fail with EFBIG as on a full disk).
class Game {
 public:
  Game(std::vector<std::string> args, bool display, rlim_t fileSizeLimit = 0) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return;
    std::fflush(stdout);
    pid_ = fork();
    if (pid_ != 0) {
      close(out[1]);
      close(err[1]);
      out_ = out[0];
      err_ = err[0];
      // Read without waiting: a game that hangs must not hang the test too.
      fcntl(out_, F_SETFL, O_NONBLOCK);
      fcntl(err_, F_SETFL, O_NONBLOCK);
      return;
    }
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    if (!display) unsetenv("DISPLAY");
    setenv("ALSOFT_DRIVERS", "null", 1);
    if (fileSizeLimit > 0) {
      signal(SIGXFSZ, SIG_IGN);
      rlimit limit{fileSizeLimit, fileSizeLimit};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    }
    std::vector<char*> argv{const_cast<char*>(kGame)};
    for (std::string& arg : args) argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    execv(kGame, argv.data());
    _exit(127);
  }
  ~Game() {
    if (status_ == kRunning && pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
    if (err_ >= 0) close(err_);
  }

  // What it wrote to standard output and standard error so far.
  std::string Out() { return Drain(out_); }
  std::string Err() { return Drain(err_); }

  // The exit status (1000 + signal when one ended it), or -1 while it still runs.
  int Wait(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        return status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    return -1;
  }
  void Signal(int signal) { kill(pid_, signal); }

 private:
  static std::string Drain(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
    return text;
  }

  static constexpr int kRunning = -2;
  pid_t pid_ = -1;
  int out_ = -1, err_ = -1;
  int status_ = kRunning;
};

TEST(ReplayProcessFiles, AFifoLinkOrHugeFileGivenForAReplayIsRefusedAtOnce) {
  ASSERT_EQ(access(kGame, X_OK), 0) << "build the zorblat target first";
  TempWorkingDir dir;
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  WriteBytes("target", {'k', 'e', 'e', 'p'});
  ASSERT_EQ(symlink("target", "link"), 0);
  // Sparse: refused by its size, never read.
  const int sparse = open("huge.replay", O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(sparse, 0);
  ASSERT_EQ(ftruncate(sparse, off_t(kReplayMaxFileBytes) + 1), 0);
  close(sparse);
  const struct Case {
    std::vector<std::string> args;
    int status;
    std::string said;  // the start of standard output
  } cases[] = {
      {{"--replay", "fifo", "--headless"}, kReplayUnreadable, "Replay fifo: cannot be read: not a regular file\n"},
      {{"--replay", "huge.replay", "--headless"}, kReplayUnreadable,
       "Replay huge.replay: cannot be read: larger than " + std::to_string(kReplayMaxFileBytes) + " bytes\n"},
      {{"--record", "fifo"}, 2, "Replay fifo: cannot be written: not a regular file\n"},
      {{"--record", "link"}, 2, "Replay link: cannot be written: it is a symbolic link\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1] + " for " + c.args[0]);
    Game game(c.args, false);
    EXPECT_EQ(game.Wait(5), c.status);
    EXPECT_EQ(game.Out(), c.said);
    EXPECT_EQ(ReadText("target"), "keep");
  }
}

TEST(ReplayProcessFiles, APlaybackStoppedBeforeItsEndDoesNotExitAsMatched) {
  ASSERT_EQ(access(kGame, X_OK), 0) << "build the zorblat target first";
  TempWorkingDir dir;
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    // At the normal speed the game takes longer than this to play.
    Game game({"--replay", kPinned + "pauses.replay", "--headless"}, false);
    ASSERT_EQ(game.Wait(1), -1) << game.Out();
    game.Signal(signal);
    EXPECT_EQ(game.Wait(10), kReplayStopped);
  }
}

unsigned long WaitForWindow(X11Client& x, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (unsigned long window = x.FindWindow("Zorblat")) return window;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return 0;
}

// A FIFO where the window's place is kept is passed over: the window opens at once.
TEST(GameProcess, AFifoAsTheWindowPlaceFileDoesNotHoldUpStartUp) {
  ASSERT_EQ(access(kGame, X_OK), 0) << "build the zorblat target first";
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  TempWorkingDir dir;
  X11Client x;
  ASSERT_TRUE(x.ok());
  ASSERT_EQ(x.FindWindow("Zorblat"), 0u) << "another game window is already open";
  ASSERT_EQ(mkfifo(kWindowPlaceFileName, 0600), 0);
  Game game({}, true);
  EXPECT_NE(WaitForWindow(x, 20), 0u);
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(20), 0);
}

// Closing the window before the replay's end is a stop too, not a different game.
TEST(GameProcess, APlaybackWhoseWindowIsClosedBeforeItsEndExitsStopped) {
  ASSERT_EQ(access(kGame, X_OK), 0) << "build the zorblat target first";
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  TempWorkingDir dir;
  X11Client x;
  ASSERT_TRUE(x.ok());
  ASSERT_EQ(x.FindWindow("Zorblat"), 0u) << "another game window is already open";
  Game game({"--replay", kPinned + "pauses.replay"}, true);
  const unsigned long window = WaitForWindow(x, 20);
  ASSERT_NE(window, 0u);
  ASSERT_TRUE(x.SendDeleteWindow(window));
  EXPECT_EQ(game.Wait(20), kReplayStopped);
  EXPECT_NE(game.Out().find(": closed at update "), std::string::npos);
}

TEST(GameProcess, ARecordingTheDiskWillNotTakeIsSaidAndTheRunFails) {
  ASSERT_EQ(access(kGame, X_OK), 0) << "build the zorblat target first";
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  TempWorkingDir dir;
  X11Client x;
  ASSERT_TRUE(x.ok());
  ASSERT_EQ(x.FindWindow("Zorblat"), 0u) << "another game window is already open";
  const std::string file = dir.path() + "/run.replay";
  Game game({"--record", file}, true, 16);
  ASSERT_NE(WaitForWindow(x, 20), 0u);
  // Past the first flushes, and still playing.
  EXPECT_EQ(game.Wait(2), -1);
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(20), kRecordingUnwritten);
  const std::string said = game.Err();
  const std::string line = "Zorblat: the replay could not be written to " + file + ": File too large";
  EXPECT_NE(said.find(line), std::string::npos) << said;
  const size_t at = said.find(line);
  EXPECT_EQ(said.find("could not be written", at + line.size()), std::string::npos) << "said once: " << said;
}

}  // namespace
