// rt_input: the game-facing input module; each function is one call of the input
// device in rt_input_device (devices/input.h). Mouse buttons, touches and joystick
// buttons are key codes of the device (kKeyCodeMouseLeft, kKeyCodeTouch0, kKeyCodeJoy0).
#pragma once
// The device's key codes, their names (stable and as the layout shows them) and the
// gamepad's button numbers are the game's input vocabulary: it takes them from here.
#include "devices/input.h"
#include "devices/key_names.h"
#include "platform/gamepad_layout.h"

extern gxtkInput* rt_input_device;  // set once when the app device is created

int rt_input_SetInputDevice(gxtkInput* device);
int rt_input_EnableKeyboard();
int rt_input_DisableKeyboard();
int rt_input_GetChar();
int rt_input_KeyDown(int key);
int rt_input_KeyHit(int key);  // presses since the last update, released or not
float rt_input_MouseX();
float rt_input_MouseY();
int rt_input_MouseDown(int button);  // button 0 = left
int rt_input_MouseHit(int button);
int rt_input_TouchDown(int index);
float rt_input_TouchX(int index);
float rt_input_TouchY(int index);
float rt_input_JoyX(int index, int unit);
float rt_input_JoyY(int index, int unit);
int rt_input_JoyDown(int button, int unit);
int rt_input_JoystickPresent();  // 1 while joystick 0 is connected
float rt_input_AccelX();
float rt_input_AccelY();
