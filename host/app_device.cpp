// rt_app_AppDevice, rt_app_App and the app module functions. Relies on the graphics,
// input and audio module globals, which the app device publishes.
#include "host/app_device.h"

#include "framework/audio.h"
#include "framework/graphics.h"
#include "framework/input.h"
#include "host/run_seed.h"

rt_app_AppDevice* rt_app_device;

// Attaches app and publishes this host's three devices as the graphics, input and audio module
// globals, through which the framework modules reach them; returns this, so the call chains after
// gc_new.
rt_app_AppDevice* rt_app_AppDevice::g_new(rt_app_App* app) {
  gc_assign(f_app, app);
  gc_assign(rt_graphics_device, GraphicsDevice());
  gc_assign(rt_input_device, InputDevice());
  gc_assign(rt_audio_device, AudioDevice());
  return this;
}

// Only the application is marked here; the devices are collector roots of their own.
void rt_app_AppDevice::mark() { gc_enqueue(f_app); }

// SetUpdateRate is virtual, so the host's own call in InvokeOnSuspend lands here too: f_updateRate
// then reads 0 while suspended, while the host's updateRate keeps the requested rate.
int rt_app_AppDevice::SetUpdateRate(int rate) {
  gxtkApp::SetUpdateRate(rate);
  f_updateRate = rate;
  return 0;
}

// The graphics module's font is set before the application's OnCreate runs, so that hook starts
// with it in place.
int rt_app_AppDevice::OnCreate() {
  rt_graphics_SetFont(nullptr, 32);
  return f_app->m_OnCreate();
}

int rt_app_AppDevice::OnSuspend() { return f_app->m_OnSuspend(); }

int rt_app_AppDevice::OnResume() { return f_app->m_OnResume(); }

int rt_app_AppDevice::OnUpdate() { return f_app->m_OnUpdate(); }

int rt_app_AppDevice::OnRender() {
  rt_graphics_BeginRender();
  int result = f_app->m_OnRender();
  rt_graphics_EndRender();  // the frame is over; nothing may draw now
  return result;
}

int rt_app_AppDevice::OnLoading() {
  rt_graphics_BeginRender();
  int result = f_app->m_OnLoading();
  rt_graphics_EndRender();
  return result;
}

// f_app is null until g_new attaches an application; a bare host then reports no loading.
int rt_app_AppDevice::Loading() { return f_app ? f_app->m_Loading() : 0; }

// The module functions below all go through rt_app_device, so this must have run before any of
// them.
rt_app_App* rt_app_App::g_new() {
  rt_app_AppDevice* device = gc_new<rt_app_AppDevice>();
  device->g_new(this);
  gc_assign(rt_app_device, device);
  return this;
}

int rt_app_SetUpdateRate(int rate) { return rt_app_device->SetUpdateRate(rate); }

int rt_app_Millisecs() { return rt_app_device->MilliSecs(); }

// The seed of a seeded game comes from GameSeedValue, otherwise from the clock in milliseconds;
// the note gets the same bits as the returned int.
int rt_app_GameSeed() {
  const bool seeded = GameSeeded();
  const int seed = seeded ? static_cast<int>(GameSeedValue()) : rt_app_Millisecs();
  NoteGameStarted(seeded, static_cast<uint32_t>(seed));
  return seed;
}

void rt_app_SetGameSeed(bool seeded, uint32_t seed) { SetGameSeed(seeded, seed); }

String rt_app_LoadState() { return rt_app_device->LoadState(); }

int rt_app_SaveState(String state) { return rt_app_device->SaveState(state); }
