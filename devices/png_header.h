// The gate in front of the image decoder: a file reaches it only when its first bytes
// are a PNG signature and a well-formed header chunk declaring a size we could use.
// Every image the game ships is PNG, so nothing else is worth the risk of a decoder.
#pragma once
#include <cstddef>
#include <cstdint>

// Signature (8) + chunk length (4) + chunk type (4) + header data (13) + CRC (4).
constexpr size_t kPngHeaderBytes = 33;

// The most pixels one image may hold. The largest image we ship is 2048 x 2048 (4 M
// pixels); twice that leaves room while a few header bytes can no longer ask for
// gigabytes (decoded, at most 32 MB of RGBA).
constexpr int64_t kPngMaxPixels = int64_t(8) << 20;

// The largest PNG file read at all; ours are far smaller, and a PNG of kPngMaxPixels
// compresses below this unless it is built to waste space.
constexpr long kPngMaxFileBytes = 32L << 20;

// What the header declares, as the decoder will see it.
struct PngHeader {
  int width = 0;
  int height = 0;
  int bitDepth = 0;    // 1, 2, 4, 8 or 16
  int colourType = 0;  // 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
  bool interlaced = false;
};

enum class PngHeaderFault {
  kNone,
  kNotPng,         // too short for a header, or no PNG signature
  kBadHeader,      // the first chunk is not a 13-byte IHDR, or its fields are illegal
  kSideTooLong,    // a side is 0 or longer than the texture limit
  kTooManyPixels,  // width x height above kPngMaxPixels
};

// Checks the first `size` bytes of a file (kPngHeaderBytes are enough) against the
// PNG rules and the limits; fills *header when the answer is kNone. The header's CRC
// is left to the decoder, which checks every chunk's.
PngHeaderFault PngCheckHeader(const unsigned char* bytes, size_t size, int maxSide, PngHeader* header);

// A short English reason for a fault, for a message naming the file.
const char* PngHeaderFaultText(PngHeaderFault fault);
