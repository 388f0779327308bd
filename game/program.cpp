// The program's start values and its application: rtInit sets every global of the
// runtime, framework and game in a fixed order; rtMain creates the application,
// which creates the host. Relies on every module's globals.
#include "framework/audio.h"
#include "framework/graphics.h"
#include "framework/input.h"
#include "framework/random.h"
#include "game/globals.h"
#include "game/app.h"
#include "game/replay_probe.h"
#include "host/app_device.h"
#include "host/command_line.h"
#include "host/startup.h"

int rtInit() {
  rt_graphics_device = nullptr;
  rt_input_device = nullptr;
  rt_audio_device = nullptr;
  rt_app_device = nullptr;
  gc_assign(rt_graphics_context, gc_new<rt_graphics_GraphicsContext>());
  rt_graphics_Image::g_DefaultFlags = 0;
  rt_graphics_renderDevice = nullptr;
  rt_ZAP_HasMusic = LaunchedWith().music ? 1 : 0;
  rt_ZAP_DebugMode = 0;
  rt_ZAP_rawscrw = 640.0f;
  rt_ZAP_rawscrh = 480.0f;
  rt_ZAP_jscrw = 640.0f;
  rt_ZAP_jscrh = 480.0f;
  rt_ZAP_iCadeControls = 0;
  rt_random_Seed = 1234;
  rt_ZAP_OnScreenControls = 0;
  rt_ZAP_AccelerometerControls = 0;
  return 0;
}

int rtMain() {
  gc_new<rt_ZAP_MyApp>()->g_new();
  ZapRegisterReplayProbe();
  return 0;
}
