// SoakGame: the game with the soak's hooks around its host callbacks, so the soak
// sees every update of the real host loop without the host knowing about it: after
// each update (invariants, samples, the next inputs), and at suspend and resume. It
// can also hold on to collected objects on purpose (the deliberate leak that shows
// the soak's rule catches one); they are marked with the game, a root.
#pragma once
#include <vector>

#include "game/app.h"

class SoakHooks {
 public:
  virtual ~SoakHooks() = default;
  virtual void BeforeUpdate() = 0;
  virtual void AfterUpdate() = 0;
  virtual void Suspended() = 0;
  virtual void Resumed() = 0;
};

struct SoakGame : rt_ZAP_MyApp {
  SoakHooks* hooks = nullptr;

  int m_OnUpdate() override {
    if (hooks) hooks->BeforeUpdate();
    const int result = rt_ZAP_MyApp::m_OnUpdate();
    if (hooks) hooks->AfterUpdate();
    return result;
  }
  int m_OnSuspend() override {
    const int result = rt_ZAP_MyApp::m_OnSuspend();
    if (hooks) hooks->Suspended();
    return result;
  }
  int m_OnResume() override {
    const int result = rt_ZAP_MyApp::m_OnResume();
    if (hooks) hooks->Resumed();
    return result;
  }

  // Keeps obj alive for good. It turns grey at once, as any store into an already
  // scanned holder must (runtime/gc.h).
  void Retain(gc_object* obj) {
    gc_enqueue(obj);
    retained_.push_back(obj);
  }
  void mark() override {
    rt_ZAP_MyApp::mark();
    for (gc_object* obj : retained_) gc_mark(obj);
  }

 private:
  std::vector<gc_object*> retained_;
};
