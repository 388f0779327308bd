// loadSound on files made by tools nobody here wrote: WAVs written by sox, the WAVs
// Debian's alsa-utils ships and the Ogg Vorbis sounds of sound-theme-freedesktop.
// Channel count, rate and length must match what soxi reports, and the samples what
// sox itself decodes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "devices/sound_file.h"
#include "io_wav.h"

using namespace io_test;

namespace {

// Standard output of a shell command; `ok` false when it exits non-zero.
std::string Shell(const std::string& command, bool* ok = nullptr) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) {
    if (ok) *ok = false;
    return out;
  }
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int status = pclose(p);
  if (ok) *ok = status == 0;
  return out;
}

std::string Quote(const std::string& s) { return "'" + s + "'"; }

long Soxi(const char* flag, const std::string& path) {
  return std::atol(Shell(std::string("soxi ") + flag + " " + Quote(path) + " 2>/dev/null").c_str());
}

// What soxi says about a file must be what we decoded.
void ExpectSoxiAgrees(const std::string& path, const Decoded& d) {
  EXPECT_EQ(d.channels, Soxi("-c", path));
  EXPECT_EQ(d.hertz, Soxi("-r", path));
  EXPECT_EQ(d.length, Soxi("-s", path));  // samples per channel
}

// sox's own decoding to raw samples in the file's encoding (or 16-bit signed for Ogg).
Bytes SoxRaw(const std::string& path, bool sixteenBit) {
  std::string raw = TempDir() + "/sox_decoded.raw";
  std::string options = sixteenBit ? " -e signed -b 16 " : " ";
  bool ok = false;
  Shell("sox " + Quote(path) + " -t raw" + options + Quote(raw) + " 2>&1", &ok);
  return ok ? ReadFile(raw) : Bytes{};
}

bool HaveSox() {
  bool ok = false;
  Shell("command -v sox soxi >/dev/null", &ok);
  return ok;
}

}  // namespace

TEST(SoundTools, WavsWrittenBySoxDecodeAsSoxReadsThem) {
  ASSERT_TRUE(HaveSox()) << "sox is installed by scripts/install-packages.sh";
  struct Case {
    const char* name;
    const char* soxArguments;  // output options and effects
    int bytesPerSample;
  } cases[] = {
      {"mono8", "-r 22050 -c 1 -b 8 -e unsigned", 1},
      {"stereo16", "-r 44100 -c 2 -b 16 -e signed", 2},
      {"stereo8", "-r 11025 -c 2 -b 8 -e unsigned", 1},
      {"mono16_commented", "-r 8000 -c 1 -b 16 -e signed --comment 'made by a test'", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = TempDir() + "/sox_" + c.name + ".wav";
    bool ok = false;
    std::string log = Shell("sox -n " + std::string(c.soxArguments) + " " + Quote(path) +
                                " synth 0.37 sine 300 sine 500 2>&1",
                            &ok);
    ASSERT_TRUE(ok) << log;
    Decoded d = DecodeSound(path);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.format, c.bytesPerSample);
    ExpectSoxiAgrees(path, d);
    EXPECT_EQ(d.data, SoxRaw(path, false));
  }
}

TEST(SoundTools, AlsaUtilsWavsDecodeAsSoxReadsThem) {
  ASSERT_TRUE(HaveSox()) << "sox is installed by scripts/install-packages.sh";
  std::string list = Shell("ls /usr/share/sounds/alsa/*.wav 2>/dev/null");
  ASSERT_FALSE(list.empty()) << "alsa-utils is installed by scripts/install-packages.sh";
  char* save = nullptr;
  int files = 0;
  for (char* line = strtok_r(list.data(), "\n", &save); line; line = strtok_r(nullptr, "\n", &save)) {
    std::string path = line;
    SCOPED_TRACE(path);
    Decoded d = DecodeSound(path);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.format, 2);
    ExpectSoxiAgrees(path, d);
    EXPECT_EQ(d.data, SoxRaw(path, false));
    ++files;
  }
  EXPECT_GE(files, 9);
}

// stb_vorbis and sox's libvorbis decode the same stream; their 16-bit samples may
// differ by rounding only.
TEST(SoundTools, FreedesktopOggVorbisSoundsDecodeAsSoxReadsThem) {
  ASSERT_TRUE(HaveSox()) << "sox is installed by scripts/install-packages.sh";
  std::string list = Shell("ls /usr/share/sounds/freedesktop/stereo/*.oga 2>/dev/null");
  ASSERT_FALSE(list.empty()) << "sound-theme-freedesktop is installed by scripts/install-packages.sh";
  char* save = nullptr;
  int files = 0;
  for (char* line = strtok_r(list.data(), "\n", &save); line; line = strtok_r(nullptr, "\n", &save)) {
    std::string source = line;
    SCOPED_TRACE(source);
    std::string path = TempDir() + "/theme.ogg";  // the extension chooses the decoder
    WriteFile(path, ReadFile(source));
    Decoded d = DecodeSound(path);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.format, 2);
    ExpectSoxiAgrees(path, d);
    Bytes sox = SoxRaw(path, true);
    ASSERT_EQ(sox.size(), d.data.size());
    int worst = 0;
    for (size_t i = 0; i + 1 < sox.size(); i += 2) {
      int a = static_cast<int16_t>(sox[i] | (sox[i + 1] << 8));
      int b = static_cast<int16_t>(d.data[i] | (d.data[i + 1] << 8));
      worst = std::max(worst, std::abs(a - b));
    }
    EXPECT_LE(worst, 2);
    ++files;
  }
  EXPECT_GE(files, 30);
}

TEST(SoundTools, OggWrittenBySoxDecodesAndAnythingElseNamedOggDoesNot) {
  ASSERT_TRUE(HaveSox()) << "sox is installed by scripts/install-packages.sh";
  std::string path = TempDir() + "/sox_tone.ogg";
  bool ok = false;
  std::string log = Shell("sox -n -r 22050 -c 1 " + Quote(path) + " synth 0.5 sine 440 2>&1", &ok);
  ASSERT_TRUE(ok) << log;
  Decoded d = DecodeSound(path);
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(d.channels, 1);
  EXPECT_EQ(d.hertz, 22050);
  EXPECT_EQ(d.length, Soxi("-s", path));

  std::string fake = TempDir() + "/not_vorbis.ogg";
  WriteFile(fake, ToneWav(22050, 0.1, 440, 0.5));
  EXPECT_FALSE(DecodeSound(fake).ok);
  EXPECT_FALSE(DecodeSound(TempDir() + "/missing.ogg").ok);
}

// A package that ships Ogg in place of WAV (the web page's) answers the game's .wav
// names; a real WAV beside it still wins, and neither file there is still missing.
TEST(SoundTools, WavNameFallsBackToOggOfTheSameName) {
  ASSERT_TRUE(HaveSox()) << "sox is installed by scripts/install-packages.sh";
  std::string folder = TempDir() + "/ogg_for_wav";
  Shell("rm -rf " + Quote(folder) + " && mkdir -p " + Quote(folder));
  bool ok = false;
  std::string log = Shell("sox -n -r 11025 -c 1 " + Quote(folder + "/boom.ogg") + " synth 0.3 sine 300 2>&1", &ok);
  ASSERT_TRUE(ok) << log;
  Decoded fromOgg = DecodeSound(folder + "/boom.wav");
  ASSERT_TRUE(fromOgg.ok);
  EXPECT_EQ(fromOgg.hertz, 11025);
  EXPECT_EQ(fromOgg.length, Soxi("-s", folder + "/boom.ogg"));

  WriteFile(folder + "/boom.wav", ToneWav(22050, 0.1, 440, 0.5));
  Decoded fromWav = DecodeSound(folder + "/boom.wav");
  ASSERT_TRUE(fromWav.ok);
  EXPECT_EQ(fromWav.hertz, 22050);

  EXPECT_FALSE(DecodeSound(folder + "/absent.wav").ok);
}
