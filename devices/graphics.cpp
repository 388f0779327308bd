// gxtkGraphics: frame bracket and window size.
#include "devices/graphics.h"

#include "host/window.h"

bool gxtkGraphics::Validate() {
  width = height = 0;
  if (Window* window = wnd_current()) window->GetSize(&width, &height);
  return width > 0 && height > 0;
}

void gxtkGraphics::BeginRender() {}

void gxtkGraphics::EndRender() {
  if (Window* window = wnd_current()) window->SwapBuffers();
}
