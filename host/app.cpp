// gxtkApp: construction, the update rate and clock, and the guarded calls into the
// application (each followed by exactly one collection step).
#include "host/app.h"

#include "framework/random.h"
#include "host/net_door.h"
#include "host/replay_tap.h"
#include "host/run_seed.h"
#include "host/startup.h"
#include "host/startup_timing.h"
#include "platform/window.h"

gxtkApp* app;
void (*host_collect)() = gc_collect;

gxtkApp::gxtkApp() {
  app = this;
  gc_assign(graphics, gc_new<gxtkGraphics>());
  gc_assign(input, gc_new<gxtkInput>());
  gc_assign(audio, gc_new<gxtkAudio>());
  updateRate = 0;
  suspended = false;
  runner = RunApp;
}

int gxtkApp::SetUpdateRate(int rate) {
  updateRate = rate;
  if (rate != 0) {
    updatePeriod = 1.0 / rate;
    nextUpdate = wnd_current()->Time() + updatePeriod;
  }
  return 0;
}

int gxtkApp::MilliSecs() {
  const int live = static_cast<int>(wnd_current()->Time() * 1000.0);
  return replay_tap ? replay_tap->Clock(live) : live;
}

void gxtkApp::InvokeOnCreate() {
  // The window was just opened at its start size; a window without area here
  // means start-up went wrong, and the game cannot lay out its screen.
  if (!graphics->Validate()) fail("The window has no area");
  if (RunSeeded()) rt_random_Seed = static_cast<int>(RunSeed());
  if (replay_tap) replay_tap->Create(*this);
  OnCreate();
  host_collect();
}

void gxtkApp::InvokeOnUpdate() {
  if (suspended || updateRate == 0 || !graphics->Validate()) return;
  input->BeginUpdate();
  // Network replies first: their records come before the update's in a replay.
  NetDoorBeforeUpdate();
  if (replay_tap) replay_tap->Update(*this);
  CountHostUpdate();
  OnUpdate();
  input->EndUpdate();
  host_collect();
  if (replay_tap) replay_tap->Updated(*this);
  // What the game asked for in this update goes out once the update is whole.
  NetDoorAfterUpdate();
}

void gxtkApp::InvokeOnRender() {
  if (suspended || !graphics->Validate()) return;
  if (replay_tap) replay_tap->Render(*this);
  graphics->BeginRender();
  OnRender();
  if (replay_tap) replay_tap->Overlay(*this);
  graphics->EndRender();
  NoteFrameShown();
  host_collect();
}

void gxtkApp::InvokeOnSuspend() {
  if (suspended) return;
  suspended = true;
  if (replay_tap) replay_tap->Suspend(*this);
  OnSuspend();
  audio->OnSuspend();
  // The host keeps the rate the application asked for; the app device's copy
  // reads 0 while suspended.
  if (updateRate != 0) {
    int rate = updateRate;
    SetUpdateRate(0);
    updateRate = rate;
  }
  host_collect();
}

void gxtkApp::InvokeOnResume() {
  if (!suspended) return;
  if (replay_tap) replay_tap->Resume(*this);
  // Setting the rate again restarts the schedule from now, so the time spent
  // iconified is not caught up.
  if (updateRate != 0) {
    int rate = updateRate;
    updateRate = 0;
    SetUpdateRate(rate);
  }
  audio->OnResume();
  OnResume();
  suspended = false;
  host_collect();
}
