// X11Client over a run-time loaded libX11.
#include "support/x11_client.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <cstring>

// Each pointer has the exact type of its Xlib function through decltype, so calls are checked
// against the Xlib headers while the library itself is found only at run time.
struct X11Client::Xlib {
  void* library = nullptr;
  decltype(&XOpenDisplay) OpenDisplay = nullptr;
  decltype(&XCloseDisplay) CloseDisplay = nullptr;
  decltype(&XDefaultRootWindow) RootWindowOf = nullptr;
  decltype(&XDefaultScreen) ScreenOf = nullptr;
  decltype(&XDisplayWidth) ScreenWidthOf = nullptr;
  decltype(&XDisplayHeight) ScreenHeightOf = nullptr;
  decltype(&XQueryTree) QueryTree = nullptr;
  decltype(&XFetchName) FetchName = nullptr;
  decltype(&XFree) Free = nullptr;
  decltype(&XGetWindowAttributes) GetWindowAttributes = nullptr;
  decltype(&XInternAtom) InternAtom = nullptr;
  decltype(&XSendEvent) SendEvent = nullptr;
  decltype(&XFlush) Flush = nullptr;

  template <class F>
  bool Load(F& function, const char* name) {
    // dlsym returns an untyped address, cast here to the declared function type; a missing symbol
    // gives null and false.
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
  }

  bool Open() {
    // RTLD_LOCAL keeps libX11's symbols out of the global namespace. The && chain stops at the
    // first symbol that fails to load, leaving later pointers null, while library may already be
    // set; the destructor closes it either way.
    library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    return library && Load(OpenDisplay, "XOpenDisplay") && Load(CloseDisplay, "XCloseDisplay") &&
           Load(RootWindowOf, "XDefaultRootWindow") && Load(ScreenOf, "XDefaultScreen") &&
           Load(ScreenWidthOf, "XDisplayWidth") && Load(ScreenHeightOf, "XDisplayHeight") &&
           Load(QueryTree, "XQueryTree") && Load(FetchName, "XFetchName") && Load(Free, "XFree") &&
           Load(GetWindowAttributes, "XGetWindowAttributes") && Load(InternAtom, "XInternAtom") &&
           Load(SendEvent, "XSendEvent") && Load(Flush, "XFlush");
  }
};

namespace {

Display* D(void* display) { return static_cast<Display*>(display); }

}  // namespace

X11Client::X11Client() : xlib_(new Xlib) {
  // The display is opened only when every symbol loaded; a null name makes XOpenDisplay use
  // $DISPLAY. On any failure display_ stays null, which ok() reports.
  if (xlib_->Open()) display_ = xlib_->OpenDisplay(nullptr);
}

X11Client::~X11Client() {
  // The display is closed before the library is unloaded, since CloseDisplay lives in that
  // library.
  if (display_) xlib_->CloseDisplay(D(display_));
  if (xlib_->library) dlclose(xlib_->library);
  delete xlib_;
}

void X11Client::ScreenSize(int* width, int* height) {
  // Reads the default screen of the display; ok() must hold first.
  int screen = xlib_->ScreenOf(D(display_));
  *width = xlib_->ScreenWidthOf(D(display_), screen);
  *height = xlib_->ScreenHeightOf(D(display_), screen);
}

unsigned long X11Client::FindWindow(const char* title) {
  // Two levels: the window itself, or inside a window manager's frame.
  return FindBelow(xlib_->RootWindowOf(D(display_)), title, 2);
}

bool X11Client::HasTitle(unsigned long window, const char* title) {
  char* name = nullptr;
  // A failed fetch or a window with no name counts as no match. The fetched name is freed with
  // XFree after the comparison.
  if (!xlib_->FetchName(D(display_), window, &name) || !name) return false;
  bool same = std::strcmp(name, title) == 0;
  xlib_->Free(name);
  return same;
}

// All direct children are checked by title before any of them is searched further down. levels
// limits the depth: 2 checks the children, then the grandchildren. The child list from XQueryTree
// is freed with XFree. Returns 0 when the query fails or nothing matches.
unsigned long X11Client::FindBelow(unsigned long parent, const char* title, int levels) {
  Window root, grandparent, *children = nullptr;
  unsigned count = 0;
  if (!xlib_->QueryTree(D(display_), parent, &root, &grandparent, &children, &count)) return 0;
  unsigned long found = 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    if (HasTitle(children[i], title)) found = children[i];
  }
  for (unsigned i = 0; i < count && !found && levels > 1; ++i) {
    found = FindBelow(children[i], title, levels - 1);
  }
  if (children) xlib_->Free(children);
  return found;
}

bool X11Client::Geometry(unsigned long window, int* x, int* y, int* width, int* height) {
  XWindowAttributes attributes;
  // On failure the outputs are left untouched. x and y from XWindowAttributes are relative to the
  // window's parent.
  if (!xlib_->GetWindowAttributes(D(display_), window, &attributes)) return false;
  *x = attributes.x;
  *y = attributes.y;
  *width = attributes.width;
  *height = attributes.height;
  return true;
}

bool X11Client::SendDeleteWindow(unsigned long window) {
  XEvent event;
  // The event is zeroed first, so every field not set below is 0.
  std::memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  // The atoms are interned with only_if_exists False, so they are created when missing.
  event.xclient.message_type = xlib_->InternAtom(D(display_), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(xlib_->InternAtom(D(display_), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // Sent straight to the window with no event mask and flushed, so it leaves at once; the return
  // value is whether XSendEvent succeeded.
  bool sent = xlib_->SendEvent(D(display_), window, False, NoEventMask, &event) != 0;
  xlib_->Flush(D(display_));
  return sent;
}
