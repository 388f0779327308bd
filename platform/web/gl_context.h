// The page's WebGL context can be taken away by the browser (a GPU reset, too many
// contexts, a driver update) and given back later. These calls follow it: while it is
// lost nothing may draw; once it is back, RebuildGlObjects makes every OpenGL name the
// program holds stand for a new, empty object of the new context, and the devices then
// fill their textures again (gxtkGraphics::RestoreContext).
#pragma once

// Listens on the page's canvas; the loss is kept from the browser's default (which
// would never give the context back).
void WatchGlContext();
// The context is gone and not yet given back.
bool GlContextLost();
// True once after the context came back; the caller then rebuilds and refills.
bool TakeGlContextRestored();
// New objects of the new context under the program's old texture and buffer names, and
// the GL emulation's own buffers, shader cache and extensions made again.
void RebuildGlObjects();
