// SoakHand: the automatic player's PlayerPort over the soak's window: what it holds
// and presses reaches the game through the host's window callbacks at the next poll.
#pragma once
#include "soak/soak_window.h"
#include "support/player_port.h"

class SoakHand : public PlayerPort {
 public:
  SoakHand(SoakWindow& window, rt_ZAP_MyApp* game) : window_(window), game_(game) {}
  rt_ZAP_MyApp* Game() override { return game_; }
  void KeyDown(int key) override { window_.QueueKey(key, true); }
  void KeyUp(int key) override { window_.QueueKey(key, false); }
  void MouseMove(int x, int y) override { window_.SetPointer(x, y); }
  void MouseDown() override { window_.QueueMouseButton(true); }
  void MouseUp() override { window_.QueueMouseButton(false); }

 private:
  SoakWindow& window_;
  rt_ZAP_MyApp* game_;
};
