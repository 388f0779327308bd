// The PNG decoder behind loadImage. Only bytes whose header PngCheckHeader accepted
// arrive here; the desktop build decodes them with libpng (png_decoder_libpng.cpp),
// and another build can link another implementation of these two functions.
#pragma once
#include <cstddef>
#include <string>

#include "devices/png_header.h"

// Decodes a whole PNG file held in memory into 8-bit pixels, tightly packed, top row
// first, keeping the image's own channels: 1 grey, 2 grey + alpha, 3 RGB, 4 RGBA. A
// palette becomes RGB, or RGBA when it has transparency; a transparent colour key adds
// an alpha channel; 16-bit samples keep their high byte. Null on any fault, with a
// short reason in *why; the sides may not exceed the header's.
unsigned char* PngDecode(const unsigned char* bytes, size_t size, const PngHeader& header, int* width,
                         int* height, int* depth, std::string* why);

// Releases what PngDecode returned; null is ignored.
void PngFreePixels(unsigned char* pixels);
