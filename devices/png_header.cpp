// PNG signature and header checks, made on raw bytes before any decoder runs.
#include "devices/png_header.h"

#include <cstring>

namespace {

const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// PNG stores integers most significant byte first: bytes 00 00 00 0D read as 13.
uint32_t BigEndian32(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// The bit depths the PNG format allows for each colour type.
bool LegalDepth(int colourType, int bitDepth) {
  switch (colourType) {
    case 0: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case 3: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    case 2:
    case 4:
    case 6: return bitDepth == 8 || bitDepth == 16;
  }
  // Any other colour type, such as 1 or 5, is illegal at every depth.
  return false;
}

}  // namespace

// The checks run in order (signature, IHDR framing, field legality, side limit, pixel count), and
// the first failure decides the fault; *header is written only when all pass.
PngHeaderFault PngCheckHeader(const unsigned char* bytes, size_t size, int maxSide, PngHeader* header) {
  // The header data ends at byte 29; its CRC is the decoder's to check.
  if (size < kPngHeaderBytes - 4 || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) {
    return PngHeaderFault::kNotPng;
  }
  // The first chunk begins right after the 8-byte signature, with its length at offset 8, its type
  // at 12 and its data at 16.
  const unsigned char* chunk = bytes + 8;
  if (BigEndian32(chunk) != 13 || std::memcmp(chunk + 4, "IHDR", 4) != 0) return PngHeaderFault::kBadHeader;
  const unsigned char* data = chunk + 8;
  const uint32_t width = BigEndian32(data), height = BigEndian32(data + 4);
  const int bitDepth = data[8], colourType = data[9], compression = data[10], filter = data[11], interlace = data[12];
  if (!LegalDepth(colourType, bitDepth) || compression != 0 || filter != 0 || interlace > 1) {
    return PngHeaderFault::kBadHeader;
  }
  // A maxSide of 0 or less gives a limit of 0, so every image then fails as kSideTooLong.
  const uint32_t limit = maxSide > 0 ? static_cast<uint32_t>(maxSide) : 0;
  if (width == 0 || height == 0 || width > limit || height > limit) return PngHeaderFault::kSideTooLong;
  // The product is taken in 64 bits because two sides near 65536 would overflow 32. For example,
  // 4096 x 4096 = 16 M pixels passes a 4096 side limit but is refused here.
  if (int64_t(width) * int64_t(height) > kPngMaxPixels) return PngHeaderFault::kTooManyPixels;
  // The casts fit because both sides are at most maxSide, an int.
  header->width = static_cast<int>(width);
  header->height = static_cast<int>(height);
  header->bitDepth = bitDepth;
  header->colourType = colourType;
  header->interlaced = interlace == 1;
  return PngHeaderFault::kNone;
}

const char* PngHeaderFaultText(PngHeaderFault fault) {
  switch (fault) {
    case PngHeaderFault::kNone: return "a usable PNG header";
    case PngHeaderFault::kNotPng: return "not a PNG image";
    case PngHeaderFault::kBadHeader: return "damaged PNG header";
    case PngHeaderFault::kSideTooLong: return "PNG side longer than a texture can hold";
    case PngHeaderFault::kTooManyPixels: return "PNG with more pixels than any image of the game";
  }
  return "unknown fault";
}
