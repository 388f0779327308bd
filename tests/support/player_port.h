// PlayerPort: what an automatic player needs from a running game, and nothing more:
// the game object to read, keys to hold and release, and a pointer to move and press.
// The in-process GameDriver implements it over a FakeWindow; the soak program
// implements it over the real host loop and window. Keys are program key codes
// (devices/input.h); pointer positions are window pixels.
#pragma once

struct rt_ZAP_MyApp;

class PlayerPort {
 public:
  virtual ~PlayerPort() = default;
  virtual rt_ZAP_MyApp* Game() = 0;
  virtual void KeyDown(int key) = 0;
  virtual void KeyUp(int key) = 0;
  virtual void MouseMove(int x, int y) = 0;
  virtual void MouseDown() = 0;
  virtual void MouseUp() = 0;
};
