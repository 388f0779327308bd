// Song image size check and frame decoding; see music/song_pixels.h.
#include "music/song_pixels.h"

#include "framework/graphics_image.h"

namespace kv {

// The check is handed to rt_graphics_FramesFit with kPatterns square frames of kFrameSize.
bool SongImageFits(int width, int height) {
  return rt_graphics_FramesFit(width, height, kFrameSize, kFrameSize, kPatterns);
}

bool DecodeFramePixels(const int* pixels, int count, int pattern, int* song,
                       const std::function<void(int row, int voice)>& found) {
  // These checks run before any write, so a rejected call leaves song untouched.
  if (pattern < 0 || pattern >= kPatterns || count < kFramePixels) return false;
  for (int y = 0; y < kRows; ++y) {
    for (int v = 0; v < kVoiceColumns; ++v) {
      for (int k = 0; k < kFields; ++k) {
        // Each voice takes kFields neighbouring pixels in a row, so field k of voice v sits at x =
        // kFields * v + k.
        const int value = FieldOfPixel(pixels[kFrameSize * y + kFields * v + k]);
        song[SongIndex(pattern, v, y, k)] = value;
        // found may be called up to kFields times for one row and voice.
        if (value != 0) found(y, v);
      }
    }
  }
  return true;
}

}  // namespace kv
