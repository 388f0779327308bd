// The stop-signal watcher: one thread that sigwaits for SIGTERM, SIGINT and SIGHUP.
// A waiting thread rather than a handler, because the frame loop may be blocked in
// the windowing library's event wait, and only a thread may wake that; and because a
// thread may wait for a save to end before it ends the process.
#include "host/stop_signals.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

std::atomic<bool> stopRequested{false};
std::atomic<void (*)()> wakeLoop{nullptr};
std::atomic<bool> inFrameLoop{false};
std::atomic<int> savesUnderWay{0};
std::atomic<int> stopExitStatus{0};

using Clock = std::chrono::steady_clock;

sigset_t StopSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGHUP);
  return set;
}

// Sleeps in short steps until done() or the time is up; true when done() held.
template <typename Done>
bool WaitFor(double seconds, Done done) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Ends the process once no save is being written (or the save overran its grace):
// whatever a save was filing has been filed.
[[noreturn]] void ExitWhenNoSave() {
  WaitFor(kSaveGraceSeconds, [] { return savesUnderWay.load() == 0; });
  _exit(stopExitStatus.load());
}

void Watch() {
  sigset_t set = StopSet();
  for (;;) {
    int signal = 0;
    if (sigwait(&set, &signal) != 0) continue;
    if (!inFrameLoop.load()) ExitWhenNoSave();
    RequestStop();
    // The loop normally ends within a frame; one that does not is cut short.
    if (!WaitFor(kStopGraceSeconds, [] { return !inFrameLoop.load(); })) ExitWhenNoSave();
  }
}

}  // namespace

bool InstallStopSignals(void (*wake)()) {
  wakeLoop = wake;
  sigset_t set = StopSet();
  if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0) return false;
  std::thread(Watch).detach();
  return true;
}

void SetStopExitStatus(int status) { stopExitStatus = status; }

bool StopRequested() { return stopRequested.load(); }

void RequestStop() {
  stopRequested = true;
  if (void (*wake)() = wakeLoop.load()) wake();
}

void EnterFrameLoop() { inFrameLoop = true; }
void LeaveFrameLoop() { inFrameLoop = false; }

SaveUnderWay::SaveUnderWay() { ++savesUnderWay; }
SaveUnderWay::~SaveUnderWay() { --savesUnderWay; }
