// SoakWindow: the real window with the soak's clock, player and window-manager user.
#include "soak/soak_window.h"

#include <thread>

#include "devices/input.h"

namespace {

constexpr int kPress = 1, kRelease = 0;
constexpr int kLeftButton = 0;
// Library key codes run below this; the program's key codes are found from them.
constexpr int kLibraryKeyCodes = 512;
// A wait while the soak has the window iconified or is bringing it back.
constexpr auto kPollPause = std::chrono::milliseconds(5);
// A restore that has not brought the window back is asked again every few seconds,
// and given up after half a minute.
constexpr double kRestoreRetrySeconds = 2, kRestoreGiveUpSeconds = 30;

double SecondsSince(std::chrono::steady_clock::time_point then) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - then).count();
}

}  // namespace

SoakWindow::SoakWindow(GlfwWindow& real) : real_(real), libraryKeyOf_(kKeyCodeCount, 0), clock_(real.Time()) {
  // The reverse of the host's own translation, so injected keys take its path.
  for (int key = kLibraryKeyCodes - 1; key > 0; --key) {
    const int code = TransKey(key);
    if (code > 0 && code < kKeyCodeCount) libraryKeyOf_[code] = key;
  }
}

void SoakWindow::QueueKey(int programKey, bool down) {
  const int key = programKey > 0 && programKey < kKeyCodeCount ? libraryKeyOf_[programKey] : 0;
  if (key == 0) {
    Stop("the soak pressed key code " + std::to_string(programKey) + ", which no library key gives");
    return;
  }
  queue_.push_back({false, key, down});
}

void SoakWindow::QueueMouseButton(bool down) { queue_.push_back({true, kLeftButton, down}); }

void SoakWindow::SetPointer(int x, int y) {
  pointerX_ = x;
  pointerY_ = y;
}

void SoakWindow::GetMousePos(int* x, int* y) {
  *x = pointerX_;
  *y = pointerY_;
}

void SoakWindow::Resize(int width, int height) { real_.SetSize(width, height); }

void SoakWindow::IconifyFor(double realSeconds) {
  iconifyAsked_ = true;
  restoreAsked_ = false;
  iconifySeen_ = false;
  iconifiedFor_ = realSeconds;
  real_.Iconify();
}

void SoakWindow::Stop(const std::string& why) {
  if (!stopped_ && !why.empty()) failure_ = why;
  stopped_ = true;
}

bool SoakWindow::IsOpen() { return !stopped_ && real_.IsOpen(); }

void SoakWindow::SetCallbacks(const WindowCallbacks& callbacks) {
  callbacks_ = callbacks;
  real_.SetCallbacks(callbacks);
}

void SoakWindow::PollEvents() {
  real_.PollEvents();
  std::vector<Event> events;
  events.swap(queue_);
  for (const Event& e : events) {
    const int action = e.down ? kPress : kRelease;
    if (e.mouse) {
      if (callbacks_.mouseButton) callbacks_.mouseButton(e.code, action);
    } else if (callbacks_.key) {
      callbacks_.key(e.code, action);
    }
  }
}

// The loop waits only while the application is suspended. Nothing but the soak would
// wake a blocking wait, so it polls; once the window has been iconified for the time
// asked, it is restored, and asked again if the focus does not come back.
void SoakWindow::WaitEvents() {
  real_.PollEvents();
  std::this_thread::sleep_for(kPollPause);
  if (!iconifyAsked_) return;
  if (real_.IsIconified() && !iconifySeen_) {
    iconifySeen_ = true;
    iconifiedSince_ = Clock::now();
  }
  if (!iconifySeen_) return;
  if (!restoreAsked_) {
    if (SecondsSince(iconifiedSince_) < iconifiedFor_) return;
    restoreAsked_ = true;
    restoreFirstAsked_ = restoreLastAsked_ = Clock::now();
    real_.Restore();
  } else if (SecondsSince(restoreFirstAsked_) > kRestoreGiveUpSeconds) {
    Stop("the window did not come back from being iconified");
  } else if (SecondsSince(restoreLastAsked_) > kRestoreRetrySeconds) {
    restoreLastAsked_ = Clock::now();
    real_.Restore();
  }
}

void SoakWindow::Sleep(double seconds) {
  if (seconds > 0) clock_ += seconds;
}
