// Just enough of an X client to look at and close the game's window from a test:
// find a top-level window by title, read its geometry, and ask it to close the way
// a window manager's close button does (WM_DELETE_WINDOW). Xlib is loaded at run
// time, so test programs need no X library at link time.
#pragma once

class X11Client {
 public:
  X11Client();  // connects to $DISPLAY
  ~X11Client();
  X11Client(const X11Client&) = delete;
  X11Client& operator=(const X11Client&) = delete;

  bool ok() const { return display_ != nullptr; }
  void ScreenSize(int* width, int* height);
  // The first window below the root (or one level further) titled `title`; 0 if none.
  unsigned long FindWindow(const char* title);
  bool Geometry(unsigned long window, int* x, int* y, int* width, int* height);
  bool SendDeleteWindow(unsigned long window);

 private:
  bool HasTitle(unsigned long window, const char* title);
  unsigned long FindBelow(unsigned long parent, const char* title, int levels);

  struct Xlib;
  Xlib* xlib_ = nullptr;
  void* display_ = nullptr;
};
