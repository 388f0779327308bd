// GameSession: Xvfb, the game process, xdotool, xwd and strace.
#include "game_session.h"

#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/x11_client.h"
#include "process.h"

namespace {

// Blocks the calling thread for a fractional number of seconds; the waits and polls below are
// built on it.
void SleepFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Seconds on the monotonic clock as a double, so deadlines such as Now() + 20 are unaffected by
// changes to the wall clock.
double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A file that cannot be opened yields an empty string, so Errors() and Output() read as empty
// before the game has written anything.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Starts Xvfb on a free display it picks itself (-displayfd); the display number or -1.
int StartXvfb(const std::string& xvfb, pid_t* pid) {
  // Xvfb writes the display number it picked, followed by a newline, into the descriptor named
  // after -displayfd.
  int fds[2];
  if (pipe(fds) != 0) return -1;
  SpawnOptions options;
  options.argv = {xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1600x1400x24", "-nolisten", "tcp"};
  *pid = Spawn(options);
  // The parent closes its write end so that read returns 0 once Xvfb has closed its copy.
  close(fds[1]);
  if (*pid < 0) {
    close(fds[0]);
    return -1;
  }
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  double deadline = Now() + 20;
  // Reads one byte at a time until newline, end of file, error or the 20 s deadline; for example
  // "7\n" yields 7, which Display() turns into ":7".
  while (Now() < deadline && poll(&p, 1, 200) >= 0) {
    char c;
    ssize_t n = read(fds[0], &c, 1);
    if (n <= 0) break;
    if (c == '\n') break;
    number += c;
  }
  close(fds[0]);
  return number.empty() ? -1 : std::atoi(number.c_str());
}

}  // namespace

// Xvfb, xdotool, xwd and the built game are required, and the first one missing (in that order)
// becomes the reason in unavailable_; strace and openbox are looked up only for Start to use when
// tracing or a window manager is asked for.
GameSession::GameSession() {
  xvfb_ = FindProgram("Xvfb");
  xdotool_ = FindProgram("xdotool");
  xwd_ = FindProgram("xwd");
  strace_ = FindProgram("strace");
  openbox_ = FindProgram("openbox");
  game_ = std::string(ZORBLAT_BINARY_DIR) + "/zorblat";
  if (xvfb_.empty()) unavailable_ = "Xvfb is not installed";
  else if (xdotool_.empty()) unavailable_ = "xdotool is not installed";
  else if (xwd_.empty()) unavailable_ = "xwd is not installed";
  else if (access(game_.c_str(), X_OK) != 0) unavailable_ = game_ + " is not built";
  if (!unavailable_.empty()) return;

  // DataDir writes its own reason into unavailable_ when it returns nothing.
  std::string data = DataDir(&unavailable_);
  if (data.empty()) return;
  char name[] = "/tmp/zorblat-e2e-XXXXXX";
  if (!mkdtemp(name)) {
    unavailable_ = "no temporary directory";
    return;
  }
  dir_ = name;
  std::error_code error;
  // data/ is a symlink into the shared tree, so ReplaceData and remove_all in the destructor
  // remove only the link, never the generated assets.
  std::filesystem::create_directory_symlink(data, dir_ + "/data", error);
  if (error) unavailable_ = "cannot link data/: " + error.message();
}

// The X client connection is dropped first; the game and openbox, both clients of the private
// server, are stopped before Xvfb itself.
GameSession::~GameSession() {
  x11_.reset();
  if (gamePid_ > 0) Stop(gamePid_);
  if (wmPid_ > 0) Stop(wmPid_);
  if (xvfbPid_ > 0) Stop(xvfbPid_);
  if (!dir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
}

std::string GameSession::DataDir(std::string* why) {
  const char* given = std::getenv("ZORBLAT_DATA_DIR");
  // The directory is made absolute because the symlink in dir_ would otherwise resolve relative to
  // dir_ rather than to where the test was started.
  if (given && std::filesystem::is_directory(given)) return std::filesystem::absolute(given).string();
  // Generated once per process; the generator is deterministic.
  static std::string generated;
  // A failed generation leaves the cache empty, so a later call tries again.
  if (!generated.empty()) return generated;
  std::string generator = std::string(ZORBLAT_BINARY_DIR) + "/tools/assets/zorblat_assets";
  if (access(generator.c_str(), X_OK) != 0) {
    *why = "no data: set ZORBLAT_DATA_DIR or build " + generator;
    return {};
  }
  char name[] = "/tmp/zorblat-e2e-data-XXXXXX";
  if (!mkdtemp(name)) return {};
  int status = 0;
  RunCapture({generator, std::string(name) + "/data"}, {}, &status);
  if (status != 0) {
    *why = "the asset generator failed";
    return {};
  }
  generated = std::string(name) + "/data";
  return generated;
}

bool GameSession::Start(bool trace, bool windowManager) {
  if (!unavailable_.empty()) return false;
  if (windowManager && openbox_.empty()) {
    unavailable_ = "openbox is not installed";
    return false;
  }
  display_ = StartXvfb(xvfb_, &xvfbPid_);
  if (display_ < 0) {
    unavailable_ = "Xvfb did not start";
    return false;
  }
  // The test process's own DISPLAY is changed, so the X11Client created next connects to the
  // private server.
  setenv("DISPLAY", Display().c_str(), 1);  // for the X client below
  x11_ = std::make_unique<X11Client>();
  if (windowManager) {
    SpawnOptions wm;
    wm.argv = {openbox_};
    wm.env = {"DISPLAY=" + Display()};
    wm.dir = dir_;
    wm.stderrPath = dir_ + "/openbox.txt";
    wmPid_ = Spawn(wm);
    SleepFor(0.5);  // to be managing the screen before the game's window maps
  }

  SpawnOptions options;
  // Launch entries are appended after DISPLAY and ALSOFT_DRIVERS=null, so a later
  // ALSOFT_DRIVERS=wave takes effect.
  options.dir = launch_.workingDir.empty() ? dir_ : launch_.workingDir;
  options.env = {"DISPLAY=" + Display(), "ALSOFT_DRIVERS=null"};
  options.env.insert(options.env.end(), launch_.env.begin(), launch_.env.end());
  options.stdoutPath = dir_ + "/stdout.txt";
  options.stderrPath = dir_ + "/stderr.txt";
  const std::string& game = launch_.program.empty() ? game_ : launch_.program;
  if (trace && !strace_.empty()) {
    // -f follows child processes and only openat calls are logged, one per line, into openat.log
    // for OpenedFiles().
    options.argv = {strace_, "-f", "-qq", "-e", "trace=openat", "-o", dir_ + "/openat.log", game};
    // LeakSanitizer cannot work under ptrace; in a sanitized build the untraced runs check leaks.
    if (const char* asan = std::getenv("ASAN_OPTIONS"))
      options.env.push_back(std::string("ASAN_OPTIONS=") + asan + ":detect_leaks=0");
  } else {
    options.argv = {game};
  }
  options.argv.insert(options.argv.end(), launch_.args.begin(), launch_.args.end());
  gamePid_ = Spawn(options);
  if (gamePid_ < 0) return false;
  // Without a window, window_ stays 0 and the input and Shot methods have no window to target.
  if (!launch_.waitForWindow) return true;

  // Looks every 20 ms for a window titled "Zorblat" for up to 20 s, giving up early if the process
  // ends.
  double deadline = Now() + 20;
  while (Now() < deadline && Running()) {
    if (x11_->ok()) window_ = x11_->FindWindow("Zorblat");
    if (window_) return true;
    SleepFor(0.02);
  }
  return false;
}

// A zero timeout makes WaitExit a non-blocking check where -1 means still running; once it has
// exited, the status is kept and gamePid_ is cleared so Close and Signal return it.
bool GameSession::Running() {
  if (gamePid_ <= 0) return false;
  int status = WaitExit(gamePid_, 0);
  if (status == -1) return true;
  exitStatus_ = status;
  gamePid_ = -1;
  return false;
}

std::string GameSession::Xdotool(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {xdotool_};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunCapture(argv, {"DISPLAY=" + Display()});
}

// Each input first focuses the window with --sync, so XTEST events reach the game rather than
// whatever had focus.
void GameSession::Key(const std::string& name) {
  std::string w = std::to_string(window_);
  Xdotool({"windowfocus", "--sync", w});
  Xdotool({"key", name});
}

void GameSession::Click(int x, int y) {
  std::string w = std::to_string(window_);
  Xdotool({"windowfocus", "--sync", w});
  Xdotool({"mousemove", "--window", w, std::to_string(x), std::to_string(y), "click", "1"});
}

void GameSession::KeyHeld(const std::string& name) { KeyFor(name, 0.25); }

void GameSession::KeyFor(const std::string& name, double seconds) {
  std::string w = std::to_string(window_);
  Xdotool({"windowfocus", "--sync", w});
  // One xdotool call holds the key; std::to_string(0.25) gives "0.250000", which xdotool's sleep
  // reads as seconds.
  Xdotool({"keydown", name, "sleep", std::to_string(seconds), "keyup", name});
}

void GameSession::ClickHeld(int x, int y) {
  std::string w = std::to_string(window_);
  Xdotool({"windowfocus", "--sync", w});
  Xdotool({"mousemove", "--window", w, std::to_string(x), std::to_string(y), "mousedown", "1", "sleep", "0.25",
           "mouseup", "1"});
}

void GameSession::MoveWindow(int x, int y) {
  Xdotool({"windowmove", std::to_string(window_), std::to_string(x), std::to_string(y)});
}

void GameSession::Iconify() { Xdotool({"windowminimize", std::to_string(window_)}); }

void GameSession::Restore() { Xdotool({"windowactivate", std::to_string(window_)}); }

// Waits (a little) until the window has the new size; xdotool's own --sync would wait
// forever if the size never came.
void GameSession::Resize(int width, int height) {
  Xdotool({"windowsize", std::to_string(window_), std::to_string(width), std::to_string(height)});
  double deadline = Now() + 5;
  int w = 0, h = 0;
  while (Now() < deadline && WindowSize(&w, &h) && (w != width || h != height)) SleepFor(0.01);
}

bool GameSession::WindowSize(int* width, int* height) {
  int x = 0, y = 0;
  // The position is discarded; this is false when no X client exists yet.
  return x11_ && x11_->Geometry(window_, &x, &y, width, height);
}

Screenshot GameSession::Shot(const std::string& label) {
  std::string data = RunCapture({xwd_, "-silent", "-id", std::to_string(window_)}, {"DISPLAY=" + Display()});
  Screenshot shot = Screenshot::FromXwd(data);
  const char* keep = std::getenv("ZORBLAT_E2E_SHOTS");
  if (keep && *keep && !shot.empty()) {
    std::filesystem::create_directories(keep);
    // The counter names files in the order shots were taken, for example shot3-landed.ppm.
    std::string name = std::string(keep) + "/shot" + std::to_string(shots_) + (label.empty() ? "" : "-" + label) + ".ppm";
    shot.SavePpm(name);
  }
  // The counter advances even when nothing is saved, so file numbers match the shot order in every
  // run.
  ++shots_;
  return shot;
}

bool GameSession::WaitStill(double gap, double limit, std::vector<Screenshot>* seen) {
  double deadline = Now() + limit;
  Screenshot previous = Shot();
  if (seen) seen->push_back(previous);
  while (Now() < deadline) {
    SleepFor(gap);
    Screenshot next = Shot();
    if (seen) seen->push_back(next);
    // An empty shot never counts as still, so a window that cannot be captured makes this run
    // until the limit.
    if (!next.empty() && next.CountDifferences(previous) == 0) return true;
    previous = next;
  }
  return false;
}

int GameSession::Close(double seconds) {
  if (gamePid_ <= 0) return exitStatus_;
  // With no X client or a failed delete message, -1 is returned and the game is still tracked.
  if (!x11_ || !x11_->SendDeleteWindow(window_)) return -1;
  int status = WaitExit(gamePid_, seconds);
  if (status != -1) {
    exitStatus_ = status;
    gamePid_ = -1;
  }
  return status;
}

void GameSession::SetLaunch(const Launch& launch) { launch_ = launch; }

void GameSession::ReplaceData(bool empty) {
  std::error_code ignored;
  // Removing the symlink leaves an absent data/ unless an empty directory is made in its place.
  std::filesystem::remove(dir_ + "/data", ignored);
  if (empty) std::filesystem::create_directory(dir_ + "/data", ignored);
}

int GameSession::Signal(int signal, double seconds) {
  if (gamePid_ <= 0) return exitStatus_;
  // The signal is sent unconditionally; the status handling matches Close.
  kill(gamePid_, signal);
  int status = WaitExit(gamePid_, seconds);
  if (status != -1) {
    exitStatus_ = status;
    gamePid_ = -1;
  }
  return status;
}

// These read the files Start pointed the game's output at, so they reflect everything written so
// far.
std::string GameSession::Errors() { return ReadFile(dir_ + "/stderr.txt"); }

std::string GameSession::Output() { return ReadFile(dir_ + "/stdout.txt"); }

std::string GameSession::OpenedFiles() { return ReadFile(dir_ + "/openat.log"); }
