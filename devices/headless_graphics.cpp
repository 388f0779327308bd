// The headless graphics device: decoded sizes, no textures.
#include "devices/headless_graphics.h"


gxtkSurface* HeadlessGraphics::LoadSurface(const String& path) {
  gxtkSurface* surface = gc_new<gxtkSurface>();
  if (!LoadSurface__UNSAFE__(surface, path)) return nullptr;
  // Only the size is wanted; the pixels would go to a texture.
  surface->DropPixels();
  return surface;
}

gxtkSurface* HeadlessGraphics::CreateSurface(int width, int height) {
  if (width < 0 || height < 0) return nullptr;
  return gc_new<gxtkSurface>(nullptr, width, height, 4);
}
