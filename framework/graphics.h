// rt_graphics: the game-facing graphics module, its three root globals and the
// drawing state. (Only what start-up and the host need so far.)
// Relies on the graphics device (devices/graphics.h) and the collector.
#pragma once
#include "devices/graphics.h"
#include "runtime/runtime.h"

// Drawing state: colour, alpha, blend, scissor, matrix stack and font.
struct rt_graphics_GraphicsContext : Object {};

struct rt_graphics_Image : Object {
  static int g_DefaultFlags;
};

extern gxtkGraphics* rt_graphics_device;          // set once when the app device is created
extern rt_graphics_GraphicsContext* rt_graphics_context;
extern gxtkGraphics* rt_graphics_renderDevice;    // the device while a frame is drawn, else null

// Selects the font for text drawing; null selects the default font.
int rt_graphics_SetFont(rt_graphics_Image* font, int firstChar);
// Starts a frame: publishes the render device when the graphics device draws at all.
int rt_graphics_BeginRender();
