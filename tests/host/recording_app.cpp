// RecordingApp and the HostTest fixture.
#include "recording_app.h"

#include <algorithm>

#include "host/startup.h"
#include "platform/window.h"

namespace {

// Set by SetUp and cleared by TearDown, so a collection outside a fixture still collects but logs
// nothing.
HostLog* collect_log;

// The real collection step, logged.
void logged_collect() {
  if (collect_log) {
    collect_log->entries.push_back("collect");
    // Records time 0 when no window is current, so the entries and times vectors stay the same
    // length.
    collect_log->times.push_back(wnd_current() ? wnd_current()->Time() : 0);
  }
  gc_collect();
}

}  // namespace

int HostLog::Count(const std::string& name) const {
  return static_cast<int>(std::count(entries.begin(), entries.end(), name));
}

void HostLog::Note(const std::string& name) {
  entries.push_back(name);
  times.push_back(wnd_current()->Time());
}

// Checks both ways in one pass. Entries that are neither callbacks nor "collect", such as Note
// markers, are ignored. But a marker logged between a callback and its collection breaks the pair
// and fails.
void ExpectOneCollectAfterEachCallback(const HostLog& log) {
  auto is_callback = [](const std::string& entry) {
    return entry == "create" || entry == "update" || entry == "render" || entry == "suspend" ||
           entry == "resume";
  };
  const std::vector<std::string>& e = log.entries;
  for (size_t i = 0; i < e.size(); ++i) {
    if (is_callback(e[i])) {
      EXPECT_TRUE(i + 1 < e.size() && e[i + 1] == "collect") << "no collection after " << e[i] << " #" << i;
    } else if (e[i] == "collect") {
      EXPECT_TRUE(i > 0 && is_callback(e[i - 1])) << "collection not after a callback, #" << i;
    }
  }
}

std::vector<std::string> HostLog::WithoutCollects() const {
  std::vector<std::string> result;
  for (const std::string& entry : entries) {
    if (entry != "collect") result.push_back(entry);
  }
  return result;
}

// The name and clock are logged before the action runs. So anything the action logs comes after
// the callback's own entry, ahead of the host's collection. An empty action is skipped.
void RecordingApp::Record(const char* name, const std::function<void()>& action) {
  log->entries.push_back(name);
  log->times.push_back(wnd_current()->Time());
  if (action) action();
}

int RecordingApp::m_OnCreate() {
  Record("create", log->onCreate);
  return 0;
}

int RecordingApp::m_OnUpdate() {
  Record("update", log->onUpdate);
  return 0;
}

int RecordingApp::m_OnSuspend() {
  Record("suspend", log->onSuspend);
  return 0;
}

int RecordingApp::m_OnResume() {
  Record("resume", log->onResume);
  return 0;
}

int RecordingApp::m_OnRender() {
  Record("render", log->onRender);
  return 0;
}

// The window is made current before the collection hook is swapped, so logged_collect and Record
// can read its clock.
void HostTest::SetUp() {
  StartRuntime();
  wnd_set_current(&window);
  collect_log = &log;
  host_collect = logged_collect;
}

// Undoes SetUp in reverse: the host gets the plain gc_collect back before the log pointer is
// cleared.
void HostTest::TearDown() {
  host_collect = gc_collect;
  collect_log = nullptr;
  wnd_set_current(nullptr);
}

// Record dereferences log, so log is attached before g_new starts the host.
RecordingApp* HostTest::StartApp() {
  RecordingApp* application = gc_new<RecordingApp>();
  application->log = &log;
  application->g_new();
  return application;
}
