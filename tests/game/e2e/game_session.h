// GameSession: the real `zorblat` executable played as a person would. It starts a
// private Xvfb (1600 x 1400), with openbox in it when asked, runs the game in a fresh
// directory whose data/ is the generated asset tree (optionally under strace, logging
// every file it opens) or as SetLaunch says, and then sends keys and clicks with xdotool, takes screenshots
// with xwd, reads what the game printed and closes its window the way a window
// manager's close button does.
//
// Data: $ZORBLAT_DATA_DIR when it names a directory, else a tree generated once per
// process by the build's asset generator. Screenshots are also written as PPM files
// into $ZORBLAT_E2E_SHOTS when that is set, for a person to look at.
#pragma once
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "xwd_image.h"

class X11Client;

class GameSession {
 public:
  GameSession();
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Why the session cannot run here (a missing tool or build product); empty if it can.
  const std::string& unavailable() const { return unavailable_; }

  // Replaces data/ before Start: with an empty directory when `empty`, else with nothing.
  void ReplaceData(bool empty);

  // How Start runs the game, set before Start: another executable (an installed game)
  // instead of the build's, arguments, a working directory instead of dir() (which keeps
  // the session's own files either way), and environment entries that go after the
  // session's own (DISPLAY, ALSOFT_DRIVERS=null), so they can replace them.
  struct Launch {
    std::string program;
    std::vector<std::string> args;
    std::string workingDir;
    std::vector<std::string> env;
    bool waitForWindow = true;  // false: Start returns once the process is started
  };
  void SetLaunch(const Launch& launch);

  // Starts the game; true once its window is mapped. With trace, file opens are logged.
  // With a window manager (openbox) the window can be iconified and restored.
  bool Start(bool trace, bool windowManager = false);
  bool Running();
  pid_t pid() const { return gamePid_; }  // the game's process while it runs
  unsigned long window() const { return window_; }

  // Input through XTEST, as a player gives it. Key names are xdotool's ("space", "Escape").
  void Key(const std::string& name);
  void Click(int x, int y);  // window pixels, left button
  // The same, held down for a quarter of a second as a person's press is. (Key presses
  // and releases in one instant; the game counts such a tap as a press all the same.)
  void KeyHeld(const std::string& name);
  void KeyFor(const std::string& name, double seconds);  // held down that long
  void ClickHeld(int x, int y);
  void MoveWindow(int x, int y);
  void Iconify();  // these two need the window manager
  void Restore();
  void Resize(int width, int height);
  bool WindowSize(int* width, int* height);

  Screenshot Shot(const std::string& label = "");
  // Shots until two taken `gap` seconds apart are identical; false if that does not
  // happen within `limit` seconds. Every shot taken is appended to `seen`.
  bool WaitStill(double gap, double limit, std::vector<Screenshot>* seen = nullptr);

  // Asks the window to close (WM_DELETE_WINDOW) and waits; the exit status, or -1
  // while it still runs. A game that already ended gives its status.
  int Close(double seconds = 10);
  // Sends a signal to the game and waits like Close.
  int Signal(int signal, double seconds = 10);
  std::string Output();    // what the game printed on standard output
  std::string Errors();    // what the game printed on standard error
  std::string OpenedFiles();  // the strace log: one line per openat call
  const std::string& dir() const { return dir_; }
  // The private X server's display name (":N"), for tools pointed at it.
  std::string Display() const { return ":" + std::to_string(display_); }

  // The generated asset tree sessions use (see above); empty, with *why, when none.
  static std::string DataDir(std::string* why);

 private:
  std::string Xdotool(const std::vector<std::string>& args);

  std::string unavailable_;
  std::string dir_;
  std::string xvfb_, xdotool_, xwd_, strace_, openbox_, game_;
  pid_t xvfbPid_ = -1, gamePid_ = -1, wmPid_ = -1;
  int exitStatus_ = -1;  // once the game has ended
  int display_ = -1;
  unsigned long window_ = 0;
  int shots_ = 0;
  Launch launch_;
  std::unique_ptr<X11Client> x11_;
};
