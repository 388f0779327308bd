// The parts of loading a song that need no graphics: whether a song image is large
// enough for every pattern frame, and turning one frame's read-back pixels into song
// fields. Kept apart from the loader so they can be checked on any buffer. Relies only
// on the song layout in music/player.h.
#pragma once
#include <functional>

#include "music/player.h"

namespace kv {

constexpr int kFramePixels = kFrameSize * kFrameSize;  // one read-back frame, 64 x 64

// The field a read-back pixel (0xAARRGGBB, drawn over an opaque background) carries:
// its blue byte over 8, as songs store value x 8.
constexpr int FieldOfPixel(int argb) { return (argb & 255) >> 3; }

// Whether an image of width x height holds all kPatterns frames of kFrameSize x
// kFrameSize, cut left to right and then row by row.
bool SongImageFits(int width, int height);

// Stores every field of pattern's frame, given as pixels[kFrameSize * y + x], into song
// (kSongInts elements, layout SongIndex), and calls found(row, voice) for each non-zero
// field in the order rows, voices, fields. Stores nothing and returns false when pattern
// is not 0..kPatterns - 1 or the buffer holds fewer than kFramePixels.
bool DecodeFramePixels(const int* pixels, int count, int pattern, int* song,
                       const std::function<void(int row, int voice)>& found);

}  // namespace kv
