// Sound test helpers: WAV fixtures, decoding with the game's reader, captured-WAV reading
// and loudness measurements.
#include "io_wav.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "devices/sound_file.h"
#include "runtime/string.h"

namespace io_test {

// Little-endian, as RIFF stores numbers: PutU16(out, 0x1234) appends 0x34 and then 0x12.
void PutU16(Bytes& out, unsigned value) {
  out.push_back(value & 0xFF);
  out.push_back((value >> 8) & 0xFF);
}

void PutU32(Bytes& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back((value >> (8 * i)) & 0xFF);
}

Bytes ChunkWithSize(const char* tag, uint32_t size, const Bytes& payload) {
  Bytes out(tag, tag + 4);
  PutU32(out, size);
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

Bytes Chunk(const char* tag, const Bytes& payload) {
  return ChunkWithSize(tag, static_cast<uint32_t>(payload.size()), payload);
}

Bytes FmtPayload(int encoding, int channels, int hertz, int bits, int extra) {
  Bytes out;
  // Byte rate and alignment follow from the other fields. For example, stereo 16-bit at 22050 Hz
  // gives align 4 and byte rate 88200.
  int align = channels * (bits / 8);
  PutU16(out, encoding);
  PutU16(out, channels);
  PutU32(out, hertz);
  PutU32(out, hertz * align);
  PutU16(out, align);
  PutU16(out, bits);
  out.resize(out.size() + extra, 0);
  return out;
}

// The RIFF size counts the "WAVE" tag plus every chunk, because Chunk measures the whole body.
Bytes Riff(const std::vector<Bytes>& chunks) {
  Bytes body{'W', 'A', 'V', 'E'};
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  return Chunk("RIFF", body);
}

Bytes PcmWav(int channels, int hertz, int bits, const Bytes& data) {
  return Riff({Chunk("fmt ", FmtPayload(1, channels, hertz, bits)), Chunk("data", data)});
}

Bytes Ramp(int count) {
  Bytes out(count);
  // Values wrap modulo 256, giving 3, 10, 17, and so on. i = 36 gives 255 and i = 37 gives 6.
  for (int i = 0; i < count; ++i) out[i] = static_cast<unsigned char>(i * 7 + 3);
  return out;
}

Bytes ToneWav(int hertz, double seconds, double frequency, double amplitude) {
  int frames = static_cast<int>(hertz * seconds);
  Bytes data;
  for (int i = 0; i < frames; ++i) {
    double v = amplitude * std::sin(2 * M_PI * frequency * i / hertz);
    // The sample is scaled to ±32767 and rounded, then cast through int16_t so a negative sample
    // keeps its two's-complement bit pattern in the uint16_t.
    PutU16(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))));
  }
  return PcmWav(1, hertz, 16, data);
}

std::string TempDir() {
  // The directory is made once per process and cached. If mkdtemp fails, every fixture goes
  // straight into /tmp.
  static std::string dir;
  if (dir.empty()) {
    char pattern[] = "/tmp/zorblat_io_XXXXXX";
    const char* made = mkdtemp(pattern);
    dir = made ? made : "/tmp";
  }
  return dir;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);  // data() may be null when empty
  std::fclose(f);
}

Bytes ReadFile(const std::string& path) {
  Bytes out;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return out;
  unsigned char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  std::fclose(f);
  return out;
}

namespace {

uint32_t U32(const Bytes& b, size_t at) {
  // The top byte is widened to uint32_t before the 24-bit shift, because an int shift into the
  // sign bit would overflow.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
unsigned U16(const Bytes& b, size_t at) { return b[at] | (b[at + 1] << 8); }

}  // namespace

// Walks the chunks itself: the wave backend writes the extensible format (tag 0xFFFE)
// and, while the device is open, may leave the data size unset.
bool ReadCapture(const std::string& path, Capture* capture, std::string* error) {
  Bytes b = ReadFile(path);
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(&b[8], "WAVE", 4) != 0) {
    *error = "not a RIFF/WAVE file: " + path;
    return false;
  }
  int encoding = 0, bits = 0;
  size_t at = 12;
  // Walks the chunks while a full 8-byte header remains, and skips chunks other than "fmt " and
  // "data" by their size.
  while (at + 8 <= b.size()) {
    uint32_t size = U32(b, at + 4);
    size_t body = at + 8;
    // A "fmt " chunk cut short by the end of the file is skipped. That leaves bits at 0, so a
    // later data chunk fails.
    if (std::memcmp(&b[at], "fmt ", 4) == 0 && body + 16 <= b.size()) {
      encoding = U16(b, body);
      capture->channels = U16(b, body + 2);
      capture->hertz = U32(b, body + 4);
      bits = U16(b, body + 14);
      // For the extensible tag, the encoding is read from the first two bytes of the sub-format,
      // 24 bytes into the chunk. The float branch below compares that value with 3.
      if (encoding == 0xFFFE && size >= 40) encoding = U16(b, body + 24);  // sub-format GUID
    } else if (std::memcmp(&b[at], "data", 4) == 0) {
      // An unset size (0 or 0xFFFFFFFF), or one that runs past the file, reads to the end of the
      // file.
      size_t end = (size == 0 || size == 0xFFFFFFFFu || body + size > b.size()) ? b.size() : body + size;
      int step = bits / 8;
      if (step == 0 || capture->channels == 0) {
        *error = "data before a usable fmt chunk";
        return false;
      }
      for (size_t p = body; p + step <= end; p += step) {
        float v;
        if (encoding == 3 && bits == 32) {
          uint32_t u = U32(b, p);
          std::memcpy(&v, &u, 4);
        } else if (bits == 8) {
          // 8-bit samples are unsigned around 128: byte 0 gives -1.0, 128 gives 0 and 255 gives
          // about 0.992.
          v = (b[p] - 128) / 128.0f;
        } else if (bits == 16) {
          v = static_cast<int16_t>(U16(b, p)) / 32768.0f;
        } else if (bits == 32) {
          v = static_cast<int32_t>(U32(b, p)) / 2147483648.0f;
        } else {
          *error = "unsupported sample size";
          return false;
        }
        capture->samples.push_back(v);
      }
      return true;
    }
    // Chunk bodies are padded to even length, so a 3-byte body moves at forward by 12: 8 header
    // bytes, 3 body bytes and 1 pad byte.
    at = body + size + (size & 1);
  }
  *error = "no data chunk in " + path;
  return false;
}

std::vector<double> WindowRms(const Capture& capture, double windowSeconds, int channel) {
  std::vector<double> out;
  // At 22050 Hz a 0.05 s window is 1102 frames. A trailing part shorter than one window is
  // dropped.
  int window = static_cast<int>(capture.hertz * windowSeconds);
  if (window <= 0) return out;
  int frames = capture.Frames();
  for (int start = 0; start + window <= frames; start += window) {
    double sum = 0;
    int n = 0;
    for (int f = start; f < start + window; ++f) {
      for (int c = 0; c < capture.channels; ++c) {
        if (channel >= 0 && c != channel) continue;
        double v = capture.samples[f * capture.channels + c];
        sum += v * v;
        ++n;
      }
    }
    out.push_back(std::sqrt(sum / n));
  }
  return out;
}

// Consecutive windows strictly above level are merged. For example, rms {0.1, 0.5, 0.6, 0.1, 0.7}
// at level 0.2 gives spans [1,2] and [4,4].
std::vector<Span> SpansAbove(const std::vector<double>& rms, double level) {
  std::vector<Span> runs;
  for (int i = 0; i < static_cast<int>(rms.size()); ++i) {
    if (rms[i] <= level) continue;
    if (!runs.empty() && runs.back().last == i - 1) {
      runs.back().last = i;
    } else {
      runs.push_back(Span{i, i});
    }
  }
  return runs;
}

double ZeroCrossingFrequency(const Capture& capture, int firstFrame, int lastFrame) {
  int crossings = 0;
  // Only channel 0 is read. The loop stops at the capture's end, but seconds below still comes
  // from lastFrame.
  for (int f = firstFrame + 1; f <= lastFrame && f < capture.Frames(); ++f) {
    float a = capture.samples[(f - 1) * capture.channels];
    float b = capture.samples[f * capture.channels];
    if (a < 0 && b >= 0) ++crossings;
  }
  double seconds = static_cast<double>(lastFrame - firstFrame) / capture.hertz;
  return seconds > 0 ? crossings / seconds : 0;
}

Decoded DecodeSound(const std::string& path) {
  Decoded d;
  unsigned char* p = loadSound(String(path.c_str()), &d.length, &d.channels, &d.format, &d.hertz);
  if (p) {
    d.ok = true;
    // Copies length × channels × format bytes, then hands the buffer back to unloadSound. On
    // failure, ok stays false.
    d.data.assign(p, p + static_cast<size_t>(d.length) * d.channels * d.format);
    unloadSound(p);
  }
  return d;
}

}  // namespace io_test
