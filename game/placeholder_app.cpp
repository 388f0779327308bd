// The stand-in application.
#include "game/placeholder_app.h"

namespace {

constexpr int kUpdatesPerSecond = 60;

}  // namespace

int rt_ZAP_PlaceholderApp::m_OnCreate() {
  // Asks the host for sixty updates per second, then returns 0.
  rt_app_SetUpdateRate(kUpdatesPerSecond);
  return 0;
}
