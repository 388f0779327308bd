// A picture from the data folder as pixels in memory, without a texture: for data that
// is stored as a picture and read pixel by pixel (the music's song), which a texture
// could only give back through a slow read from the GPU.
#pragma once
#include "runtime/array.h"
#include "runtime/string.h"

// Whether reading pixels back from the GPU stalls the drawing badly (a browser's WebGL,
// which says so on the console), so that such data is better read from the file.
#ifdef __EMSCRIPTEN__
constexpr bool kPixelReadBackStalls = true;
#else
constexpr bool kPixelReadBackStalls = false;
#endif

// The PNG at path (relative to the data folder, as rt_graphics_LoadImage takes it) as
// 0xAARRGGBB ints, row by row from the top; false, with nothing written, when it cannot
// be read or decoded.
bool LoadImagePixels(const String& path, Array<int>* pixels, int* width, int* height);
