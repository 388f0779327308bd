// BrowserWindow: the page's canvas as our Window (see browser_window.h).
#include "platform/web/browser_window.h"

#include "platform/web/browser_gamepad.h"

#include <GLFW/glfw3.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace {

// The selector every html5 call here uses to find the page's canvas.
constexpr const char* kCanvas = "#canvas";

// Phones report 3 or more device pixels per CSS pixel; past 2 the picture gains little
// and the fill cost grows with the square.
constexpr double kMaxPixelRatio = 2.0;

// DOM mouse buttons are 0 left, 1 middle, 2 right; the window's are 0 left, 1 right, 2 middle.
int WindowButton(unsigned short domButton) {
  if (domButton == 1) return 2;
  if (domButton == 2) return 1;
  return domButton;
}

// The user pointer is set in Open right after creation; the callbacks check for null all the same.
BrowserWindow* OwnerOf(GLFWwindow* handle) {
  return static_cast<BrowserWindow*>(glfwGetWindowUserPointer(handle));
}

// Repeats reach the game as presses; scancode and mods are dropped.
void KeyEvent(GLFWwindow* handle, int key, int, int action, int) {
  BrowserWindow* window = OwnerOf(handle);
  if (!window || !window->callbacks.key) return;
  window->callbacks.key(key, action == GLFW_REPEAT ? GLFW_PRESS : action);
}

// A typed character is always told with GLFW_PRESS as its action.
void CharEvent(GLFWwindow* handle, unsigned int codepoint) {
  BrowserWindow* window = OwnerOf(handle);
  if (!window || !window->callbacks.character) return;
  window->callbacks.character(static_cast<int>(codepoint), GLFW_PRESS);
}

// The pointer moves on every mouse event, presses included, before the button is told; EM_FALSE
// leaves the event to the browser as well.
EM_BOOL MouseEvent(int type, const EmscriptenMouseEvent* event, void* data) {
  auto* window = static_cast<BrowserWindow*>(data);
  window->MovePointer(event->targetX, event->targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE || !window->callbacks.mouseButton) return EM_FALSE;
  window->callbacks.mouseButton(WindowButton(event->button), type == EMSCRIPTEN_EVENT_MOUSEDOWN ? 1 : 0);
  return EM_FALSE;
}

// Handled here and kept from the browser (no scrolling, no zoom, no mouse imitation).
EM_BOOL TouchEvent(int type, const EmscriptenTouchEvent* event, void* data) {
  // Each finger keeps one of kTouchSlots slots from touchstart to touchend or touchcancel; slot 0
  // also drives the pointer.
  auto* window = static_cast<BrowserWindow*>(data);
  bool down = type == EMSCRIPTEN_EVENT_TOUCHSTART;
  bool moved = type == EMSCRIPTEN_EVENT_TOUCHMOVE;
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    if (!touch.isChanged) continue;
    // A new finger takes the first free slot; with every slot taken it is ignored for its whole
    // life.
    int slot = window->TouchSlotOf(touch.identifier);
    if (down && slot < 0) {
      slot = window->FreeTouchSlot();
      if (slot < 0) continue;
      window->touchIds[slot] = touch.identifier;
    }
    // A move or end for a finger that never got a slot is skipped.
    if (slot < 0) continue;
    // The pointer is where the first finger is, before its press is told.
    if (slot == 0) window->MovePointer(touch.targetX, touch.targetY);
    // A move only updates the pointer, and only for slot 0.
    if (moved) continue;
    // The slot is freed before the release is told, so the next touchstart can take it at once.
    if (!down) window->touchIds[slot] = -1;
    if (window->callbacks.touch) window->callbacks.touch(slot, down ? 1 : 0);
  }
  // EM_TRUE stops the browser's own handling of the touch.
  return EM_TRUE;
}

// A resize of the page refits the canvas's pixel size to its new CSS size.
EM_BOOL ResizeEvent(int, const EmscriptenUiEvent*, void* data) {
  static_cast<BrowserWindow*>(data)->FitCanvas();
  return EM_FALSE;
}

}  // namespace

// -1 marks a free slot; FreeTouchSlot searches for it.
BrowserWindow::BrowserWindow(GLFWwindow* handle) : handle_(handle) {
  std::fill(touchIds, touchIds + kTouchSlots, -1);
}

// The 640x480 size is only a start: FitCanvas below sets the real pixel size from the canvas's CSS
// size.
BrowserWindow* BrowserWindow::Open() {
  if (!glfwInit()) return nullptr;
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  GLFWwindow* handle = glfwCreateWindow(640, 480, "Zorblat", nullptr, nullptr);
  if (!handle) return nullptr;
  glfwMakeContextCurrent(handle);
  auto* window = new BrowserWindow(handle);
  glfwSetWindowUserPointer(handle, window);
  window->FitCanvas();
  // Resize listens on the page window, mouse and touch on the canvas only; each callback gets this
  // object as its data, so it must outlive them.
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, window, EM_FALSE, ResizeEvent);
  emscripten_set_mousedown_callback(kCanvas, window, EM_FALSE, MouseEvent);
  emscripten_set_mouseup_callback(kCanvas, window, EM_FALSE, MouseEvent);
  emscripten_set_mousemove_callback(kCanvas, window, EM_FALSE, MouseEvent);
  emscripten_set_touchstart_callback(kCanvas, window, EM_FALSE, TouchEvent);
  emscripten_set_touchmove_callback(kCanvas, window, EM_FALSE, TouchEvent);
  emscripten_set_touchend_callback(kCanvas, window, EM_FALSE, TouchEvent);
  emscripten_set_touchcancel_callback(kCanvas, window, EM_FALSE, TouchEvent);
  return window;
}

// CSS 800x600 on a device ratio of 3 is clamped to 2 and gives 1600x1200; a canvas with no CSS
// size still gets 1x1.
void BrowserWindow::FitCanvas() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  double ratio = std::min(emscripten_get_device_pixel_ratio(), kMaxPixelRatio);
  int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  emscripten_set_canvas_element_size(kCanvas, width, height);
}

// Converts CSS coordinates into canvas pixels: x 400 on a canvas 800 CSS pixels wide and 1600
// pixels across gives 800. With no CSS size the pointer keeps its last place.
void BrowserWindow::MovePointer(double x, double y) {
  int width = 0, height = 0;
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_canvas_element_size(kCanvas, &width, &height);
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  if (cssWidth <= 0 || cssHeight <= 0) return;
  pointerX_ = static_cast<int>(x * width / cssWidth);
  pointerY_ = static_cast<int>(y * height / cssHeight);
}

// Linear search over the slots; -1 when identifier holds none.
int BrowserWindow::TouchSlotOf(int identifier) const {
  for (int slot = 0; slot < kTouchSlots; ++slot) {
    if (touchIds[slot] == identifier) return slot;
  }
  return -1;
}

int BrowserWindow::FreeTouchSlot() const { return TouchSlotOf(-1); }

// The page counts as active whenever it is visible, whether or not it has the focus.
bool BrowserWindow::IsActive() { return !IsIconified(); }

bool BrowserWindow::IsIconified() {
  EmscriptenVisibilityChangeEvent status;
  // When the visibility cannot be read, the page is taken as shown.
  if (emscripten_get_visibility_status(&status) != EMSCRIPTEN_RESULT_SUCCESS) return false;
  return status.hidden;
}

// The canvas's pixel size as FitCanvas set it, not its CSS size.
void BrowserWindow::GetSize(int* width, int* height) {
  emscripten_get_canvas_element_size(kCanvas, width, height);
}

void BrowserWindow::SwapBuffers() { glfwSwapBuffers(handle_); }

// Only keys and characters go through GLFW; the mouse and touch handlers read callbacks at each
// event, so a new set takes effect at once for them too.
void BrowserWindow::SetCallbacks(const WindowCallbacks& newCallbacks) {
  callbacks = newCallbacks;
  glfwSetKeyCallback(handle_, KeyEvent);
  glfwSetCharCallback(handle_, CharEvent);
}

double BrowserWindow::Time() { return glfwGetTime(); }

void BrowserWindow::GetMousePos(int* x, int* y) {
  *x = pointerX_;
  *y = pointerY_;
}

// The pad is read fresh on each call, through BrowserGamepadAxes.
int BrowserWindow::JoystickAxes(float* axes, int max) { return BrowserGamepadAxes(axes, max); }

int BrowserWindow::JoystickButtons(unsigned char* buttons, int max) { return BrowserGamepadButtons(buttons, max); }
