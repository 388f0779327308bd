// libpng encoder for the PNG fixtures; see png_fixtures.h.
#include "png_fixtures.h"

#include <png.h>
#include <stdlib.h>

#include <cstdio>

namespace {

// libpng write callback that appends each block to the vector registered as the io pointer by
// png_set_write_fn.
void Append(png_structp png, png_bytep data, size_t size) {
  auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

void Flush(png_structp) {}

// By PNG colour type, 2 (RGB) has 3 samples, 4 (grey with alpha) has 2 and 6 (RGBA) has 4. Grey
// (0) and palette (3) have 1.
int Channels(int colourType) {
  switch (colourType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
  }
  return 1;
}

// Packed sample bytes of one row: every byte varies with x and y; palette indices
// stay below the palette's size so every pixel has a colour.
std::vector<unsigned char> Row(const PngFixture& f, int y) {
  // Bits are rounded up to whole bytes. Width 5 at a 4-bit palette is 20 bits, so 3 bytes.
  const size_t bits = size_t(f.width) * Channels(f.colourType) * f.bitDepth;
  std::vector<unsigned char> row((bits + 7) / 8);
  for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<unsigned char>(i * 37 + y * 101 + (i * y) % 7);
  // Below 8 bits a palette index is at most 2^depth - 1, which always has an entry, so only 8-bit
  // rows need the modulo.
  if (f.colourType == 3 && f.bitDepth == 8) {
    for (unsigned char& b : row) b %= 200;  // a 200-entry palette
  }
  return row;
}

}  // namespace

std::vector<unsigned char> png_Encode(const PngFixture& f) {
  std::vector<unsigned char> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by longjmp back to this point, where the structs are freed and an empty
  // vector is returned. A failed create ends the same way.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, Append, Flush);
  png_set_IHDR(png, info, f.width, f.height, f.bitDepth, f.colourType,
               f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  const std::vector<unsigned char> first = Row(f, 0);
  if (f.colourType == 3) {
    // An 8-bit palette gets 200 entries to match Row's modulo. Smaller depths get 2^depth entries,
    // for example 16 at 4 bits.
    const int entries = f.bitDepth == 8 ? 200 : 1 << f.bitDepth;
    png_color palette[256];
    png_byte alpha[256];
    for (int i = 0; i < entries; ++i) {
      palette[i] = {static_cast<png_byte>(i * 3), static_cast<png_byte>(255 - i), static_cast<png_byte>(i * 7)};
      alpha[i] = static_cast<png_byte>(i * 53);
    }
    png_set_PLTE(png, info, palette, entries);
    // Alpha values i*53 wrap modulo 256, so transparency varies from entry to entry.
    if (f.transparencyKey) png_set_tRNS(png, info, alpha, entries, nullptr);
  } else if (f.transparencyKey) {
    // The first pixel's colour is the key, so some pixels turn transparent.
    png_color_16 key = {};
    const int mask = (1 << f.bitDepth) - 1;
    auto sample = [&](int n) {
      // 16-bit samples are big-endian byte pairs in the row. Below 8 bits only grey is keyed, from
      // the top bits of the first byte.
      if (f.bitDepth == 16) return static_cast<png_uint_16>(first[2 * n] << 8 | first[2 * n + 1]);
      if (f.bitDepth == 8) return static_cast<png_uint_16>(first[n]);
      return static_cast<png_uint_16>((first[0] >> (8 - f.bitDepth)) & mask);  // grey only
    };
    key.gray = sample(0);
    key.red = sample(0);
    key.green = sample(1);
    key.blue = sample(2);
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  if (f.textChunks) {
    png_text text[2] = {};
    text[0].compression = PNG_TEXT_COMPRESSION_NONE;
    text[0].key = const_cast<char*>("Comment");
    text[0].text = const_cast<char*>("made for a test");
    text[1].compression = PNG_TEXT_COMPRESSION_zTXt;
    text[1].key = const_cast<char*>("Description");
    text[1].text = const_cast<char*>("compressed text, compressed text, compressed text");
    png_set_text(png, info, text, 2);
    png_set_gAMA(png, info, 0.45455);
  }
  png_write_info(png, info);
  std::vector<std::vector<unsigned char>> rows;
  std::vector<png_bytep> pointers;
  // All rows are built before any pointer is taken, and rows outlives png_write_image, so each
  // pointer stays valid while libpng reads it.
  for (int y = 0; y < f.height; ++y) rows.push_back(Row(f, y));
  for (auto& row : rows) pointers.push_back(row.data());
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::string png_WriteFile(const std::string& name, const std::vector<unsigned char>& bytes) {
  static std::string folder = [] {
    char dir[] = "/tmp/zorblat-png-XXXXXX";
    // The folder is made once per process. If mkdtemp fails, files go straight into /tmp.
    return std::string(mkdtemp(dir) ? dir : "/tmp");
  }();
  std::string path = folder + "/" + name;
  // An existing file of the same name is overwritten, and the path is returned even if the file
  // could not be opened.
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  return path;
}
