// The one real window: our Window interface over GLFW 3, plus the start-up calls
// main makes before the host runs (initialise, open, terminate).
// Relies on GLFW 3.3; nothing outside platform/, devices/ and host/ includes GLFW.
#pragma once
#include <string>

#include "platform/window.h"
#include "platform/window_place.h"

struct GLFWwindow;
struct GLFWmonitor;

class GlfwWindow : public Window {
 public:
  // Opens a resizable width x height window with the library's default bit depths
  // and makes its OpenGL context current; null when the window cannot be created.
  // A window opened hidden is placed first and then shown, so it never jumps.
  static GlfwWindow* Open(int width, int height, bool visible = true);
  ~GlfwWindow() override;

  void SetPosition(int x, int y);
  void SetTitle(const char* title);
  void Show();
  // The smallest size the user can give the window (the window manager enforces it).
  void SetMinimumSize(int width, int height);
  // What a user does with the window manager, for programs that drive the window
  // themselves (the soak): a new size, and iconify and restore. Under X11 iconify
  // needs a window manager; restore also asks for the input focus, which a click on
  // the task bar would give.
  void SetSize(int width, int height);
  void Iconify();
  void Restore();

  // Fullscreen on the monitor holding the window's centre, and back to the window's
  // previous size and position. F11 and Alt+Enter toggle it.
  void SetFullscreen(bool on);
  bool IsFullscreen();
  // Fullscreen on the place's monitor (by name; else the one holding the window's
  // centre), returning later to the place's position and size.
  void SetFullscreenOn(const WindowPlace& place);
  // Where the window is, to open there next time: when fullscreen, the place it
  // returns to and the monitor it fills. False while iconified (no place to keep).
  bool GetPlace(WindowPlace* place);

  bool IsOpen() override;
  bool IsActive() override;
  bool IsIconified() override;
  void GetSize(int* width, int* height) override;
  void SwapBuffers() override;
  bool KnowsKeyLayout() const override { return true; }

  void SetCallbacks(const WindowCallbacks& callbacks) override;
  void SetKeyRepeat(bool on) override;
  void SetAutoPollEvents(bool on) override;
  void PollEvents() override;
  void WaitEvents() override;

  double Time() override;
  void Sleep(double seconds) override;

  void GetMousePos(int* x, int* y) override;
  int JoystickAxes(float* axes, int max) override;
  int JoystickButtons(unsigned char* buttons, int max) override;

 private:
  explicit GlfwWindow(GLFWwindow* handle) : handle_(handle) {}
  void Fill(GLFWmonitor* monitor, int x, int y, int width, int height);

  static void KeyEvent(GLFWwindow* handle, int key, int scancode, int action, int mods);
  static void CharEvent(GLFWwindow* handle, unsigned int codepoint);
  static void MouseButtonEvent(GLFWwindow* handle, int button, int action, int mods);
  static void SizeEvent(GLFWwindow* handle, int width, int height);
  static void RefreshEvent(GLFWwindow* handle);

  GLFWwindow* handle_;
  int windowedX_ = 0, windowedY_ = 0, windowedWidth_ = 0, windowedHeight_ = 0;
  WindowCallbacks callbacks_;
};

// Start-up and tear-down of the windowing library itself.
// From wnd_glfw_init on, every error the library raises is a line on standard error.
bool wnd_glfw_init();                                  // false when there is no display
// The same, but the start's own error is kept in *why (the library's words) instead of
// being told, for a caller that tells the player itself; later errors are told as above.
bool wnd_glfw_init(std::string* why);
void wnd_glfw_terminate();                             // closes any window still open
void wnd_glfw_wake();  // makes a waiting WaitEvents return; safe from any thread
// Adds SDL-format gamepad mapping lines; false when GLFW refuses them.
bool wnd_glfw_add_gamepad_mappings(const char* mappings);
