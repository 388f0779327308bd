// PNG test files of every kind the format allows (palette, low bit depths, 16-bit,
// transparency keys, Adam7 interlacing), written with libpng's encoder from a
// deterministic pattern, so the loader can be compared with another decoder.
#pragma once
#include <string>
#include <vector>

struct PngFixture {
  const char* name;
  int width;
  int height;
  int bitDepth;    // 1, 2, 4, 8 or 16
  int colourType;  // PNG colour type: 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
  bool interlaced;
  bool transparencyKey;  // a tRNS chunk: per-entry alpha (palette) or one colour key
  bool textChunks = false;  // a plain and a compressed text chunk and a gamma chunk
};

// The encoded file; empty if libpng refused the description.
std::vector<unsigned char> png_Encode(const PngFixture& fixture);

// Writes bytes to a file in the test's temporary folder and returns its absolute path.
std::string png_WriteFile(const std::string& name, const std::vector<unsigned char>& bytes);
