// Opening the window at its saved place and saving that place at the end.
#include "host/window_opening.h"

#include "host/window_place_store.h"
#include "platform/glfw_window.h"
#include "platform/window_monitors.h"
#include "platform/window_placement.h"
#include "runtime/errors.h"

// Opens the window hidden at the place chosen from the saved file, the monitors and any fullscreen
// request, sets it up, then shows it; the place is saved again at the end, and a missing display
// gets a one-line message.
GlfwWindow* OpenPlacedWindow(const char* title, std::optional<bool> fullscreen) {
  const WindowPlace place = ChooseWindowPlace(LoadWindowPlace(WindowPlacePath()), wnd_glfw_monitors(), fullscreen);
  GlfwWindow* window = GlfwWindow::Open(place.width, place.height, /*visible=*/false);
  if (!window) return nullptr;
  window->SetTitle(title);
  window->SetMinimumSize(kMinWindowWidth, kMinWindowHeight);
  window->SetPosition(place.x, place.y);
  window->Show();
  if (place.fullscreen) window->SetFullscreenOn(place);
  return window;
}

void KeepWindowPlace(GlfwWindow& window) {
  WindowPlace place;
  // When the window gives no place, the file keeps its last one.
  if (!window.GetPlace(&place)) return;
  const std::string path = WindowPlacePath();
  if (SaveWindowPlace(path, place) != 0) PrintStderr("Zorblat: cannot save the window's place in %s\n", path.c_str());
}

std::string NoDisplayLine(const std::string& reason) {
  std::string line = "zorblat: no display could be opened";
  // An empty reason adds no brackets; reason "x" gives "...opened (x); start...".
  if (!reason.empty()) line += " (" + reason + ")";
  return line + "; start the game from a graphical desktop, or set DISPLAY\n";
}
