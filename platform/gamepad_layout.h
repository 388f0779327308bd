// A gamepad that GLFW's mapping database knows, presented in the raw joystick layout
// the input device expects of joystick 0, so an ordinary Xbox- or PlayStation-style
// pad drives, throws and pauses without setup.
#pragma once

struct GLFWgamepadstate;

// Slots of the raw layout that a gamepad fills.
constexpr int kPadAxisCount = 6;       // left x, left y, left trigger, right x, right y, right trigger
constexpr int kPadButtonA = 0;         // throws
constexpr int kPadButtonB = 1;
constexpr int kPadButtonX = 2;
constexpr int kPadButtonY = 3;
constexpr int kPadButtonLeftBumper = 4;
constexpr int kPadButtonRightBumper = 5;
constexpr int kPadButtonBack = 6;
constexpr int kPadButtonStart = 7;     // pauses
constexpr int kPadButtonDpadLeft = 8;  // the d-pad turns and drives like the stick
constexpr int kPadButtonDpadUp = 9;
constexpr int kPadButtonDpadRight = 10;
constexpr int kPadButtonDpadDown = 11;
constexpr int kPadButtonGuide = 12;
constexpr int kPadButtonLeftThumb = 13;
constexpr int kPadButtonRightThumb = 14;
constexpr int kPadButtonCount = 15;

// Copy the state's axes and buttons into the raw layout, at most max of each; the
// counts written. Triggers rest at 0 and reach 1 fully pressed, like a raw axis
// that is not pushed.
int GamepadAxes(const GLFWgamepadstate& state, float* axes, int max);
int GamepadButtons(const GLFWgamepadstate& state, unsigned char* buttons, int max);
