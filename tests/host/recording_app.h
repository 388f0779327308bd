// A test application that records every host callback (and every collection step
// the host runs) into one log, plus a fixture that starts the runtime and a host
// for it on a FakeWindow, as start-up would, without opening anything real.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/app_device.h"
#include "support/fake_window.h"

// What happened, in order. Callbacks log their names ("create", "update", "render",
// "suspend", "resume"); the host's collection step logs "collect".
struct HostLog {
  std::vector<std::string> entries;
  std::vector<double> times;  // the window clock at each entry
  // Optional actions run inside the callback of that name, after it is logged.
  std::function<void()> onCreate, onUpdate, onRender, onSuspend, onResume;

  int Count(const std::string& name) const;
  // Logs a test's own marker (for example "events 1") at the current clock.
  void Note(const std::string& name);
  // The entries without "collect".
  std::vector<std::string> WithoutCollects() const;
};

// Each callback is followed by exactly one "collect", and no "collect" appears
// anywhere else.
void ExpectOneCollectAfterEachCallback(const HostLog& log);

struct RecordingApp : rt_app_App {
  HostLog* log = nullptr;

  int m_OnCreate() override;
  int m_OnUpdate() override;
  int m_OnSuspend() override;
  int m_OnResume() override;
  int m_OnRender() override;

 private:
  void Record(const char* name, const std::function<void()>& action);
};

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the application and its host, as rtMain does.
  RecordingApp* StartApp();

  FakeWindow window;
  HostLog log;
};
