// rt_graphics: module globals and the rendering bracket.
#include "framework/graphics.h"

gxtkGraphics* rt_graphics_device;
rt_graphics_GraphicsContext* rt_graphics_context;
gxtkGraphics* rt_graphics_renderDevice;
int rt_graphics_Image::g_DefaultFlags;

int rt_graphics_SetFont(rt_graphics_Image*, int) { return 0; }

int rt_graphics_BeginRender() {
  if (rt_graphics_device->Mode() != 0) gc_assign(rt_graphics_renderDevice, rt_graphics_device);
  return 0;
}
