// The frame bracket and the drawing state: colour, alpha, blend, scissor, clearing and
// pixel read-back, stored in the context and passed on to the render device.
#include "framework/graphics.h"

// When the device's Mode() is 0 this returns at once: rt_graphics_renderDevice and the context
// keep whatever they held, and none of the frame's state is reset.
int rt_graphics_BeginRender() {
  if (rt_graphics_device->Mode() == 0) return 0;
  gc_assign(rt_graphics_renderDevice, rt_graphics_device);
  rt_graphics_GraphicsContext* context = rt_graphics_context;
  // The matrix stack is emptied and the transform set to identity (ax = by = 1, no shear, no
  // translation); it is flagged dirty while marked untransformed.
  context->f_stackTop = 0;
  context->f_ax = 1;
  context->f_ay = 0;
  context->f_bx = 0;
  context->f_by = 1;
  context->f_tx = 0;
  context->f_ty = 0;
  context->f_transformed = 0;
  context->f_matrixDirty = 1;
  // Each value is written to the context and then sent to the device, so both agree when the frame
  // starts.
  context->f_red = context->f_green = context->f_blue = 255;
  rt_graphics_renderDevice->SetColor(255, 255, 255);
  context->f_alpha = 1;
  rt_graphics_renderDevice->SetAlpha(1);
  context->f_blendMode = 0;
  rt_graphics_renderDevice->SetBlend(0);
  // The whole window: the device switches the scissor test off.
  rt_graphics_SetScissor(0, 0, static_cast<float>(rt_graphics_DeviceWidth()),
                         static_cast<float>(rt_graphics_DeviceHeight()));
  return 0;
}

int rt_graphics_EndRender() {
  // From here the render device is null, and SetBlend, SetScissor, Cls and ReadPixels all call
  // through it, so they belong between BeginRender and EndRender.
  rt_graphics_renderDevice = nullptr;
  return 0;
}

int rt_graphics_SetBlend(int mode) {
  rt_graphics_context->f_blendMode = mode;
  rt_graphics_renderDevice->SetBlend(mode);
  return 0;
}

int rt_graphics_SetScissor(float x, float y, float w, float h) {
  rt_graphics_GraphicsContext* context = rt_graphics_context;
  context->f_scissorX = x;
  context->f_scissorY = y;
  context->f_scissorW = w;
  context->f_scissorH = h;
  // The context keeps the float rectangle, while the device gets each value truncated toward zero:
  // 10.7 becomes 10.
  rt_graphics_renderDevice->SetScissor(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w),
                                       static_cast<int>(h));
  return 0;
}

int rt_graphics_Cls(float r, float g, float b) {
  rt_graphics_renderDevice->Cls(r, g, b);
  return 0;
}

// Sizes come from rt_graphics_device, not the render device, so they can be read outside the frame
// bracket.
int rt_graphics_DeviceWidth() { return rt_graphics_device->Width(); }

int rt_graphics_DeviceHeight() { return rt_graphics_device->Height(); }

int rt_graphics_ReadPixels(Array<int> pixels, int x, int y, int w, int h, int offset, int pitch) {
  // A pitch of 0 means pitch w, e.g. w = 64 passes 64.
  if (pitch == 0) pitch = w;
  rt_graphics_renderDevice->ReadPixels(pixels, x, y, w, h, offset, pitch);
  return 0;
}
