// Process entry: opens the window and the OpenAL device, runs the runtime's start-up
// and the frame loop, then tears everything down. Exit status 0 after a normal end,
// -1 when the window cannot be had.
#include <AL/alc.h>

#include <cstdio>

#include "platform/glfw_window.h"
#include "host/startup.h"
#include "host/stop_signals.h"
#include "runtime/runtime.h"

ALCdevice* alcDevice;    // the playback device; null when opening failed
ALCcontext* alcContext;  // current on alcDevice; null when creation failed

namespace {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;

// Sound is optional: each failure is reported and start-up goes on without it.
void OpenAudio() {
  alcDevice = alcOpenDevice(nullptr);
  if (!alcDevice) {
    std::puts("alcOpenDevice failed");
    std::fflush(stdout);
    return;
  }
  alcContext = alcCreateContext(alcDevice, nullptr);
  if (!alcContext) {
    std::puts("alcCreateContext failed");
    std::fflush(stdout);
    return;
  }
  if (!alcMakeContextCurrent(alcContext)) {
    std::puts("alcMakeContextCurrent failed");
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Before any thread exists, so that every thread leaves the stop signals to the watcher.
  InstallStopSignals(wnd_glfw_wake);
  if (!wnd_glfw_init()) fail("glfwInit failed");

  int desktopWidth = 0, desktopHeight = 0;
  wnd_glfw_desktop_size(&desktopWidth, &desktopHeight);

  GlfwWindow* window = GlfwWindow::Open(kWindowWidth, kWindowHeight);
  if (!window) fail("glfwOpenWindow failed");
  // A desktop smaller than the window gives a negative position, passed on as is.
  window->SetPosition((desktopWidth - kWindowWidth) / 2, (desktopHeight - kWindowHeight) / 2);
  window->SetTitle("Zorblat");
  wnd_set_current(window);

  OpenAudio();

  RunGuarded(argc, argv);

  // The context goes before its device; the windowing library goes last.
  if (alcContext) alcDestroyContext(alcContext);
  if (alcDevice) alcCloseDevice(alcDevice);
  wnd_set_current(nullptr);
  delete window;
  wnd_glfw_terminate();
  return 0;
}
