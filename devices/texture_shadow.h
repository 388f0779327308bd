// TextureShadow: a copy in memory of every texture's texels, by OpenGL name, kept only
// where the context can be taken away (a browser's WebGL context): after the context is
// given back, RestoreShadowedTextures fills every texture again from its copy. Off by
// default, so the desktop keeps no second copy of its pictures.
#pragma once

// Set once, before the first texture is made, to keep copies from then on.
extern bool gxtkKeepTextureShadows;

// A texture of width x height texels of bytesPerTexel bytes each (1 luminance, 2
// luminance+alpha, 3 RGB, 4 RGBA) was allocated under name; its texels start at zero.
void ShadowAllocate(unsigned name, int bytesPerTexel, int width, int height);
// Rows of w x h texels of bytesPerTexel bytes, tightly packed, went to (x, y). A write
// in another format than the texture's is one OpenGL refuses too: ignored.
void ShadowWrite(unsigned name, int bytesPerTexel, int x, int y, int w, int h, const void* texels);
// The texture was deleted.
void ShadowForget(unsigned name);
// Allocates and fills every shadowed texture again under its own name, with nearest
// sampling and clamped edges as every texture here has. Names must already stand for
// live textures of the new context.
void RestoreShadowedTextures();
// How many textures have a copy; for tests.
int ShadowedTextureCount();
