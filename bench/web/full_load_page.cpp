// The web page's program with a bench hook: the page's script calls
// zorblat_bench_fill() once the title menu shows, which fills the field as full as the
// game can hold it (bench/full_load.h) and refills it after every frame, so a browser
// benchmark can measure frames under the heaviest play (bench/web/page_bench.js).
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>  // emscripten_request_animation_frame_loop

#include "bench/full_load.h"
#include "host/app_device.h"
#include "host/audio_opening.h"
#include "host/startup.h"
#include "platform/web/browser_window.h"
#include "runtime/runtime.h"

namespace {

FullLoad* load;

// Runs after the game's own frame callback (registered first), so every frame starts full.
EM_BOOL Refill(double, void*) {
  load->Restore();
  return EM_TRUE;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zorblat_bench_fill() {
  if (load) return;
  load = new FullLoad(static_cast<rt_ZAP_MyApp*>(rt_app_device->f_app));
  load->Fill();
  emscripten_request_animation_frame_loop(Refill, nullptr);
}

int main(int argc, char** argv) {
  BrowserWindow* window = BrowserWindow::Open();
  if (!window) fail("glfwOpenWindow failed");
  wnd_set_current(window);
  OpenAudio();
  RunGuarded(argc, argv);
  return 0;
}
