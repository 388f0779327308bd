// File output: PNG through stb_image_write, 16-bit PCM WAV through our own
// writer, and the folders they go into. Failures throw, so a broken run never
// leaves a silently incomplete data folder behind.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace assets {

struct Sound {
  int rate = 44100;
  std::vector<float> samples;  // mono, -1..1
};

void writePng(const std::string& path, const Image& image);
void writeWav(const std::string& path, const Sound& sound);
// Creates the folder and any missing parents.
void makeDirs(const std::string& path);
std::string parentDir(const std::string& path);

}  // namespace assets
