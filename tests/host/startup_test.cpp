// The runtime's start-up: the start values rtInit gives, the six collector roots,
// and the host the application creates for itself.
#include <gtest/gtest.h>

#include "framework/audio.h"
#include "framework/graphics.h"
#include "framework/input.h"
#include "framework/random.h"
#include "host/roots.h"
#include "game/globals.h"
#include "host/startup.h"
#include "recording_app.h"

namespace {

TEST_F(HostTest, RtInitGivesEveryGlobalItsStartValue) {
  gxtkGraphics* junk = gc_new<gxtkGraphics>();
  rt_graphics_device = rt_graphics_renderDevice = junk;
  rt_input_device = gc_new<gxtkInput>();
  rt_app_device = nullptr;
  rt_graphics_context = nullptr;
  rt_graphics_Image::g_DefaultFlags = 5;
  rt_ZAP_HasMusic = rt_ZAP_DebugMode = rt_ZAP_iCadeControls = 1;
  rt_ZAP_OnScreenControls = rt_ZAP_AccelerometerControls = 1;
  rt_ZAP_rawscrw = rt_ZAP_rawscrh = rt_ZAP_jscrw = rt_ZAP_jscrh = 1.0f;
  rt_random_Seed = 99;

  EXPECT_EQ(rtInit(), 0);

  EXPECT_EQ(rt_graphics_device, nullptr);
  EXPECT_EQ(rt_input_device, nullptr);
  EXPECT_EQ(rt_audio_device, nullptr);
  EXPECT_EQ(rt_app_device, nullptr);
  EXPECT_NE(rt_graphics_context, nullptr);
  EXPECT_EQ(rt_graphics_Image::g_DefaultFlags, 0);
  EXPECT_EQ(rt_graphics_renderDevice, nullptr);
  EXPECT_EQ(rt_ZAP_HasMusic, 0);
  EXPECT_EQ(rt_ZAP_DebugMode, 0);
  EXPECT_EQ(rt_ZAP_rawscrw, 640.0f);
  EXPECT_EQ(rt_ZAP_rawscrh, 480.0f);
  EXPECT_EQ(rt_ZAP_jscrw, 640.0f);
  EXPECT_EQ(rt_ZAP_jscrh, 480.0f);
  EXPECT_EQ(rt_ZAP_iCadeControls, 0);
  EXPECT_EQ(rt_random_Seed, 1234);
  EXPECT_EQ(rt_ZAP_OnScreenControls, 0);
  EXPECT_EQ(rt_ZAP_AccelerometerControls, 0);
}

TEST_F(HostTest, CreatingTheApplicationCreatesAndPublishesTheHost) {
  runner = nullptr;
  RecordingApp* application = StartApp();

  ASSERT_NE(rt_app_device, nullptr);
  EXPECT_EQ(rt_app_device, app);
  EXPECT_EQ(rt_app_device->f_app, application);
  EXPECT_NE(app->graphics, nullptr);
  EXPECT_NE(app->input, nullptr);
  EXPECT_NE(app->audio, nullptr);
  EXPECT_EQ(rt_graphics_device, app->graphics);
  EXPECT_EQ(rt_input_device, app->input);
  EXPECT_EQ(rt_audio_device, app->audio);
  EXPECT_EQ(runner, &RunApp);
  EXPECT_EQ(app->updateRate, 0);
  EXPECT_FALSE(app->suspended);
  // Nothing has run yet: the first callback comes from the loop.
  EXPECT_TRUE(log.entries.empty());
}

// Objects with nothing of their own to scan (the graphics and input devices) turn black
// at once; the others wait in the queue to be scanned. Each list keeps the roots' order.
TEST_F(HostTest, TheSixRootsAreReachedInOrder) {
  gxtkGraphics* graphics = gc_new<gxtkGraphics>();
  gxtkInput* input = gc_new<gxtkInput>();
  gxtkAudio* audio = gc_new<gxtkAudio>();
  rt_app_AppDevice* device = gc_new<rt_app_AppDevice>();
  rt_graphics_GraphicsContext* context = gc_new<rt_graphics_GraphicsContext>();
  gxtkGraphics* renderDevice = gc_new<gxtkGraphics>();
  // Plain stores keep them white, so the root marking is what reaches them.
  rt_graphics_device = graphics;
  rt_input_device = input;
  rt_audio_device = audio;
  rt_app_device = device;
  rt_graphics_context = context;
  rt_graphics_renderDevice = renderDevice;
  gc_object* queuedBefore = gc_queued_list.prev;
  gc_object* markedBefore = gc_marked_list.prev;

  gc_mark();

  const auto joined = [](gc_object* before, gc_object* list) {
    std::vector<gc_object*> objects;
    for (gc_object* o = before->next; o != list; o = o->next) objects.push_back(o);
    return objects;
  };
  EXPECT_EQ(joined(queuedBefore, &gc_queued_list), (std::vector<gc_object*>{audio, device, context}));
  EXPECT_EQ(joined(markedBefore, &gc_marked_list), (std::vector<gc_object*>{graphics, input, renderDevice}));
}

struct WatchedApp : rt_app_App {
  bool* destroyed = nullptr;
  ~WatchedApp() override { *destroyed = true; }
};

// The game object hangs off the app device only; full collections must keep it.
TEST_F(HostTest, TheApplicationLivesThroughTheAppDevice) {
  bool attachedDestroyed = false, strayDestroyed = false;
  WatchedApp* attached = gc_new<WatchedApp>();
  attached->destroyed = &attachedDestroyed;
  attached->g_new();
  gc_new<WatchedApp>()->destroyed = &strayDestroyed;

  for (int i = 0; i < 3; ++i) {
    gc_force_sweep = 1;
    gc_collect();
  }

  EXPECT_TRUE(strayDestroyed);
  EXPECT_FALSE(attachedDestroyed);
  EXPECT_EQ(rt_app_device->f_app, attached);
}

}  // namespace
