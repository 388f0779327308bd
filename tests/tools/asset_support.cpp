// Helpers for the asset generator's tests (see asset_support.h).
#include "asset_support.h"

#include <stb/stb_image.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace asset_test {

// The generator is looked up in the build tree, next to the test binaries.
std::string generatorPath() { return std::string(ZORBLAT_BINARY_DIR) + "/tools/assets/zorblat_assets"; }

// std::system gives -1 when no shell could start, and WIFEXITED is false when the command died by
// a signal; both become -1. Any other result is the exit code, 0 to 255, so it cannot be mistaken
// for -1.
int run(const std::string& command) {
  int status = std::system(command.c_str());
  if (status == -1 || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// mkdtemp rewrites the XXXXXX in place, so it needs a writable, null-terminated buffer rather than
// the string's own storage. On failure the result is empty, which callers check.
std::string freshTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zorblat-assets-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) return {};
  return buf.data();
}

// Errors are discarded, so removing a missing path is harmless.
void removeTree(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

// A file that cannot be opened yields an empty vector, because the stream's iterators start out
// equal.
std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool fileExists(const std::string& path) { return std::filesystem::is_regular_file(path); }

// The lambda runs once per process. Across processes, the stamp (the generator's size and
// modification time to the nanosecond) decides whether the folder still matches the current
// generator build.
const std::string& generatedData() {
  static const std::string dir = [] {
    const std::string out = std::string(ZORBLAT_BINARY_DIR) + "/tests/tools/generated-data";
    const std::string stampPath = out + "/.generator-stamp";
    struct stat info {};
    if (stat(generatorPath().c_str(), &info) != 0) return std::string();  // the tests then fail on missing files
    std::ostringstream stamp;
    stamp << info.st_size << " " << info.st_mtim.tv_sec << " " << info.st_mtim.tv_nsec;
    auto old = readFile(stampPath);
    // A missing stamp file reads as empty and never matches, so the first run always generates.
    if (std::string(old.begin(), old.end()) != stamp.str()) {
      // Cleared first, so files the new generator no longer writes cannot linger and pass the
      // existence checks.
      removeTree(out);
      // A failed run writes no stamp, so the next process tries again instead of trusting a
      // partial folder.
      if (run("'" + generatorPath() + "' '" + out + "' > /dev/null") != 0) return out;
      std::ofstream(stampPath) << stamp.str();
    }
    return out;
  }();
  return dir;
}

bool readPng(const std::string& path, Png& out) {
  int channels = 0;
  // Four channels are forced, so rgba always holds 4 bytes per pixel whatever the file stores,
  // which Png::at relies on.
  uint8_t* data = stbi_load(path.c_str(), &out.w, &out.h, &channels, 4);
  if (!data) return false;
  out.rgba.assign(data, data + static_cast<size_t>(out.w) * out.h * 4);
  stbi_image_free(data);
  return true;
}

// Trace: a 64 x 32 file with 32 x 32 frames and count 3 gives frame 0 at (0,0) and frame 1 at
// (32,0). Frame 2 wraps to (0,32), and 32 + 32 > 32 makes the result empty with "frame 2 falls
// below the file".
std::vector<Frame> cutFrames(int fileW, int fileH, int frameW, int frameH, int count, std::string& why) {
  std::vector<Frame> frames;
  int cx = 0, cy = 0;
  for (int i = 0; i < count; ++i) {
    if (cx + frameW > fileW) {
      cy += frameH;
      cx = 0;
      if (frameW > fileW) {
        why = "frame wider than the file";
        return {};
      }
    }
    if (cy + frameH > fileH) {
      why = "frame " + std::to_string(i) + " falls below the file";
      return {};
    }
    frames.push_back({cx, cy});
    cx += frameW;
  }
  return frames;
}

namespace {
// Reads `bytes` little-endian bytes from `at`, building from the last byte backwards; bytes 0x44
// 0xAC give 0xAC44 = 44100.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}
}  // namespace

// Only the canonical 44-byte layout is accepted: "fmt " at 12, "data" at 36, samples from 44. Any
// extra chunk fails, and on the first error the result carries its message and no samples.
Wav readWav(const std::string& path) {
  Wav wav;
  std::vector<uint8_t> b = readFile(path);
  auto tag = [&](size_t at) { return at + 4 <= b.size() ? std::string(b.begin() + at, b.begin() + at + 4) : ""; };
  // Checked first, so every fixed-offset read below stays inside the buffer.
  if (b.size() < 44) return wav.error = "shorter than a WAV header", wav;
  if (tag(0) != "RIFF" || tag(8) != "WAVE") return wav.error = "not RIFF/WAVE", wav;
  if (le(b, 4, 4) != b.size() - 8) return wav.error = "RIFF size is not the file size - 8", wav;
  if (tag(12) != "fmt ") return wav.error = "first chunk is not fmt", wav;
  if (le(b, 16, 4) != 16) return wav.error = "fmt chunk is not 16 bytes", wav;
  if (le(b, 20, 2) != 1) return wav.error = "not integer PCM", wav;
  wav.channels = le(b, 22, 2);
  wav.rate = le(b, 24, 4);
  wav.bits = le(b, 34, 2);
  if (wav.bits != 16) return wav.error = "not 16-bit", wav;
  // For 16-bit samples, byte rate must be rate × channels × 2 and block alignment channels × 2;
  // mono at 22050 Hz needs 44100 and 2.
  if (le(b, 28, 4) != static_cast<uint32_t>(wav.rate * wav.channels * 2) || le(b, 32, 2) != static_cast<uint32_t>(wav.channels * 2))
    return wav.error = "byte rate or block alignment inconsistent", wav;
  if (tag(36) != "data") return wav.error = "no data chunk after fmt", wav;
  uint32_t size = le(b, 40, 4);
  if (size != b.size() - 44 || size % (2 * wav.channels) != 0) return wav.error = "data chunk size does not match the file", wav;
  // Each byte pair is read as one signed 16-bit sample.
  for (size_t at = 44; at + 1 < b.size(); at += 2) wav.samples.push_back(static_cast<int16_t>(le(b, at, 2)));
  return wav;
}

}  // namespace asset_test
