// The key name table and the lookups over it. Shown names of printing keys come from
// the windowing library through platform/key_layout_names.
#define GLFW_INCLUDE_NONE  // key codes only
#include <GLFW/glfw3.h>

#include "devices/key_names.h"

#include <cctype>
#include <vector>

#include "devices/input.h"
#include "platform/key_layout_names.h"
#include "platform/key_layout_table.h"

namespace {

struct KeyName {
  int code;
  const char* name;
  bool printing;  // the layout puts a character on it
};

// Every bindable key other than letters, digits, F-keys and joystick buttons.
constexpr KeyName kNames[] = {
    {kKeyBackspace, "Backspace", false}, {kKeyTab, "Tab", false},         {kKeyEnter, "Enter", false},
    {kKeyShift, "Shift", false},         {kKeyControl, "Ctrl", false},    {kKeyEscape, "Esc", false},
    {kKeySpace, "Space", false},         {kKeyPageUp, "PageUp", false},   {kKeyPageDown, "PageDown", false},
    {kKeyEnd, "End", false},             {kKeyHome, "Home", false},       {kKeyLeft, "Left", false},
    {kKeyUp, "Up", false},               {kKeyRight, "Right", false},     {kKeyDown, "Down", false},
    {kKeyInsert, "Insert", false},       {kKeyDelete, "Delete", false},   {kKeyLeftShift, "LShift", false},
    {kKeyRightShift, "RShift", false},   {kKeyLeftControl, "LCtrl", false}, {kKeyRightControl, "RCtrl", false},
    {kKeySemicolon, "Semicolon", true},  {kKeyEqual, "Equal", true},      {kKeyComma, "Comma", true},
    {kKeyMinus, "Minus", true},          {kKeyPeriod, "Period", true},    {kKeySlash, "Slash", true},
    {kKeyGrave, "Grave", true},          {kKeyLeftBracket, "LeftBracket", true},
    {kKeyBackslash, "Backslash", true},  {kKeyRightBracket, "RightBracket", true},
    {kKeyApostrophe, "Apostrophe", true},
};
constexpr int kFunctionKeys = 12;

// Joystick 0 buttons in the raw layout a mapped gamepad fills (platform/gamepad_layout.h);
// buttons past these are named by number.
constexpr const char* kPadButtonNames[] = {"A",      "B",       "X",        "Y",     "LB",
                                           "RB",     "Back",    "Start",    "Left",  "Up",
                                           "Right",  "Down",    "Guide",    "LS",    "RS"};
constexpr int kNamedPadButtons = sizeof(kPadButtonNames) / sizeof(kPadButtonNames[0]);

bool IsLetterCode(int code) { return code >= 'A' && code <= 'Z'; }
bool IsDigitCode(int code) { return code >= '0' && code <= '9'; }

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return std::string();
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::string PadButtonName(int button) {
  return button < kNamedPadButtons ? kPadButtonNames[button] : std::to_string(button);
}

bool Printing(int code) {
  if (IsLetterCode(code) || IsDigitCode(code)) return true;
  for (const KeyName& k : kNames) {
    if (k.code == code) return k.printing;
  }
  return false;
}

// The library's key at the code's place: the first one the device translates to it.
int LibraryKeyFor(int code) {
  for (int key = GLFW_KEY_SPACE; key <= GLFW_KEY_LAST; ++key) {
    if (TransKey(key) == code) return key;
  }
  return 0;
}

// One character the bitmap font can draw (plain ASCII), upper case; else "".
std::string Drawable(const std::string& layoutName) {
  if (layoutName.size() != 1) return std::string();
  const unsigned char c = static_cast<unsigned char>(layoutName[0]);
  if (c <= ' ' || c > '~') return std::string();
  return std::string(1, static_cast<char>(std::toupper(c)));
}

}  // namespace

std::string KeyStableName(int code) {
  if (IsLetterCode(code) || IsDigitCode(code)) return std::string(1, static_cast<char>(code));
  if (code >= kKeyF1 && code < kKeyF1 + kFunctionKeys) return "F" + std::to_string(code - kKeyF1 + 1);
  if (KeyIsPadButton(code)) return kPadNamePrefix + PadButtonName(code - kKeyCodeJoy0);
  for (const KeyName& k : kNames) {
    if (k.code == code) return k.name;
  }
  return std::string();
}

int KeyCodeNamed(const std::string& raw) {
  std::string name = Lower(Trimmed(raw));
  if (name.empty()) return 0;
  // "pad" then blanks then the button.
  if (name.size() > 3 && name.compare(0, 3, "pad") == 0 && (name[3] == ' ' || name[3] == '\t')) {
    const std::string button = Trimmed(name.substr(3));
    // By name, or by number for any button (a raw layout knows only numbers).
    for (int n = 0; n < kJoyButtons; ++n) {
      if (Lower(PadButtonName(n)) == button || std::to_string(n) == button) return kKeyCodeJoy0 + n;
    }
    return 0;
  }
  if (name.size() == 1) {
    const int c = std::toupper(static_cast<unsigned char>(name[0]));
    return IsLetterCode(c) || IsDigitCode(c) ? c : 0;
  }
  for (int n = 0; n < kFunctionKeys; ++n) {
    if (name == "f" + std::to_string(n + 1)) return kKeyF1 + n;
  }
  for (const KeyName& k : kNames) {
    if (Lower(k.name) == name) return k.code;
  }
  return 0;
}

std::string KeyShownName(int code) {
  if (KeyIsPadButton(code)) return PadButtonName(code - kKeyCodeJoy0);
  if (Printing(code)) {
    const std::string shown = Drawable(KeyLayoutName(LibraryKeyFor(code)));
    if (!shown.empty()) return shown;
  }
  return KeyStableName(code);
}

std::string KeyLayoutNamesNow() {
  // Asked every update while recording: the keys are found once.
  static const std::vector<int> libraryKeys = [] {
    std::vector<int> keys;
    for (int code = 0; code < kKeyCodeCount; ++code) {
      if (Printing(code)) keys.push_back(LibraryKeyFor(code));
    }
    return keys;
  }();
  return KeyLayoutTable(libraryKeys);
}

bool KeyIsLetter(int code) { return IsLetterCode(code); }

bool KeyIsPadButton(int code) { return code >= kKeyCodeJoy0 && code < kKeyCodeJoy0 + kJoyButtons; }
