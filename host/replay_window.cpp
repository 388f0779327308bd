// The replay's window: recorded size, a real clock, frames to the real window.
#include "host/replay_window.h"

#include <chrono>
#include <thread>

void ReplayWindow::SwapBuffers() {
  if (shown_ && presentNext) shown_->SwapBuffers();
  presentNext = false;
}

double ReplayWindow::Time() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ReplayWindow::Sleep(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}
