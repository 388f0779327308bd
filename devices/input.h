// gxtkInput: the input device; one key table for keyboard, mouse, joystick and touch.
// (Minimal for now: the calls the host makes.)
#pragma once
#include "devices/gxtk_object.h"

struct gxtkInput : gxtkObject {
  int keyStates[512] = {};

  void OnKeyDown(int key);
  void OnKeyUp(int key);
  void PutChar(int character);
  void BeginUpdate();
  void EndUpdate();
};

// Windowing library (GLFW 3) key code -> program key code; 0 = ignored.
int TransKey(int libraryKey);
// Character a non-printing key puts into the queue; 0 = none.
int KeyToChar(int key);
