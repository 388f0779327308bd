// GlfwWindow: the Window interface over GLFW 3, and the library's start-up calls.
// GLFW 3 differs from the interface the host was designed for in a few places;
// each difference is absorbed here so the layers above never see it.
#include "platform/glfw_window.h"

#include <GLFW/glfw3.h>

#include "platform/framebuffer_scale.h"
#include "platform/gamepad_layout.h"
#include "runtime/errors.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace {

// The monitor whose area holds the point, else the primary one.
GLFWmonitor* MonitorAt(int x, int y) {
  int count = 0;
  GLFWmonitor** monitors = glfwGetMonitors(&count);
  for (int i = 0; i < count; ++i) {
    int mx = 0, my = 0;
    glfwGetMonitorPos(monitors[i], &mx, &my);
    const GLFWvidmode* mode = glfwGetVideoMode(monitors[i]);
    if (mode && x >= mx && y >= my && x < mx + mode->width && y < my + mode->height) return monitors[i];
  }
  return glfwGetPrimaryMonitor();
}

bool IsFullscreenToggle(int key, int mods) {
  return key == GLFW_KEY_F11 || (key == GLFW_KEY_ENTER && (mods & GLFW_MOD_ALT));
}

// WM_CLASS, which task bars group by and match against a desktop entry's StartupWMClass.
constexpr const char* kWindowClass = "Zorblat";
constexpr const char* kWindowInstance = "zorblat";

GLFWmonitor* MonitorNamed(const std::string& name) {
  int count = 0;
  GLFWmonitor** monitors = glfwGetMonitors(&count);
  for (int i = 0; i < count; ++i) {
    const char* own = glfwGetMonitorName(monitors[i]);
    if (own && name == own) return monitors[i];
  }
  return nullptr;
}

GlfwWindow* OwnerOf(GLFWwindow* handle) {
  return static_cast<GlfwWindow*>(glfwGetWindowUserPointer(handle));
}

}  // namespace

namespace {
// wnd_glfw_wake may come from another thread at any moment: it must never reach the
// library while it is being shut down, or after.
std::mutex wakeLock;
bool libraryUp = false;

// GLFW tells why a call failed only through this callback; without it the reason is
// lost. The failing call's own result still decides what happens next.
// While set, errors are kept there instead (a start-up whose caller tells the player).
std::string* keptError = nullptr;
void ReportGlfwError(int code, const char* description) {
  if (keptError) {
    if (keptError->empty()) *keptError = description ? description : "";
    return;
  }
  PrintStderr("Zorblat: GLFW error 0x%X: %s\n", static_cast<unsigned>(code), description ? description : "");
}
}  // namespace

bool wnd_glfw_init() {
  std::lock_guard<std::mutex> hold(wakeLock);
  glfwSetErrorCallback(ReportGlfwError);  // before init, so its own failure is told too
  libraryUp = glfwInit() == GLFW_TRUE;
  return libraryUp;
}

bool wnd_glfw_init(std::string* why) {
  std::string said;
  keptError = &said;
  const bool up = wnd_glfw_init();
  keptError = nullptr;
  if (why) *why = said;
  return up;
}

void wnd_glfw_terminate() {
  std::lock_guard<std::mutex> hold(wakeLock);
  libraryUp = false;
  glfwTerminate();
}

void wnd_glfw_wake() {
  std::lock_guard<std::mutex> hold(wakeLock);
  if (libraryUp) glfwPostEmptyEvent();
}

bool wnd_glfw_add_gamepad_mappings(const char* mappings) {
  return glfwUpdateGamepadMappings(mappings) == GLFW_TRUE;
}

GlfwWindow* GlfwWindow::Open(int width, int height, bool visible) {
  glfwDefaultWindowHints();  // the library's default colour, depth and stencil bits
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_VISIBLE, visible ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHintString(GLFW_X11_CLASS_NAME, kWindowClass);
  glfwWindowHintString(GLFW_X11_INSTANCE_NAME, kWindowInstance);
  GLFWwindow* handle = glfwCreateWindow(width, height, "", nullptr, nullptr);
  if (!handle) return nullptr;
  glfwMakeContextCurrent(handle);
  GlfwWindow* window = new GlfwWindow(handle);
  glfwSetWindowUserPointer(handle, window);
  return window;
}

GlfwWindow::~GlfwWindow() { glfwDestroyWindow(handle_); }

void GlfwWindow::SetPosition(int x, int y) { glfwSetWindowPos(handle_, x, y); }

void GlfwWindow::SetTitle(const char* title) { glfwSetWindowTitle(handle_, title); }

void GlfwWindow::Show() { glfwShowWindow(handle_); }

void GlfwWindow::SetMinimumSize(int width, int height) {
  glfwSetWindowSizeLimits(handle_, width, height, GLFW_DONT_CARE, GLFW_DONT_CARE);
}

void GlfwWindow::SetSize(int width, int height) { glfwSetWindowSize(handle_, width, height); }

void GlfwWindow::Iconify() { glfwIconifyWindow(handle_); }

void GlfwWindow::Restore() {
  glfwRestoreWindow(handle_);
  glfwFocusWindow(handle_);
}

bool GlfwWindow::IsFullscreen() { return glfwGetWindowMonitor(handle_) != nullptr; }

void GlfwWindow::SetFullscreen(bool on) {
  if (on == IsFullscreen()) return;
  if (on) {
    int x = 0, y = 0, width = 0, height = 0;
    glfwGetWindowPos(handle_, &x, &y);
    glfwGetWindowSize(handle_, &width, &height);
    Fill(MonitorAt(x + width / 2, y + height / 2), x, y, width, height);
  } else {
    glfwSetWindowMonitor(handle_, nullptr, windowedX_, windowedY_, windowedWidth_, windowedHeight_, 0);
  }
}

void GlfwWindow::SetFullscreenOn(const WindowPlace& place) {
  if (IsFullscreen()) return;
  GLFWmonitor* monitor = MonitorNamed(place.monitor);
  if (!monitor) monitor = MonitorAt(place.x + place.width / 2, place.y + place.height / 2);
  Fill(monitor, place.x, place.y, place.width, place.height);
}

// The windowed place is kept for the way back.
void GlfwWindow::Fill(GLFWmonitor* monitor, int x, int y, int width, int height) {
  const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
  if (!mode) return;
  windowedX_ = x;
  windowedY_ = y;
  windowedWidth_ = width;
  windowedHeight_ = height;
  glfwSetWindowMonitor(handle_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
}

bool GlfwWindow::GetPlace(WindowPlace* place) {
  if (IsIconified()) return false;
  GLFWmonitor* monitor = glfwGetWindowMonitor(handle_);
  place->fullscreen = monitor != nullptr;
  if (monitor) {
    place->x = windowedX_;
    place->y = windowedY_;
    place->width = windowedWidth_;
    place->height = windowedHeight_;
  } else {
    glfwGetWindowPos(handle_, &place->x, &place->y);
    glfwGetWindowSize(handle_, &place->width, &place->height);
    monitor = MonitorAt(place->x + place->width / 2, place->y + place->height / 2);
  }
  const char* name = monitor ? glfwGetMonitorName(monitor) : nullptr;
  place->monitor = name ? name : "";
  return true;
}

// Closing only raises the close flag; the window stays until the host lets go.
bool GlfwWindow::IsOpen() { return !glfwWindowShouldClose(handle_); }

bool GlfwWindow::IsActive() { return glfwGetWindowAttrib(handle_, GLFW_FOCUSED) != 0; }

bool GlfwWindow::IsIconified() { return glfwGetWindowAttrib(handle_, GLFW_ICONIFIED) != 0; }

// GLFW 3 keeps reporting the last size while iconified; the host expects no area
// then, so that it skips the frame.
void GlfwWindow::GetSize(int* width, int* height) {
  if (IsIconified()) {
    *width = *height = 0;
    return;
  }
  // Framebuffer pixels, which exceed window units on a scaled (HiDPI) desktop.
  glfwGetFramebufferSize(handle_, width, height);
}

void GlfwWindow::SwapBuffers() { glfwSwapBuffers(handle_); }

void GlfwWindow::SetCallbacks(const WindowCallbacks& callbacks) {
  callbacks_ = callbacks;
  glfwSetKeyCallback(handle_, KeyEvent);
  glfwSetCharCallback(handle_, CharEvent);
  glfwSetMouseButtonCallback(handle_, MouseButtonEvent);
  glfwSetFramebufferSizeCallback(handle_, SizeEvent);
  glfwSetWindowRefreshCallback(handle_, RefreshEvent);
}

// GLFW 3 always reports repeats (as GLFW_REPEAT key actions, delivered as presses
// below), so there is nothing to switch.
void GlfwWindow::SetKeyRepeat(bool) {}

// GLFW 3 never polls behind the program's back (swapping does not poll), so events
// are only handled inside PollEvents and WaitEvents already.
void GlfwWindow::SetAutoPollEvents(bool) {}

void GlfwWindow::PollEvents() { glfwPollEvents(); }

void GlfwWindow::WaitEvents() { glfwWaitEvents(); }

double GlfwWindow::Time() { return glfwGetTime(); }

void GlfwWindow::Sleep(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void GlfwWindow::GetMousePos(int* x, int* y) {
  double fx = 0, fy = 0;
  glfwGetCursorPos(handle_, &fx, &fy);
  int windowWidth = 0, windowHeight = 0, pixelsWide = 0, pixelsHigh = 0;
  glfwGetWindowSize(handle_, &windowWidth, &windowHeight);
  glfwGetFramebufferSize(handle_, &pixelsWide, &pixelsHigh);
  *x = WindowToFramebuffer(fx, windowWidth, pixelsWide);
  *y = WindowToFramebuffer(fy, windowHeight, pixelsHigh);
}

// A joystick GLFW has a gamepad mapping for is read through the standard layout;
// any other stays on the raw path.
int GlfwWindow::JoystickAxes(float* axes, int max) {
  if (!glfwJoystickPresent(GLFW_JOYSTICK_1)) return 0;
  GLFWgamepadstate pad;
  if (glfwJoystickIsGamepad(GLFW_JOYSTICK_1) && glfwGetGamepadState(GLFW_JOYSTICK_1, &pad)) {
    return GamepadAxes(pad, axes, max);
  }
  int count = 0;
  const float* values = glfwGetJoystickAxes(GLFW_JOYSTICK_1, &count);
  if (!values) return 0;
  if (count > max) count = max;
  for (int i = 0; i < count; ++i) axes[i] = values[i];
  return count;
}

int GlfwWindow::JoystickButtons(unsigned char* buttons, int max) {
  if (!glfwJoystickPresent(GLFW_JOYSTICK_1)) return 0;
  GLFWgamepadstate pad;
  if (glfwJoystickIsGamepad(GLFW_JOYSTICK_1) && glfwGetGamepadState(GLFW_JOYSTICK_1, &pad)) {
    return GamepadButtons(pad, buttons, max);
  }
  int count = 0;
  const unsigned char* values = glfwGetJoystickButtons(GLFW_JOYSTICK_1, &count);
  if (!values) return 0;
  if (count > max) count = max;
  for (int i = 0; i < count; ++i) buttons[i] = values[i];
  return count;
}

// A repeat counts as another press: it queues another character, and the input
// device ignores presses of keys that are already down.
// The fullscreen keys belong to the window and never reach the game.
void GlfwWindow::KeyEvent(GLFWwindow* handle, int key, int, int action, int mods) {
  GlfwWindow* window = OwnerOf(handle);
  if (!window) return;
  if (IsFullscreenToggle(key, mods)) {
    if (action == GLFW_PRESS) window->SetFullscreen(!window->IsFullscreen());
    return;
  }
  if (!window->callbacks_.key) return;
  window->callbacks_.key(key, action == GLFW_REPEAT ? GLFW_PRESS : action);
}

void GlfwWindow::CharEvent(GLFWwindow* handle, unsigned int codepoint) {
  GlfwWindow* window = OwnerOf(handle);
  if (!window || !window->callbacks_.character) return;
  window->callbacks_.character(static_cast<int>(codepoint), GLFW_PRESS);
}

void GlfwWindow::MouseButtonEvent(GLFWwindow* handle, int button, int action, int) {
  GlfwWindow* window = OwnerOf(handle);
  if (!window || !window->callbacks_.mouseButton) return;
  window->callbacks_.mouseButton(button, action);
}

void GlfwWindow::SizeEvent(GLFWwindow* handle, int width, int height) {
  GlfwWindow* window = OwnerOf(handle);
  if (!window || !window->callbacks_.size) return;
  window->callbacks_.size(width, height);
}

void GlfwWindow::RefreshEvent(GLFWwindow* handle) {
  GlfwWindow* window = OwnerOf(handle);
  if (!window || !window->callbacks_.refresh) return;
  window->callbacks_.refresh();
}
