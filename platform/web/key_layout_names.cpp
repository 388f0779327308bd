// Key names in the browser: the page's GLFW does not report the layout's names, so no
// layout name is known and the game shows its own stable names. Tests may still swap
// in a source.
#include "platform/key_layout_names.h"

namespace {

std::string NoLayoutName(int) { return std::string(); }

KeyLayoutNameSource source = NoLayoutName;

}  // namespace

std::string KeyLayoutName(int libraryKey) { return source(libraryKey); }

void SetKeyLayoutNameSource(KeyLayoutNameSource replacement) { source = replacement ? replacement : NoLayoutName; }
