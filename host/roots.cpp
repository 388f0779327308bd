// The collector's roots, enqueued in a fixed order: graphics device, input device,
// audio device, app device, graphics context, render device.
#include "host/roots.h"

#include "framework/audio.h"
#include "framework/graphics.h"
#include "framework/input.h"
#include "host/app_device.h"

namespace {

void rt_roots_Mark() {
  gc_enqueue(rt_graphics_device);
  gc_enqueue(rt_input_device);
  gc_enqueue(rt_audio_device);
  gc_enqueue(rt_app_device);
  gc_enqueue(rt_graphics_context);
  gc_enqueue(rt_graphics_renderDevice);
}

}  // namespace

void rt_roots_Register() { gc_set_root_marker(rt_roots_Mark); }
