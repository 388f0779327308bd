// Sound file decoding for the audio device: a strict little RIFF/WAVE reader and an
// Ogg Vorbis reader over stb_vorbis (implementation compiled into Debian's libstb).
// Relies on fopenFile (platform/data_path.h) to open data paths.
#include "devices/sound_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#define STB_VORBIS_HEADER_ONLY  // the implementation lives in libstb
#include <stb/stb_vorbis.h>

#include "platform/data_path.h"

namespace {

// A "data" chunk larger than this is taken as a corrupt header, not as a sound: the game's
// effects and instruments are a few hundred kilobytes, and 256 MiB is over 25 minutes of
// 16-bit stereo at 44.1 kHz.
constexpr long kMaxDataBytes = 256L * 1024 * 1024;

// The file with its size, so chunk sizes can be checked against what is left of it.
struct WavFile {
  FILE* file;
  long size;

  long Remaining() const { return size - std::ftell(file); }
};

// 4 bytes as a NUL-terminated tag; empty when the file ends before them.
const char* readTag(FILE* file) {
  static char tag[5];
  if (std::fread(tag, 1, 4, file) != 4) tag[0] = 0;
  tag[4] = 0;
  return tag;
}

// 2 bytes little-endian, 0..65535; -1 when the file ends before them.
int ReadShort(FILE* file) {
  unsigned char b[2];
  if (std::fread(b, 1, 2, file) != 2) return -1;
  return b[0] | (b[1] << 8);
}

// 4 bytes little-endian; -1 when the file ends before them. Sizes of 2 GiB and more
// therefore read as negative and are rejected by the chunk checks below.
int ReadInt(FILE* file) {
  unsigned char b[4];
  if (std::fread(b, 1, 4, file) != 4) return -1;
  return static_cast<int>(static_cast<unsigned>(b[0]) | (static_cast<unsigned>(b[1]) << 8) |
                          (static_cast<unsigned>(b[2]) << 16) | (static_cast<unsigned>(b[3]) << 24));
}

// A chunk size we may skip or read: not negative and inside the rest of the file, so the
// chunk walk always moves forward and never allocates more than the file holds.
bool ChunkFits(const WavFile& wav, int size) { return size >= 0 && size <= wav.Remaining(); }

struct WavFormat {
  int channels;
  int hertz;
  int bits;
};

// Reads the "fmt " chunk that must come first; false unless it is integer PCM with at
// least one channel and at least 8 bits per sample.
bool ReadFormat(WavFile& wav, WavFormat* format) {
  FILE* f = wav.file;
  if (std::strcmp(readTag(f), "RIFF") != 0) return false;
  ReadInt(f);  // RIFF size: not used
  if (std::strcmp(readTag(f), "WAVE") != 0) return false;
  if (std::strcmp(readTag(f), "fmt ") != 0) return false;
  int size = ReadInt(f);
  if (!ChunkFits(wav, size)) return false;
  if (ReadShort(f) != 1) return false;  // 1 = integer PCM
  format->channels = ReadShort(f);
  format->hertz = ReadInt(f);
  ReadInt(f);    // byte rate: not used
  ReadShort(f);  // block alignment: not used
  format->bits = ReadShort(f);
  // Frame size is channels * (bits / 8); a zero here would divide by zero later.
  if (format->channels <= 0 || format->bits / 8 <= 0) return false;
  if (size > 16) std::fseek(f, size - 16, SEEK_CUR);
  return true;
}

unsigned char* LoadWav(const String& path, int* length, int* channels, int* format, int* hertz) {
  FILE* f = fopenFile(path, String("rb"));
  if (!f) return nullptr;
  WavFile wav{f, 0};
  std::fseek(f, 0, SEEK_END);
  wav.size = std::ftell(f);
  std::fseek(f, 0, SEEK_SET);

  WavFormat fmt{};
  if (!ReadFormat(wav, &fmt)) {
    std::fclose(f);
    return nullptr;
  }

  // Skip chunks until "data". Odd chunk sizes are taken as stored (no RIFF pad byte).
  for (;;) {
    const char* tag = readTag(f);
    if (std::feof(f)) break;
    bool isData = std::strcmp(tag, "data") == 0;
    int size = ReadInt(f);
    if (!ChunkFits(wav, size)) break;
    if (!isData) {
      std::fseek(f, size, SEEK_CUR);
      continue;
    }
    if (size > kMaxDataBytes) break;
    unsigned char* data = static_cast<unsigned char*>(std::malloc(size > 0 ? size : 1));
    if (!data) break;
    if (static_cast<int>(std::fread(data, 1, size, f)) == size) {
      int bytes = fmt.bits / 8;
      *length = size / (fmt.channels * bytes);
      *channels = fmt.channels;
      *format = bytes;
      *hertz = fmt.hertz;
      std::fclose(f);
      return data;
    }
    std::free(data);
  }
  std::fclose(f);
  return nullptr;
}

unsigned char* LoadOgg(const String& path, int* length, int* channels, int* format, int* hertz) {
  FILE* f = fopenFile(path, String("rb"));
  if (!f) return nullptr;
  int error = 0;
  stb_vorbis* decoder = stb_vorbis_open_file(f, 0, &error, nullptr);
  if (!decoder) {
    std::fclose(f);
    return nullptr;
  }
  stb_vorbis_info info = stb_vorbis_get_info(decoder);
  int limit = info.channels * 4096;  // room for at least one decoded frame
  int total = limit;
  short* buffer = static_cast<short*>(std::malloc(sizeof(short) * total));
  int frames = 0, offset = 0;
  while (buffer) {
    int n = stb_vorbis_get_frame_short_interleaved(decoder, info.channels, buffer + offset,
                                                   total - offset);
    if (n == 0) break;
    frames += n;
    offset += n * info.channels;
    if (offset + limit > total) {
      total *= 2;
      short* grown = static_cast<short*>(std::realloc(buffer, sizeof(short) * total));
      if (!grown) std::free(buffer);
      buffer = grown;
    }
  }
  stb_vorbis_close(decoder);
  std::fclose(f);
  if (!buffer) return nullptr;
  *length = frames;
  *channels = info.channels;
  *format = 2;
  *hertz = static_cast<int>(info.sample_rate);
  return reinterpret_cast<unsigned char*>(buffer);
}

// Text after the last ".", lower-cased; empty when there is none or it is a folder's dot.
String Extension(const String& path) {
  int dot = path.FindLast(String("."));
  if (dot < 0) return String();
  String ext = path.Slice(dot + 1);
  if (ext.Find(String("/")) >= 0 || ext.Find(String("\\")) >= 0) return String();
  return ext.ToLower();
}

}  // namespace

unsigned char* loadSound(String path, int* length, int* channels, int* format, int* hertz) {
  String ext = Extension(path);
  if (ext == String("wav")) return LoadWav(path, length, channels, format, hertz);
  if (ext == String("ogg")) return LoadOgg(path, length, channels, format, hertz);
  return nullptr;
}

void unloadSound(unsigned char* data) { std::free(data); }
