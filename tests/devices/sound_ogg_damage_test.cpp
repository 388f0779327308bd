// loadSound on Ogg Vorbis streams damaged the way an attacker would: bytes of every
// header packet overwritten with the page checksums made right again (so the damage
// reaches the Vorbis decoder, not just the Ogg framing), and the file cut short at many
// points. Each must give either nothing or a well-formed block, never a crash or a
// leak (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "devices/sound_file.h"
#include "io_wav.h"

using namespace io_test;

namespace {

// The Ogg page checksum: CRC-32, polynomial 0x04C11DB7, not reflected, starting at 0.
uint32_t OggCrc(const unsigned char* data, size_t size) {
  uint32_t crc = 0;
  for (size_t i = 0; i < size; ++i) {
    crc ^= static_cast<uint32_t>(data[i]) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

struct Page {
  size_t start;  // offset of "OggS"
  size_t body;   // offset of the first body byte
  size_t end;    // one past the last body byte
};

std::vector<Page> Pages(const Bytes& file) {
  std::vector<Page> pages;
  size_t at = 0;
  while (at + 27 <= file.size() && file[at] == 'O' && file[at + 1] == 'g') {
    size_t segments = file[at + 26];
    size_t body = at + 27 + segments;
    size_t length = 0;
    for (size_t s = 0; s < segments; ++s) length += file[at + 27 + s];
    pages.push_back({at, body, body + length});
    at = body + length;
  }
  return pages;
}

void FixCrc(Bytes& file, const Page& page) {
  for (int i = 22; i < 26; ++i) file[page.start + i] = 0;
  uint32_t crc = OggCrc(&file[page.start], page.end - page.start);
  for (int i = 0; i < 4; ++i) file[page.start + 22 + i] = static_cast<unsigned char>(crc >> (8 * i));
}

// Decodes; a success must describe a block that fits the reader's own limits.
void ExpectNothingOrSane(const std::string& path, const Bytes& bytes) {
  WriteFile(path, bytes);
  int length = -1, channels = -1, format = -1, hertz = -1;
  unsigned char* data = loadSound(String(path.c_str()), &length, &channels, &format, &hertz);
  if (!data) return;
  EXPECT_EQ(format, 2);
  EXPECT_GE(channels, 1);
  EXPECT_LE(channels, 255);
  EXPECT_GT(hertz, 0);
  EXPECT_GE(length, 0);
  EXPECT_LE(static_cast<long long>(length) * channels * 2, 256LL * 1024 * 1024);
  // Touch the whole block: a length longer than what was decoded shows up under ASan.
  long sum = 0;
  for (long long i = 0; i < static_cast<long long>(length) * channels * 2; ++i) sum += data[i];
  (void)sum;
  unloadSound(data);
}

Bytes SoxOgg(const std::string& synth) {
  std::string path = TempDir() + "/damage_source.ogg";
  std::string command = "sox -n -r 22050 -c 2 '" + path + "' synth " + synth + " 2>&1";
  FILE* p = popen(command.c_str(), "r");
  if (!p) return {};
  char buf[256];
  while (std::fgets(buf, sizeof buf, p)) {
  }
  if (pclose(p) != 0) return {};
  return ReadFile(path);
}

}  // namespace

TEST(SoundOggDamage, OverwrittenHeaderBytesWithValidChecksumsAreRejectedOrDecodedSafely) {
  Bytes good = SoxOgg("0.2 sine 440");
  ASSERT_FALSE(good.empty()) << "sox is installed by scripts/install-packages.sh";
  std::vector<Page> pages = Pages(good);
  ASSERT_GE(pages.size(), 3u);
  std::string path = TempDir() + "/damaged.ogg";

  // The first pages hold the identification, comment and setup headers: the codebooks
  // and sizes a decoder allocates by. Each value below is tried at a stride of bytes.
  const unsigned char kValues[] = {0x00, 0xFF, 0x7F, 0x80};
  int tried = 0;
  for (size_t p = 0; p < pages.size() && p < 3; ++p) {
    for (size_t at = pages[p].body; at < pages[p].end; at += 13) {
      for (unsigned char value : kValues) {
        Bytes bad = good;
        if (bad[at] == value) continue;
        bad[at] = value;
        FixCrc(bad, pages[p]);
        SCOPED_TRACE("page " + std::to_string(p) + " byte " + std::to_string(at));
        ExpectNothingOrSane(path, bad);
        ++tried;
      }
    }
  }
  EXPECT_GT(tried, 100);
}

TEST(SoundOggDamage, FilesCutShortAnywhereAreRejectedOrDecodedSafely) {
  Bytes good = SoxOgg("0.2 sine 440");
  ASSERT_FALSE(good.empty());
  std::string path = TempDir() + "/cut.ogg";
  for (size_t size = 0; size < good.size(); size += 37) {
    SCOPED_TRACE("cut at " + std::to_string(size));
    ExpectNothingOrSane(path, Bytes(good.begin(), good.begin() + size));
  }
  // The whole file still decodes, to the length sox wrote (0.2 s at 22050 Hz).
  int length = 0, channels = 0, format = 0, hertz = 0;
  WriteFile(path, good);
  unsigned char* data = loadSound(String(path.c_str()), &length, &channels, &format, &hertz);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(length, 4410);
  EXPECT_EQ(channels, 2);
  EXPECT_EQ(hertz, 22050);
  unloadSound(data);
}

// Inputs the fuzz target found (each once leaked inside the decoder library), kept
// beside its corpus: they must stay rejected or sane, and leak nothing under the
// sanitizer run.
TEST(SoundOggDamage, FilesTheFuzzerFoundStaySafe) {
  std::string folder = std::string(ZORBLAT_SOURCE_DIR) + "/tests/fuzz/corpus/ogg_fuzz/";
  for (const char* name : {"rejected_after_first_page.ogg", "leaked_in_seekable_open.ogg"}) {
    SCOPED_TRACE(name);
    Bytes bytes = ReadFile(folder + name);
    ASSERT_FALSE(bytes.empty());
    ExpectNothingOrSane(TempDir() + "/found.ogg", bytes);
  }
}
