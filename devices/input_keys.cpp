// Key translation for the input device: GLFW 3 key codes to the program's key codes,
// and the characters that non-printing keys put into the character queue.
// The program's codes are fixed (games store them); GLFW's numbering is not.
#define GLFW_INCLUDE_NONE  // key codes only
#include <GLFW/glfw3.h>

#include "devices/input.h"

int TransKey(int libraryKey) {
  if (libraryKey >= GLFW_KEY_0 && libraryKey <= GLFW_KEY_9) return libraryKey;
  if (libraryKey >= GLFW_KEY_A && libraryKey <= GLFW_KEY_Z) return libraryKey;
  if (libraryKey >= GLFW_KEY_F1 && libraryKey <= GLFW_KEY_F12) return 112 + (libraryKey - GLFW_KEY_F1);
  switch (libraryKey) {
    case GLFW_KEY_SPACE: return 32;
    case GLFW_KEY_APOSTROPHE: return 222;
    case GLFW_KEY_COMMA: return 188;
    case GLFW_KEY_MINUS: return 189;
    case GLFW_KEY_PERIOD: return 190;
    case GLFW_KEY_SLASH: return 191;
    case GLFW_KEY_SEMICOLON: return 186;
    case GLFW_KEY_EQUAL: return 187;
    case GLFW_KEY_LEFT_BRACKET: return 219;
    case GLFW_KEY_BACKSLASH: return 220;
    case GLFW_KEY_RIGHT_BRACKET: return 221;
    case GLFW_KEY_GRAVE_ACCENT: return 192;
    case GLFW_KEY_ESCAPE: return 27;
    case GLFW_KEY_UP: return 38;
    case GLFW_KEY_DOWN: return 40;
    case GLFW_KEY_LEFT: return 37;
    case GLFW_KEY_RIGHT: return 39;
    case GLFW_KEY_LEFT_SHIFT: return 160;
    case GLFW_KEY_RIGHT_SHIFT: return 161;
    case GLFW_KEY_LEFT_CONTROL: return 162;
    case GLFW_KEY_RIGHT_CONTROL: return 163;
    case GLFW_KEY_TAB: return 9;
    case GLFW_KEY_ENTER: return 13;
    case GLFW_KEY_BACKSPACE: return 8;
    case GLFW_KEY_INSERT: return 45;
    case GLFW_KEY_DELETE: return 46;
    case GLFW_KEY_PAGE_UP: return 33;
    case GLFW_KEY_PAGE_DOWN: return 34;
    case GLFW_KEY_HOME: return 36;
    case GLFW_KEY_END: return 35;
    default: return 0;  // alt, super, F13 and up, keypad, locks, unknown
  }
}

int KeyToChar(int key) {
  switch (key) {
    case 8: case 9: case 13: case 27:  // backspace, tab, enter, escape
      return key;
    case 33: case 34: case 35: case 36:  // page up, page down, end, home
    case 37: case 38: case 39: case 40:  // left, up, right, down
    case 45:                             // insert
      return key + 65536;
    case 46:  // delete
      return 127;
    default:
      return 0;
  }
}
