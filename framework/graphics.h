// rt_graphics: the game-facing drawing functions. Drawing-state and drawing calls go to
// the render device, which is set only while a frame is drawn; the matrix functions
// touch only the context and may be called at any time.
#pragma once
#include "devices/graphics.h"
#include "framework/graphics_context.h"
#include "framework/graphics_image.h"

extern gxtkGraphics* rt_graphics_device;          // set once when the app device is created
extern rt_graphics_GraphicsContext* rt_graphics_context;
extern gxtkGraphics* rt_graphics_renderDevice;    // the device while a frame is drawn, else null

// The render device when it takes inline calls, so that the module may do its
// per-sprite work through the device's inline stand-ins; null for a device that wants
// every call (a recording device in a test, say) and outside a frame.
inline gxtkGraphics* rt_graphics_PlainDevice() {
  gxtkGraphics* device = rt_graphics_renderDevice;
  return device && device->TakesInlineCalls() ? device : nullptr;
}

// Selects the font for text drawing; null selects the default font "brio_font.png"
// (loaded on first use) with first character 32.
int rt_graphics_SetFont(rt_graphics_Image* font, int firstChar);

// Frame bracket. BeginRender publishes the render device and resets the drawing state
// (white, opaque, alpha blending, no scissor, identity matrix, empty stack) when the
// device draws at all; EndRender withdraws the render device.
int rt_graphics_BeginRender();
int rt_graphics_EndRender();

// Drawing state; colours 0..255, alpha 0..1. Colour and alpha are set before every
// sprite the game draws, so they are inline (below).
inline int rt_graphics_SetColor(float r, float g, float b);
inline int rt_graphics_SetAlpha(float a);
int rt_graphics_SetBlend(int mode);  // 0 alpha blending, 1 additive
int rt_graphics_SetScissor(float x, float y, float w, float h);
int rt_graphics_Cls(float r, float g, float b);
int rt_graphics_DeviceWidth();
int rt_graphics_DeviceHeight();
// Window pixels as 0xAARRGGBB into pixels[offset + row * pitch]; pitch 0 means w.
int rt_graphics_ReadPixels(Array<int> pixels, int x, int y, int w, int h, int offset, int pitch);

// Matrix. Transform applies the given matrix to points first, the current one after it.
int rt_graphics_SetMatrix(float ax, float ay, float bx, float by, float tx, float ty);
int rt_graphics_SetMatrix2(Array<float> m);
int rt_graphics_Transform(float ax, float ay, float bx, float by, float tx, float ty);
int rt_graphics_Transform2(Array<float> m);
int rt_graphics_Translate(float x, float y);
int rt_graphics_Scale(float x, float y);
int rt_graphics_Rotate(float degrees);  // positive turns counter-clockwise on screen
int rt_graphics_PushMatrix();
int rt_graphics_PopMatrix();

// Drawing, in the current matrix.
int rt_graphics_DrawRect(float x, float y, float w, float h);
int rt_graphics_DrawLine(float x1, float y1, float x2, float y2);
int rt_graphics_DrawEllipse(float x, float y, float xRadius, float yRadius);  // (x, y) is the centre
// The frame with the image's handle on (x, y).
int rt_graphics_DrawImage(rt_graphics_Image* image, float x, float y, int frame);
// The frame scaled and then rotated (degrees) about its handle, which lands on (x, y).
int rt_graphics_DrawImage2(rt_graphics_Image* image, float x, float y, float rotation, float scaleX, float scaleY,
                           int frame);

// ---- Inline bodies ----

inline int rt_graphics_SetColor(float r, float g, float b) {
  rt_graphics_context->f_red = r;
  rt_graphics_context->f_green = g;
  rt_graphics_context->f_blue = b;
  if (gxtkGraphics* plain = rt_graphics_PlainDevice()) {
    plain->ChangeColor(r, g, b);  // mostly the colour it already had
  } else {
    rt_graphics_renderDevice->SetColor(r, g, b);
  }
  return 0;
}

inline int rt_graphics_SetAlpha(float a) {
  rt_graphics_context->f_alpha = a;
  if (gxtkGraphics* plain = rt_graphics_PlainDevice()) {
    plain->ChangeAlpha(a);
  } else {
    rt_graphics_renderDevice->SetAlpha(a);
  }
  return 0;
}
