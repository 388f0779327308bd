// PngDecode with Debian's libpng, the reference decoder: it reads from memory, stops
// at the header's size, skips every chunk that carries no pixels or transparency, and
// turns every libpng error into a null result through its setjmp error path.
#include <png.h>

#include <cstdlib>
#include <cstring>

#include "devices/png_decoder.h"

namespace {

// Ancillary chunks (text, ICC profiles...) are never used; cap what libpng keeps of them.
constexpr png_alloc_size_t kMaxChunkBytes = 1 << 20;

struct MemoryReader {
  const unsigned char* bytes;
  size_t size;
  size_t at;
  char error[160];
};

void ReadFromMemory(png_structp png, png_bytep out, size_t count) {
  MemoryReader* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (count > reader->size - reader->at) png_error(png, "file ends early");
  std::memcpy(out, reader->bytes + reader->at, count);
  reader->at += count;
}

// Keeps the message for the caller and returns to the setjmp point in Decode.
void OnError(png_structp png, png_const_charp message) {
  MemoryReader* reader = static_cast<MemoryReader*>(png_get_error_ptr(png));
  std::strncpy(reader->error, message, sizeof reader->error - 1);
  reader->error[sizeof reader->error - 1] = '\0';
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}  // a warning leaves a usable image

// The decode itself. No C++ object with a destructor lives here, so a longjmp from
// libpng skips nothing; what it allocates is reached through the volatile pointers.
unsigned char* Decode(MemoryReader* reader, const PngHeader& header, int* width, int* height, int* depth) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, reader, OnError, OnWarning);
  if (!png) return nullptr;
  png_infop info = png_create_info_struct(png);
  unsigned char* volatile pixels = nullptr;
  png_bytep* volatile rows = nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    std::free(rows);
    std::free(pixels);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return nullptr;
  }
  png_set_read_fn(png, reader, ReadFromMemory);
  png_set_user_limits(png, static_cast<png_uint_32>(header.width), static_cast<png_uint_32>(header.height));
  png_set_chunk_malloc_max(png, kMaxChunkBytes);
  // Text, colour profiles, gamma and the rest change none of the bytes we keep: skip
  // them unread rather than allocate what a damaged length field asks for (a 171-byte
  // file declaring a 1.2 GB text chunk cost 1.3 GB and seconds of clearing memory).
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(png, info);

  png_uint_32 w = 0, h = 0;
  int bitDepth = 0, colourType = 0;
  png_get_IHDR(png, info, &w, &h, &bitDepth, &colourType, nullptr, nullptr, nullptr);
  // Everything to 8-bit grey, grey + alpha, RGB or RGBA.
  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (bitDepth == 16) png_set_strip_16(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);

  const int channels = png_get_channels(png, info);
  const size_t rowBytes = png_get_rowbytes(png, info);
  if (channels < 1 || channels > 4 || rowBytes != size_t(w) * channels) png_error(png, "unexpected pixel layout");
  pixels = static_cast<unsigned char*>(std::malloc(rowBytes * h));
  rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * h));
  if (!pixels || !rows) png_error(png, "out of memory");
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixels + y * rowBytes;
  png_read_image(png, rows);
  png_read_end(png, nullptr);

  std::free(rows);
  png_destroy_read_struct(&png, &info, nullptr);
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  *depth = channels;
  return pixels;
}

}  // namespace

unsigned char* PngDecode(const unsigned char* bytes, size_t size, const PngHeader& header, int* width,
                         int* height, int* depth, std::string* why) {
  MemoryReader reader{bytes, size, 0, {}};
  unsigned char* pixels = Decode(&reader, header, width, height, depth);
  if (!pixels && why) *why = reader.error[0] ? reader.error : "libpng could not start";
  return pixels;
}

void PngFreePixels(unsigned char* pixels) { std::free(pixels); }
