// The game's window as the player left it: opened where the last run ended (or the
// design's first window), and its place kept again at every normal end.
#pragma once
#include <optional>

class GlfwWindow;

// Opens the titled window hidden, gives it its minimum size and place, then shows it,
// fullscreen when `fullscreen` says so, or when not given, as the last run ended.
// Null when it cannot be opened.
GlfwWindow* OpenPlacedWindow(const char* title, std::optional<bool> fullscreen);

// Saves where the window is for the next run; the saved place stays as it was while
// the window is iconified. A save that fails is reported on standard error.
void KeepWindowPlace(GlfwWindow& window);
