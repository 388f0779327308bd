// PNG and WAV writers and folder creation (see writers.h).
#include "writers.h"

#include <stb/stb_image_write.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <stdexcept>

namespace assets {

namespace {

void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
void putTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::string parentDir(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

void makeDirs(const std::string& path) {
  if (path.empty()) return;
  std::string partial;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      if (!partial.empty() && mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
        throw std::runtime_error("cannot create folder " + partial);
    }
    if (i < path.size()) partial += path[i];
  }
}

void writePng(const std::string& path, const Image& image) {
  makeDirs(parentDir(path));
  std::vector<uint8_t> pixels = image.rgba8();
  // A light compression with one fixed filter: most of the run time otherwise
  // goes into squeezing the large level-4 sheets. Set once, before any thread
  // writes.
  static std::once_flag configured;
  std::call_once(configured, [] {
    stbi_write_png_compression_level = 4;
    stbi_write_force_png_filter = 4;
  });
  if (!stbi_write_png(path.c_str(), image.width(), image.height(), 4, pixels.data(), image.width() * 4))
    throw std::runtime_error("cannot write " + path);
}

void writeWav(const std::string& path, const Sound& sound) {
  makeDirs(parentDir(path));
  const uint32_t dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
  std::vector<uint8_t> out;
  putTag(out, "RIFF");
  put32(out, 4 + 8 + 16 + 8 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");  // the game's reader insists on the format chunk first
  put32(out, 16);
  put16(out, 1);  // integer PCM
  put16(out, 1);  // mono
  put32(out, sound.rate);
  put32(out, sound.rate * 2);
  put16(out, 2);
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (float s : sound.samples) {
    long v = std::lround(clampf(s, -1, 1) * 32767.0f);
    put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  size_t written = std::fwrite(out.data(), 1, out.size(), f);
  if (std::fclose(f) != 0 || written != out.size()) throw std::runtime_error("short write to " + path);
}

}  // namespace assets
