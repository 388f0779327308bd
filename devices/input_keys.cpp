// Key translation for the input device: GLFW 3 key codes to the program's key codes,
// and the characters that non-printing keys put into the character queue.
// The program's codes are fixed (games store them); GLFW's numbering is not.
#define GLFW_INCLUDE_NONE  // key codes only
#include <GLFW/glfw3.h>

#include "devices/input.h"

int TransKey(int libraryKey) {
  if (libraryKey >= GLFW_KEY_0 && libraryKey <= GLFW_KEY_9) return libraryKey;
  if (libraryKey >= GLFW_KEY_A && libraryKey <= GLFW_KEY_Z) return libraryKey;
  if (libraryKey >= GLFW_KEY_F1 && libraryKey <= GLFW_KEY_F12) return kKeyF1 + (libraryKey - GLFW_KEY_F1);
  switch (libraryKey) {
    case GLFW_KEY_SPACE: return kKeySpace;
    case GLFW_KEY_APOSTROPHE: return kKeyApostrophe;
    case GLFW_KEY_COMMA: return kKeyComma;
    case GLFW_KEY_MINUS: return kKeyMinus;
    case GLFW_KEY_PERIOD: return kKeyPeriod;
    case GLFW_KEY_SLASH: return kKeySlash;
    case GLFW_KEY_SEMICOLON: return kKeySemicolon;
    case GLFW_KEY_EQUAL: return kKeyEqual;
    case GLFW_KEY_LEFT_BRACKET: return kKeyLeftBracket;
    case GLFW_KEY_BACKSLASH: return kKeyBackslash;
    case GLFW_KEY_RIGHT_BRACKET: return kKeyRightBracket;
    case GLFW_KEY_GRAVE_ACCENT: return kKeyGrave;
    case GLFW_KEY_ESCAPE: return kKeyEscape;
    case GLFW_KEY_UP: return kKeyUp;
    case GLFW_KEY_DOWN: return kKeyDown;
    case GLFW_KEY_LEFT: return kKeyLeft;
    case GLFW_KEY_RIGHT: return kKeyRight;
    case GLFW_KEY_LEFT_SHIFT: return kKeyLeftShift;
    case GLFW_KEY_RIGHT_SHIFT: return kKeyRightShift;
    case GLFW_KEY_LEFT_CONTROL: return kKeyLeftControl;
    case GLFW_KEY_RIGHT_CONTROL: return kKeyRightControl;
    case GLFW_KEY_TAB: return kKeyTab;
    case GLFW_KEY_ENTER: return kKeyEnter;
    case GLFW_KEY_BACKSPACE: return kKeyBackspace;
    case GLFW_KEY_INSERT: return kKeyInsert;
    case GLFW_KEY_DELETE: return kKeyDelete;
    case GLFW_KEY_PAGE_UP: return kKeyPageUp;
    case GLFW_KEY_PAGE_DOWN: return kKeyPageDown;
    case GLFW_KEY_HOME: return kKeyHome;
    case GLFW_KEY_END: return kKeyEnd;
    default: return 0;  // alt, super, F13 and up, keypad, locks, unknown
  }
}

int KeyToChar(int key) {
  switch (key) {
    case kKeyBackspace: case kKeyTab: case kKeyEnter: case kKeyEscape:
      return key;
    case kKeyPageUp: case kKeyPageDown: case kKeyEnd: case kKeyHome:
    case kKeyLeft: case kKeyUp: case kKeyRight: case kKeyDown:
    case kKeyInsert:
      return key + 65536;
    case kKeyDelete:
      return 127;
    default:
      return 0;
  }
}
