// gxtkApp::Run in the browser: the page's animation frames drive the loop, since a page
// must never block. Each frame runs the updates that are due (the same fixed rate and
// catch-up as the desktop) and renders once. A hidden page suspends the application as
// an iconified window does, and showing it again resumes it. While the browser has
// taken the WebGL context away the game waits, neither updating nor drawing; when it
// gives it back, every texture is filled again and the game goes on.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "host/app.h"
#include "host/startup.h"
#include "host/web/context_return.h"
#include "platform/window.h"

namespace {

// A runtime error that escapes ends the game as on the desktop: said once, then no more
// frames.
void Guarded(void (*step)()) {
  if (!RunCaught(step)) emscripten_cancel_main_loop();
}

void Frame() {
  if (!GraphicsReady(*app)) return;
  if (app->suspended) return;
  if (app->updateRate != 0) {
    float now = static_cast<float>(wnd_current()->Time());
    if (now >= app->nextUpdate) app->RunDueUpdates();
  }
  app->InvokeOnRender();
}

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (event->hidden) {
    Guarded([] { app->InvokeOnSuspend(); });
  } else {
    Guarded([] { app->InvokeOnResume(); });
  }
  return EM_FALSE;
}

}  // namespace

int gxtkApp::Run() {
  ListenTo(wnd_current());
  InvokeOnCreate();
  InvokeOnRender();
  if (wnd_current()->IsIconified()) InvokeOnSuspend();  // opened in a background tab
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
  // 0: at the page's own frame rate. Returns at once; the frames begin after main.
  emscripten_set_main_loop([] { Guarded(Frame); }, 0, EM_FALSE);
  return 0;
}
