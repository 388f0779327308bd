// The stop-signal watcher: one thread that sigwaits for SIGTERM, SIGINT and SIGHUP.
// A waiting thread rather than a handler, because the frame loop may be blocked in
// the windowing library's event wait, and only a thread may wake that.
#include "host/stop_signals.h"

#include <pthread.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace {

std::atomic<bool> stopRequested{false};
std::atomic<void (*)()> wakeLoop{nullptr};

sigset_t StopSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGHUP);
  return set;
}

void Watch() {
  sigset_t set = StopSet();
  for (;;) {
    int signal = 0;
    if (sigwait(&set, &signal) != 0) continue;
    RequestStop();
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

bool StopRequested() { return stopRequested.load(); }

void RequestStop() {
  stopRequested = true;
  if (void (*wake)() = wakeLoop.load()) wake();
}
