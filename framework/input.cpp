// rt_input: the module's global and its forwarding to the input device, with the
// key-code arithmetic for mouse buttons, touches and joystick units (16 codes per unit).
#include "framework/input.h"

gxtkInput* rt_input_device;

// The device is stored with gc_assign, the same way the graphics module stores its render device.
int rt_input_SetInputDevice(gxtkInput* device) {
  gc_assign(rt_input_device, device);
  return 0;
}

// Enabling and disabling both call SetKeyboardEnabled, with 1 or 0, and hand back its result.
int rt_input_EnableKeyboard() { return rt_input_device->SetKeyboardEnabled(1); }
int rt_input_DisableKeyboard() { return rt_input_device->SetKeyboardEnabled(0); }
int rt_input_GetChar() { return rt_input_device->GetChar(); }
int rt_input_KeyDown(int key) { return rt_input_device->KeyDown(key); }
int rt_input_KeyHit(int key) { return rt_input_device->KeyHit(key); }
float rt_input_MouseX() { return rt_input_device->MouseX(); }
float rt_input_MouseY() { return rt_input_device->MouseY(); }
// Mouse buttons are key codes counted up from kKeyCodeMouseLeft, so button 2 is read as
// kKeyCodeMouseLeft + 2; a touch index offsets kKeyCodeTouch0 the same way.
int rt_input_MouseDown(int button) { return rt_input_device->KeyDown(kKeyCodeMouseLeft + button); }
int rt_input_MouseHit(int button) { return rt_input_device->KeyHit(kKeyCodeMouseLeft + button); }
int rt_input_TouchDown(int index) { return rt_input_device->KeyDown(kKeyCodeTouch0 + index); }
float rt_input_TouchX(int index) { return rt_input_device->TouchX(index); }
float rt_input_TouchY(int index) { return rt_input_device->TouchY(index); }
// Axis index and unit share one number: the unit goes in bit 4 and above, so axis 1 of unit 2 is 1
// | 32 = 33; an index of 16 or more would spill into the unit's bits.
float rt_input_JoyX(int index, int unit) { return rt_input_device->JoyX(index | unit << 4); }
float rt_input_JoyY(int index, int unit) { return rt_input_device->JoyY(index | unit << 4); }
// The code is built with OR rather than addition, so a button must fit in the low four bits;
// button 3 of unit 1 is kKeyCodeJoy0 | 3 | 16.
int rt_input_JoyDown(int button, int unit) { return rt_input_device->KeyDown(kKeyCodeJoy0 | button | unit << 4); }
int rt_input_JoystickPresent() { return rt_input_device->JoystickPresent(); }
float rt_input_AccelX() { return rt_input_device->AccelX(); }
float rt_input_AccelY() { return rt_input_device->AccelY(); }
