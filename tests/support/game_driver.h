// GameDriver: the game running in the test process, one callback at a time. It starts
// the runtime as start-up does, creates the game and its host on a FakeWindow, swaps
// in a RecordingGraphics device (no OpenGL needed), and lets a test feed key,
// character and mouse events into the input device between updates.
//
// Create() runs the create hook and the first render, as the host's loop does before
// its first update. Update() and Render() are the host's InvokeOnUpdate and
// InvokeOnRender, so the input bracket and the collection step run as in the game.
// Events go straight to the input device in program key codes (1 left mouse button,
// 37-40 cursor keys, 65-90 letters, 256 + n joystick button n); mouse positions are
// window pixels, read by the input device at the start of the next update. Joystick
// buttons (codes 256..287) are also held on the fake joystick, which the device polls.
#pragma once
#include "game/app.h"
#include "support/fake_window.h"
#include "support/player_port.h"
#include "support/recording_graphics.h"

class GameDriver : public PlayerPort {
 public:
  // make, when given, constructs the game object instead of rtMain (a test subclass
  // that overrides some of the game's operations).
  explicit GameDriver(int width = 640, int height = 480, rt_ZAP_MyApp* (*make)() = nullptr);
  ~GameDriver() override;
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  void Create();
  void Update();
  void Render();
  void Frame() { Update(); Render(); }
  // Runs updates and renders until the loader is idle; returns the updates it took.
  int FinishLoading(int maxUpdates = 100);

  // Input between updates.
  void KeyDown(int key) override;
  void KeyUp(int key) override;
  void Char(int character);
  void MouseMove(int x, int y) override;
  void MouseDown() override { KeyDown(kKeyCodeMouseLeft); }
  void MouseUp() override { KeyUp(kKeyCodeMouseLeft); }
  // Joystick 0: axis values -1..1 and pressed buttons, polled at the next update.
  void Joystick(float x, float y);
  void Resize(int width, int height);

  gxtkInput* input() const;
  rt_ZAP_MyApp* Game() override { return game; }

  FakeWindow window;
  rt_ZAP_MyApp* game = nullptr;
  RecordingGraphics* graphics = nullptr;
};
