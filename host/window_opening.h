// The game's window as the player left it: opened where the last run ended (or the
// design's first window), and its place kept again at every normal end.
#pragma once
#include <optional>
#include <string>

class GlfwWindow;

// Opens the titled window hidden, gives it its minimum size and place, then shows it,
// fullscreen when `fullscreen` says so, or when not given, as the last run ended.
// Null when it cannot be opened.
GlfwWindow* OpenPlacedWindow(const char* title, std::optional<bool> fullscreen);

// Saves where the window is for the next run; the saved place stays as it was while
// the window is iconified. A save that fails is reported on standard error.
void KeepWindowPlace(GlfwWindow& window);

// Without a display the game cannot run: one line on standard error saying so and what
// to do, with the windowing library's reason when it gave one, and this exit status.
constexpr int kExitNoDisplay = 1;
std::string NoDisplayLine(const std::string& reason);
