// The framework's app module: rt_app_App, the base of the game class; rt_app_AppDevice,
// the host that forwards its hooks to that application; and the module functions
// through which the game reaches the host.
#pragma once
#include <cstdint>
#include "host/app.h"

struct rt_app_App;

struct rt_app_AppDevice : gxtkApp {
  rt_app_App* f_app = nullptr;   // the application served; null until attached
  int f_updateRate = 0;          // the rate last requested through this device

  rt_app_AppDevice* g_new(rt_app_App* app);

  void mark() override;
  int SetUpdateRate(int rate) override;
  int OnCreate() override;
  int OnSuspend() override;
  int OnResume() override;
  int OnUpdate() override;
  int OnRender() override;
  int OnLoading() override;
  int Loading() override;
};

struct rt_app_App : Object {
  // Creates the host and attaches this application to it; called once, at start-up.
  rt_app_App* g_new();

  virtual int m_OnCreate() { return 0; }
  virtual int m_OnUpdate() { return 0; }
  virtual int m_OnSuspend() { return 0; }
  virtual int m_OnResume() { return 0; }
  virtual int m_OnRender() { return 0; }
  virtual int m_OnLoading() { return 0; }
  // Nonzero while the application is loading its assets: the desktop loop then runs
  // its updates back to back (host/frame_loop.cpp).
  virtual int m_Loading() { return 0; }
};

extern rt_app_AppDevice* rt_app_device;  // collector root

int rt_app_SetUpdateRate(int rate);
int rt_app_Millisecs();
// What a new game seeds the random generator with: the game's own seed when it named one,
// else the run's seed when it has one (host/run_seed.h), else a clock reading. Each call
// notes a game started (for the replay verdict).
int rt_app_GameSeed();
// The seed of the games started from now on: seeded with seed (a board token's, known
// from a recorded reply), or not (back to the run's seed or the clock).
void rt_app_SetGameSeed(bool seeded, uint32_t seed);
String rt_app_LoadState();
int rt_app_SaveState(String state);
