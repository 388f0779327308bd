// Test helpers for sound: byte-exact RIFF/WAVE fixtures (including malformed ones),
// a generated sine tone, a reader for the WAV files OpenAL Soft's wave backend captures,
// and measurements on captured audio (loudness per time window, pitch).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace io_test {

using Bytes = std::vector<unsigned char>;

void PutU16(Bytes& out, unsigned value);
void PutU32(Bytes& out, uint32_t value);

// One chunk: 4-byte tag, 32-bit size as given (default: the payload's size), payload.
Bytes Chunk(const char* tag, const Bytes& payload);
Bytes ChunkWithSize(const char* tag, uint32_t size, const Bytes& payload);
// A "fmt " payload: encoding, channels, rate, byte rate and alignment derived, bits,
// then `extra` zero bytes (an 18-byte chunk has extra = 2).
Bytes FmtPayload(int encoding, int channels, int hertz, int bits, int extra = 0);
// "RIFF" size "WAVE" followed by the chunks.
Bytes Riff(const std::vector<Bytes>& chunks);
// A plain PCM file: "fmt " then "data".
Bytes PcmWav(int channels, int hertz, int bits, const Bytes& data);
// Counting bytes 0, 1, 2, ... so decoded data can be compared byte for byte.
Bytes Ramp(int count);
// 16-bit mono sine tone.
Bytes ToneWav(int hertz, double seconds, double frequency, double amplitude);

// A fresh directory for this process's fixtures (removed by the OS's tmp cleaning).
std::string TempDir();
void WriteFile(const std::string& path, const Bytes& bytes);
Bytes ReadFile(const std::string& path);

// Samples of a captured WAV (PCM 8/16/32-bit, float, or the extensible form of these)
// as floats in -1..1, interleaved.
struct Capture {
  int channels = 0;
  int hertz = 0;
  std::vector<float> samples;
  int Frames() const { return channels ? static_cast<int>(samples.size()) / channels : 0; }
};
bool ReadCapture(const std::string& path, Capture* capture, std::string* error);

// Root mean square of one channel (-1 = all channels) in consecutive windows.
std::vector<double> WindowRms(const Capture& capture, double windowSeconds, int channel = -1);
// A span of windows [first, last] that are all above / below a level.
struct Span {
  int first = -1;
  int last = -1;
  int Length() const { return first < 0 ? 0 : last - first + 1; }
};
std::vector<Span> SpansAbove(const std::vector<double>& rms, double level);
// Frequency estimated from upward zero crossings of channel 0 between two frames.
double ZeroCrossingFrequency(const Capture& capture, int firstFrame, int lastFrame);

// A file decoded with the game's own reader; the out-parameters hold -7 when never written.
struct Decoded {
  bool ok = false;
  int length = -7, channels = -7, format = -7, hertz = -7;
  Bytes data;
};
Decoded DecodeSound(const std::string& path);

}  // namespace io_test
