// Sound file decoding for the audio device: a strict little RIFF/WAVE reader and an
// Ogg Vorbis reader over the reference decoder, libvorbisfile (a fuzzed library that
// rejects malformed streams; the packaged stb_vorbis crashed and leaked on them).
// Relies on fopenFile (platform/data_path.h) to open data paths.
#include "devices/sound_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <vorbis/vorbisfile.h>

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

// libvorbisfile reads through this so the stream can be any FILE* fopenFile gives.
size_t OggRead(void* buffer, size_t size, size_t count, void* file) {
  return std::fread(buffer, size, count, static_cast<FILE*>(file));
}

// Decodes the whole stream as 16-bit signed little-endian interleaved samples. Fails on
// a stream whose channel count or rate changes between links (one buffer cannot hold
// both) and on more than kMaxDataBytes of samples.
unsigned char* LoadOgg(const String& path, int* length, int* channels, int* format, int* hertz) {
  FILE* f = fopenFile(path, String("rb"));
  if (!f) return nullptr;
  OggVorbis_File vf;
  // Opened as a plain stream, without seeking: the file is decoded front to back anyway,
  // and the library's seekable open (which scans every link up front) leaks on some
  // malformed multi-link files.
  ov_callbacks callbacks{OggRead, nullptr, nullptr, nullptr};
  if (ov_open_callbacks(f, &vf, nullptr, 0, callbacks) != 0) {
    std::fclose(f);
    return nullptr;
  }
  vorbis_info* info = ov_info(&vf, -1);
  int channelCount = info ? info->channels : 0;
  long rate = info ? info->rate : 0;
  bool ok = channelCount > 0 && rate > 0 && rate <= 0x7fffffff;

  long used = 0, capacity = 0;
  char* buffer = nullptr;
  while (ok) {
    if (capacity - used < 4096) {
      long grown = capacity ? capacity * 2 : 65536;
      if (grown > kMaxDataBytes) grown = kMaxDataBytes;
      if (grown - used < 4096) {  // the next read could pass the limit
        ok = false;
        break;
      }
      char* bigger = static_cast<char*>(std::realloc(buffer, grown));
      if (!bigger) {
        ok = false;
        break;
      }
      buffer = bigger;
      capacity = grown;
    }
    int link = 0;
    long n = ov_read(&vf, buffer + used, static_cast<int>(capacity - used), 0, 2, 1, &link);
    if (n == 0) break;
    if (n == OV_HOLE) continue;  // a gap in the pages: decoding resumes after it
    if (n < 0) {                 // a damaged or unreadable stream: the file is not taken
      ok = false;
      break;
    }
    vorbis_info* current = ov_info(&vf, link);
    if (!current || current->channels != channelCount || current->rate != rate) {
      ok = false;
      break;
    }
    used += n;
  }
  ov_clear(&vf);  // no close callback: the file is ours to close
  std::fclose(f);
  long frameBytes = 2L * channelCount;
  if (!ok || used % frameBytes != 0) {
    std::free(buffer);
    return nullptr;
  }
  *length = static_cast<int>(used / frameBytes);
  *channels = channelCount;
  *format = 2;
  *hertz = static_cast<int>(rate);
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
  if (ext == String("wav")) {
    if (unsigned char* data = LoadWav(path, length, channels, format, hertz)) return data;
    // A package that ships its sounds compressed (the web page's) keeps the same name
    // with .ogg in place of .wav.
    return LoadOgg(path.Slice(0, path.Length() - 3) + String("ogg"), length, channels, format, hertz);
  }
  if (ext == String("ogg")) return LoadOgg(path, length, channels, format, hertz);
  return nullptr;
}

void unloadSound(unsigned char* data) { std::free(data); }
