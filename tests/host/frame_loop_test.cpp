// The host's frame loop driven by a FakeWindow and its clock: update scheduling and
// catch-up, suspension while iconified, and the collection step after every callback.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "host/startup.h"
#include "recording_app.h"

namespace {

constexpr double kPeriod = 1.0 / 60;

// Updates logged between consecutive renders (the first element counts those
// before the first render).
std::vector<int> UpdatesPerRender(const HostLog& log) {
  std::vector<int> result;
  int updates = 0;
  for (const std::string& entry : log.entries) {
    if (entry == "update") ++updates;
    if (entry == "render") {
      result.push_back(updates);
      updates = 0;
    }
  }
  return result;
}

// Clock times of the entries with that name.
std::vector<double> TimesOf(const HostLog& log, const std::string& name) {
  std::vector<double> result;
  for (size_t i = 0; i < log.entries.size(); ++i) {
    if (log.entries[i] == name) result.push_back(log.times[i]);
  }
  return result;
}

size_t IndexOf(const std::vector<std::string>& entries, const std::string& name) {
  return std::find(entries.begin(), entries.end(), name) - entries.begin();
}

TEST_F(HostTest, WithoutUpdateRateRendersOnceAfterEachBatchOfEventsAndNeverUpdates) {
  StartApp();
  window.At(1.0, [this] { log.Note("events 1"); });
  window.Key(1.0, GLFW_KEY_A, 1);
  window.Key(1.0, GLFW_KEY_A, 0);
  window.At(2.0, [this] { log.Note("events 2"); });
  window.Char(2.0, 'x');
  window.At(3.0, [this] { log.Note("events 3"); });
  window.MouseButton(3.0, 0, 1);

  EXPECT_EQ(runner(), 0);

  // Start-up renders once, then each pass renders and blocks until the next batch.
  EXPECT_EQ(log.WithoutCollects(),
            (std::vector<std::string>{"create", "render", "render", "events 1", "render", "events 2",
                                      "render", "events 3", "render"}));
  EXPECT_EQ(window.sleeps, 0);
  EXPECT_EQ(window.polls, 0);
  EXPECT_TRUE(window.keyRepeat);
  EXPECT_FALSE(window.autoPoll);
  ExpectOneCollectAfterEachCallback(log);
}

TEST_F(HostTest, AfterAOneSecondStallSevenUpdatesRunThenTheScheduleRestartsFromNow) {
  window.now = 10.0;
  log.onCreate = [] { rt_app_SetUpdateRate(60); };
  int renders = 0;
  double stallEnd = 0, nextUpdateAfterCatchUp = 0;
  log.onRender = [&] {
    ++renders;
    if (renders == 4) {
      window.now += 1.0;  // a frame that took a whole second
      stallEnd = window.now;
    }
    if (renders == 5) nextUpdateAfterCatchUp = app->nextUpdate;
    if (renders == 8) window.open = false;
  };
  StartApp();

  RunApp();

  EXPECT_EQ(UpdatesPerRender(log), (std::vector<int>{0, 1, 1, 1, 7, 1, 1, 1}));
  EXPECT_EQ(nextUpdateAfterCatchUp, stallEnd);
  // The backlog is dropped: updates go on at the normal rate from the end of the stall.
  std::vector<double> updates = TimesOf(log, "update");
  ASSERT_EQ(updates.size(), 13u);
  EXPECT_NEAR(updates[10], stallEnd, 1e-5);
  EXPECT_NEAR(updates[11], stallEnd + kPeriod, 1e-5);
  EXPECT_NEAR(updates[12], stallEnd + 2 * kPeriod, 1e-5);
  // Before the stall the loop slept until each update was due.
  EXPECT_NEAR(updates[0], 10.0 + kPeriod, 1e-5);
  EXPECT_NEAR(updates[2], 10.0 + 3 * kPeriod, 1e-5);
  ExpectOneCollectAfterEachCallback(log);
}

TEST_F(HostTest, EventsArePolledBeforeTheUpdatesThatSeeThem) {
  log.onCreate = [] { rt_app_SetUpdateRate(60); };
  std::vector<int> hits, downs;
  log.onUpdate = [&] {
    hits.push_back(rt_app_device->InputDevice()->KeyHit(65));
    downs.push_back(rt_app_device->InputDevice()->KeyDown(65));
  };
  window.Key(2.5 * kPeriod, GLFW_KEY_A, 1);
  window.closeAt = 5.5 * kPeriod;
  StartApp();

  RunApp();

  // Updates at 1..5 periods; the press arrives before the third.
  EXPECT_EQ(hits, (std::vector<int>{0, 0, 1, 0, 0}));
  EXPECT_EQ(downs, (std::vector<int>{0, 0, 1, 1, 1}));
}

// A touch screen's fingers: the first is read as the left button (and as touch 0), the
// second as touch 1, each from the update after it came down until the one after it lifted.
TEST_F(HostTest, FingersFromTheWindowReachTheInputDeviceAsTouches) {
  log.onCreate = [] { rt_app_SetUpdateRate(60); };
  std::vector<int> first, left, second;
  log.onUpdate = [&] {
    gxtkInput* input = rt_app_device->InputDevice();
    first.push_back(input->KeyDown(kKeyCodeTouch0));
    left.push_back(input->KeyDown(kKeyCodeMouseLeft));
    second.push_back(input->KeyDown(kKeyCodeTouch0 + 1));
  };
  window.Touch(1.5 * kPeriod, 0, 1);
  window.Touch(2.5 * kPeriod, 1, 1);
  window.Touch(3.5 * kPeriod, 0, 0);
  window.Touch(4.5 * kPeriod, 1, 0);
  window.closeAt = 5.5 * kPeriod;
  StartApp();

  RunApp();

  EXPECT_EQ(first, (std::vector<int>{0, 1, 1, 0, 0}));
  EXPECT_EQ(left, first);
  EXPECT_EQ(second, (std::vector<int>{0, 0, 1, 1, 0}));
}

class SuspendTest : public HostTest, public ::testing::WithParamInterface<bool> {};

// Restoring with focus resumes at once; restoring without focus waits for it.
TEST_P(SuspendTest, IconifySuspendsOnceAndRestoreWithFocusResumesOnce) {
  bool focusOnRestore = GetParam();
  double resumeAt = focusOnRestore ? 1.0 : 1.5;
  log.onCreate = [] { rt_app_SetUpdateRate(60); };
  window.Iconify(0.2);
  // Further events while iconified wake the loop without suspending again.
  bool checkedRates = false;
  window.At(0.4, [&] {
    checkedRates = true;
    EXPECT_TRUE(app->suspended);
    EXPECT_EQ(app->updateRate, 60);             // the host keeps the application's rate
    EXPECT_EQ(rt_app_device->f_updateRate, 0);  // while the app device's copy reads 0
  });
  window.Resize(0.6, 800, 600);
  window.Restore(1.0, focusOnRestore);
  if (!focusOnRestore) window.Focus(resumeAt, true);
  window.closeAt = resumeAt + 0.25;
  StartApp();

  RunApp();

  EXPECT_TRUE(checkedRates);
  EXPECT_EQ(log.Count("suspend"), 1);
  EXPECT_EQ(log.Count("resume"), 1);
  std::vector<std::string> callbacks = log.WithoutCollects();
  size_t suspend = IndexOf(callbacks, "suspend");
  ASSERT_LT(suspend + 1, callbacks.size());
  EXPECT_EQ(callbacks[suspend + 1], "resume");  // nothing ran while suspended
  EXPECT_GE(window.waits, 3);                   // the loop blocked instead
  EXPECT_NEAR(TimesOf(log, "suspend")[0], 0.2, kPeriod + 1e-6);
  EXPECT_EQ(TimesOf(log, "resume")[0], resumeAt);
  EXPECT_EQ(rt_app_device->f_updateRate, 60);

  // The schedule restarts at the resume: no catch-up for the time spent iconified.
  std::vector<double> updates = TimesOf(log, "update");
  auto firstAfter = std::upper_bound(updates.begin(), updates.end(), resumeAt);
  ASSERT_NE(firstAfter, updates.end());
  EXPECT_NEAR(*firstAfter, resumeAt + kPeriod, 1e-5);
  EXPECT_EQ(UpdatesPerRender(log).back(), 1);
  ExpectOneCollectAfterEachCallback(log);
}

INSTANTIATE_TEST_SUITE_P(Restore, SuspendTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Focused" : "FocusedLater";
                         });

TEST_F(HostTest, LosingFocusWithoutIconifyingKeepsTheGameRunning) {
  log.onCreate = [] { rt_app_SetUpdateRate(60); };
  window.Focus(0.2, false);
  window.Focus(0.6, true);
  window.closeAt = 1.0;
  StartApp();

  RunApp();

  EXPECT_EQ(log.Count("suspend"), 0);
  EXPECT_EQ(log.Count("resume"), 0);
  std::vector<double> updates = TimesOf(log, "update");
  int whileUnfocused = static_cast<int>(std::count_if(
      updates.begin(), updates.end(), [](double t) { return t > 0.25 && t < 0.55; }));
  EXPECT_GE(whileUnfocused, 17);
  EXPECT_GE(log.Count("render"), 55);
}

TEST_F(HostTest, AWindowWithoutAreaSkipsUpdatesAndRendersButKeepsTheSchedule) {
  log.onCreate = [] { rt_app_SetUpdateRate(60); };
  window.Resize(0.2, 0, 0);
  window.Resize(0.5, 640, 480);
  window.closeAt = 0.8;
  StartApp();

  RunApp();

  // Nothing at all ran while the window had no area: no callback, no collection.
  for (size_t i = 0; i < log.entries.size(); ++i) {
    EXPECT_FALSE(log.times[i] > 0.2 + kPeriod && log.times[i] < 0.5) << log.entries[i] << " at " << log.times[i];
  }
  // The schedule advanced meanwhile, so there is no burst of updates afterwards.
  std::vector<int> perRender = UpdatesPerRender(log);
  EXPECT_EQ(*std::max_element(perRender.begin(), perRender.end()), 1);
  std::vector<double> updates = TimesOf(log, "update");
  EXPECT_NEAR(*std::upper_bound(updates.begin(), updates.end(), 0.5), 0.5, kPeriod + 1e-5);
  ExpectOneCollectAfterEachCallback(log);
}

TEST_F(HostTest, TheClockIsReadInWholeMilliseconds) {
  StartApp();
  window.now = 12.3459;
  EXPECT_EQ(rt_app_Millisecs(), 12345);
}

}  // namespace
