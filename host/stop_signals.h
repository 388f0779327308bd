// Ending the game from outside: SIGTERM (a logout, `kill`), SIGINT (Ctrl+C in the
// terminal) and SIGHUP (the terminal closing) end the program at any moment, with exit
// status 0 unless a run said otherwise (SetStopExitStatus). Inside the frame loop a stop ends the loop the way closing the window does,
// so tear-down runs in order; before the loop (start-up, opening the window, reading
// the state) there is nothing to keep, and the process exits at once. A save under way
// is always let finish first, within a bounded grace.
#pragma once

// Blocks the three signals in the calling thread (and so in every thread started after
// it: call first thing in main) and starts a thread that waits for them. On one, it
// records the request and calls wake, which must be safe from any thread and should
// make a blocked event wait return. False when the signals cannot be taken over.
bool InstallStopSignals(void (*wake)());

// The status a stop that ends the process itself exits with: a playback cut short, or
// a recording that could not be written, must not read as success.
void SetStopExitStatus(int status);

// True once a stop was asked for, by a signal or by RequestStop.
bool StopRequested();
void RequestStop();

// The frame loop brackets its passes with these: only between them does a stop wait for
// the loop to end by itself (up to kStopGraceSeconds, then the process exits anyway, so a
// frame that hangs cannot make the game deaf to a stop).
void EnterFrameLoop();
void LeaveFrameLoop();
constexpr double kStopGraceSeconds = 5.0;

// EnterFrameLoop for a scope, left however the scope ends (an escaping exception too).
class FrameLoopScope {
 public:
  FrameLoopScope() { EnterFrameLoop(); }
  ~FrameLoopScope() { LeaveFrameLoop(); }
  FrameLoopScope(const FrameLoopScope&) = delete;
  FrameLoopScope& operator=(const FrameLoopScope&) = delete;
};

// Held while the state file is being written: a stop that comes meanwhile waits for the
// save to end (up to kSaveGraceSeconds) before the process exits.
class SaveUnderWay {
 public:
  SaveUnderWay();
  ~SaveUnderWay();
  SaveUnderWay(const SaveUnderWay&) = delete;
  SaveUnderWay& operator=(const SaveUnderWay&) = delete;
};
constexpr double kSaveGraceSeconds = 10.0;
