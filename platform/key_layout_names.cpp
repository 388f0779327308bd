// Key names from GLFW, asked only while a real window is open (the library answers
// for the layout of the display it is connected to).
#include "platform/key_layout_names.h"

#define GLFW_INCLUDE_NONE  // key names only
#include <GLFW/glfw3.h>

#include "platform/window.h"

namespace {

std::string LibraryName(int libraryKey) {
  const Window* window = wnd_current();
  if (window == nullptr || !window->KnowsKeyLayout()) return std::string();
  const char* name = glfwGetKeyName(libraryKey, 0);
  return name ? std::string(name) : std::string();
}

KeyLayoutNameSource source = LibraryName;

}  // namespace

std::string KeyLayoutName(int libraryKey) { return source(libraryKey); }

void SetKeyLayoutNameSource(KeyLayoutNameSource replacement) { source = replacement ? replacement : LibraryName; }
