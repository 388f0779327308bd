// Fuzz target: decoding a song image once it is in pixels. The loader draws each pattern
// frame and reads its pixels back through OpenGL, too slow to do per input; what follows
// the read-back is fuzzed here on any buffer: the song image's size check, and one
// frame's pixels turned into song fields. (The image file itself goes through the
// surface path, which image_fuzz covers.)
// Input: pattern (int16), image width and height (int32 each), all little-endian, then
// the pixels as 0xAARRGGBB ints, little-endian; a part-filled last int is dropped.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "music/song_pixels.h"

namespace {

constexpr size_t kHeaderBytes = 2 + 4 + 4;
constexpr int kSentinel = -7;  // in every song element before decoding

uint32_t ReadLittle(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

// Every frame of 64 x 64 placed left to right, then row by row, must lie inside.
bool Fits(int width, int height) {
  if (width < 64 || height < 64) return false;
  return static_cast<int64_t>(width / 64) * (height / 64) >= 64;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHeaderBytes) return 0;
  const int pattern = static_cast<int16_t>(ReadLittle(data, 2));
  const int width = static_cast<int32_t>(ReadLittle(data + 2, 4));
  const int height = static_cast<int32_t>(ReadLittle(data + 6, 4));
  if (kv::SongImageFits(width, height) != Fits(width, height)) abort();

  std::vector<int> pixels((size - kHeaderBytes) / 4);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<int32_t>(ReadLittle(data + kHeaderBytes + 4 * i, 4));
  // The song keeps the sentinel in every element between inputs; decoding may change
  // only the pattern's own 4096, which are put back afterwards.
  static const std::vector<int> untouched(kv::kSongInts, kSentinel);
  static std::vector<int> song = untouched;
  std::vector<int> found;  // row * 8 + voice per report
  const bool stored = kv::DecodeFramePixels(pixels.data(), static_cast<int>(pixels.size()), pattern, song.data(),
                                            [&](int row, int voice) { found.push_back(row * 8 + voice); });

  const bool usable = pattern >= 0 && pattern < 64 && pixels.size() >= 64 * 64;
  if (stored != usable) abort();
  // Pattern p's cells are song elements 4096 p .. 4096 p + 4095: voice v, row r,
  // field k at 512 v + 8 r + k, from pixel (8 v + k, r).
  const size_t first = usable ? 4096 * static_cast<size_t>(pattern) : song.size();
  const size_t end = usable ? first + 4096 : song.size();
  const size_t bytes = sizeof(int);
  if (std::memcmp(song.data(), untouched.data(), first * bytes) != 0) abort();
  if (std::memcmp(song.data() + end, untouched.data() + end, (song.size() - end) * bytes) != 0) abort();
  if (!usable) {
    if (!found.empty()) abort();
    return 0;
  }
  size_t next = 0;
  for (int r = 0; r < 64; ++r) {
    for (int v = 0; v < 8; ++v) {
      for (int k = 0; k < 8; ++k) {
        const int want = static_cast<int>((static_cast<uint32_t>(pixels[64 * r + 8 * v + k]) & 0xFFu) / 8);
        if (song[first + 512 * v + 8 * r + k] != want) abort();
        if (want != 0 && (next >= found.size() || found[next++] != r * 8 + v)) abort();
      }
    }
  }
  if (next != found.size()) abort();
  std::fill(song.begin() + first, song.begin() + end, kSentinel);
  return 0;
}
