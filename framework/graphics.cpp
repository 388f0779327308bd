// rt_graphics: the module's globals. The functions live in graphics_*.cpp by concern.
#include "framework/graphics.h"

gxtkGraphics* rt_graphics_device;
rt_graphics_GraphicsContext* rt_graphics_context;
gxtkGraphics* rt_graphics_renderDevice;
int rt_graphics_Image::g_DefaultFlags;
