// Image loading: only a PNG whose header passes the checks reaches the decoder; every
// kind of PNG decodes to the bytes stb_image gives; other formats, damaged or truncated
// PNGs and headers asking for too much fail cleanly and are named on standard error.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <stb/stb_image.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "devices/png_decoder.h"
#include "devices/png_header.h"
#include "devices/surface.h"
#include "png_fixtures.h"
#include "support/file_helpers.h"

namespace {

// Signature and IHDR chunk (CRC left zero) with the given fields.
std::vector<unsigned char> HeaderBytes(uint32_t width, uint32_t height, int bitDepth, int colourType,
                                       int interlace = 0, int compression = 0, int filter = 0) {
  std::vector<unsigned char> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (uint32_t v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<unsigned char>(v >> shift));
  }
  for (int v : {bitDepth, colourType, compression, filter, interlace}) b.push_back(static_cast<unsigned char>(v));
  b.resize(kPngHeaderBytes, 0);
  return b;
}

struct Loaded {
  unsigned char* pixels = nullptr;
  int width = -1, height = -1, depth = -1;
  std::string errors;  // what loadImage wrote on standard error
  ~Loaded() { PngFreePixels(pixels); }
};

void Load(const std::string& path, Loaded* out) {
  testing::internal::CaptureStderr();
  out->pixels = loadImage(String(path.c_str()), &out->width, &out->height, &out->depth);
  out->errors = testing::internal::GetCapturedStderr();
}

}  // namespace

TEST(PngHeader, AcceptsLegalHeadersWithinTheLimitsAndNothingElse) {
  const int maxSide = 16384;
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    PngHeaderFault fault;
  } cases[] = {
      {"RGBA 8-bit", HeaderBytes(640, 480, 8, 6), PngHeaderFault::kNone},
      {"grey 1-bit interlaced", HeaderBytes(1, 1, 1, 0, 1), PngHeaderFault::kNone},
      {"palette 4-bit", HeaderBytes(3, 5, 4, 3), PngHeaderFault::kNone},
      {"grey + alpha 16-bit", HeaderBytes(7, 7, 16, 4), PngHeaderFault::kNone},
      {"side at the limit", HeaderBytes(maxSide, 1, 8, 2), PngHeaderFault::kNone},
      {"pixels at the cap", HeaderBytes(2048, kPngMaxPixels / 2048, 8, 6), PngHeaderFault::kNone},
      {"no bytes", {}, PngHeaderFault::kNotPng},
      {"signature only", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, PngHeaderFault::kNotPng},
      {"header cut before its last field", std::vector<unsigned char>(28, 0), PngHeaderFault::kNotPng},
      {"JPEG start", {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0}, PngHeaderFault::kNotPng},
      {"GIF start", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, PngHeaderFault::kNotPng},
      {"line ends converted", {0x89, 'P', 'N', 'G', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'},
       PngHeaderFault::kNotPng},
      {"colour type 5", HeaderBytes(4, 4, 8, 5), PngHeaderFault::kBadHeader},
      {"RGB 4-bit", HeaderBytes(4, 4, 4, 2), PngHeaderFault::kBadHeader},
      {"palette 16-bit", HeaderBytes(4, 4, 16, 3), PngHeaderFault::kBadHeader},
      {"grey 3-bit", HeaderBytes(4, 4, 3, 0), PngHeaderFault::kBadHeader},
      {"interlace method 2", HeaderBytes(4, 4, 8, 6, 2), PngHeaderFault::kBadHeader},
      {"compression method 1", HeaderBytes(4, 4, 8, 6, 0, 1), PngHeaderFault::kBadHeader},
      {"filter method 1", HeaderBytes(4, 4, 8, 6, 0, 0, 1), PngHeaderFault::kBadHeader},
      {"zero width", HeaderBytes(0, 4, 8, 6), PngHeaderFault::kSideTooLong},
      {"zero height", HeaderBytes(4, 0, 8, 6), PngHeaderFault::kSideTooLong},
      {"one pixel too wide", HeaderBytes(maxSide + 1, 1, 8, 6), PngHeaderFault::kSideTooLong},
      {"one pixel too tall", HeaderBytes(1, maxSide + 1, 8, 6), PngHeaderFault::kSideTooLong},
      {"width with the top bit set", HeaderBytes(0x80000001u, 1, 8, 6), PngHeaderFault::kSideTooLong},
      {"one row past the pixel cap", HeaderBytes(2048, kPngMaxPixels / 2048 + 1, 8, 6), PngHeaderFault::kTooManyPixels},
      {"both sides at the limit", HeaderBytes(maxSide, maxSide, 8, 6), PngHeaderFault::kTooManyPixels},
  };
  for (const Case& c : cases) {
    PngHeader header;
    EXPECT_EQ(PngCheckHeader(c.bytes.data(), c.bytes.size(), maxSide, &header), c.fault) << c.name;
  }
  // A first chunk that is not a 13-byte IHDR.
  std::vector<unsigned char> bytes = HeaderBytes(4, 4, 8, 6);
  bytes[11] = 14;
  PngHeader header;
  EXPECT_EQ(PngCheckHeader(bytes.data(), bytes.size(), maxSide, &header), PngHeaderFault::kBadHeader);
  bytes = HeaderBytes(4, 4, 8, 6);
  std::memcpy(&bytes[12], "IDAT", 4);
  EXPECT_EQ(PngCheckHeader(bytes.data(), bytes.size(), maxSide, &header), PngHeaderFault::kBadHeader);
  // The fields come back as declared.
  bytes = HeaderBytes(300, 200, 16, 4, 1);
  ASSERT_EQ(PngCheckHeader(bytes.data(), bytes.size(), maxSide, &header), PngHeaderFault::kNone);
  EXPECT_EQ(header.width, 300);
  EXPECT_EQ(header.height, 200);
  EXPECT_EQ(header.bitDepth, 16);
  EXPECT_EQ(header.colourType, 4);
  EXPECT_TRUE(header.interlaced);
}

// The game's pixels must not change with the decoder: stb_image decoded them before.
TEST(ImageLoad, EveryKindOfPngDecodesToTheBytesStbImageGives) {
  const PngFixture fixtures[] = {
      {"grey 8-bit", 13, 7, 8, 0, false, false},
      {"grey 1-bit", 19, 5, 1, 0, false, false},
      {"grey 2-bit", 9, 4, 2, 0, false, false},
      {"grey 4-bit with a key", 11, 6, 4, 0, false, true},
      {"grey 8-bit with a key", 40, 30, 8, 0, false, true},
      {"grey 16-bit", 5, 5, 16, 0, false, false},
      {"grey + alpha", 17, 9, 8, 4, false, false},
      {"grey + alpha 16-bit", 6, 3, 16, 4, false, false},
      {"RGB", 31, 17, 8, 2, false, false},
      {"RGB with a key", 31, 17, 8, 2, false, true},
      {"RGB 16-bit with a key", 8, 8, 16, 2, false, true},
      {"RGBA", 33, 21, 8, 6, false, false},
      {"RGBA 16-bit", 12, 10, 16, 6, false, false},
      {"palette 8-bit", 25, 14, 8, 3, false, false},
      {"palette 1-bit", 23, 3, 1, 3, false, false},
      {"palette 4-bit with alpha", 15, 15, 4, 3, false, true},
      {"palette 8-bit with alpha", 64, 20, 8, 3, false, true},
      {"RGBA interlaced", 37, 29, 8, 6, true, false},
      {"grey 2-bit interlaced", 10, 10, 2, 0, true, false},
      {"palette interlaced with alpha", 9, 13, 8, 3, true, true},
      {"RGB 16-bit interlaced", 3, 11, 16, 2, true, false},
      {"one pixel", 1, 1, 8, 6, true, false},
      {"RGBA with text and gamma", 14, 9, 8, 6, false, false, true},
  };
  for (const PngFixture& f : fixtures) {
    SCOPED_TRACE(f.name);
    const std::vector<unsigned char> file = png_Encode(f);
    ASSERT_FALSE(file.empty());
    int sw = 0, sh = 0, sd = 0;
    unsigned char* expected = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &sw, &sh, &sd, 0);
    ASSERT_NE(expected, nullptr) << stbi_failure_reason();
    Loaded got;
    Load(png_WriteFile(std::string(f.name) + ".png", file), &got);
    ASSERT_NE(got.pixels, nullptr) << got.errors;
    EXPECT_EQ(got.errors, "");
    EXPECT_EQ(got.width, sw);
    EXPECT_EQ(got.height, sh);
    EXPECT_EQ(got.depth, sd);
    if (got.width == sw && got.height == sh && got.depth == sd) {
      EXPECT_EQ(std::memcmp(got.pixels, expected, size_t(sw) * sh * sd), 0);
    }
    stbi_image_free(expected);
  }
}

// Each of these once crashed, froze or exhausted the game through stb_image: the JPEG
// writes 2040 Huffman codes into 256-entry tables, the HDR's run-length loop never
// reaches the end of its row, the GIF allocates a 8000 x 6000 screen, and the TGA
// header asks for 16384 x 16384 pixels.
TEST(ImageLoad, OtherFormatsNamedLikeOurImagesNeverReachADecoder) {
  TempWorkingDir dir;
  for (const char* file : {"huffman-overflow.jpg", "endless-rle.hdr", "huge-screen.gif", "huge-header.tga"}) {
    SCOPED_TRACE(file);
    // As one of our PNGs would be named, and as its own name.
    const std::vector<unsigned char> bytes = ReadBytes(std::string(ZORBLAT_SOURCE_DIR) + "/tests/data/bad-images/" + file);
    ASSERT_FALSE(bytes.empty());
    for (const std::string& name : {std::string(file) + ".png", std::string(file)}) {
      WriteBytes(name, bytes);
      Loaded got;
      Load(name, &got);
      EXPECT_EQ(got.pixels, nullptr);
      EXPECT_EQ(got.errors, "Zorblat: image " + name + " left out: not a PNG image\n");
    }
  }
}

TEST(ImageLoad, MissingFilesAreLeftToTheCallerToReport) {
  TempWorkingDir dir;
  Loaded got;
  Load("no-such-image.png", &got);
  EXPECT_EQ(got.pixels, nullptr);
  EXPECT_EQ(got.errors, "");
}

TEST(ImageLoad, SidesAndPixelCountAreCappedBeforeDecoding) {
  TempWorkingDir dir;
  const int limit = MaxTextureSize();
  ASSERT_GT(limit, 0);
  // The header alone is enough: these fail before a byte of pixel data is wanted.
  struct Case {
    const char* name;
    uint32_t width, height;
    const char* reason;
  } refused[] = {
      {"too-wide.png", static_cast<uint32_t>(limit) + 1, 1, "PNG side longer than a texture can hold"},
      {"too-tall.png", 1, static_cast<uint32_t>(limit) + 1, "PNG side longer than a texture can hold"},
      {"absurd.png", 39100, 46781, "PNG side longer than a texture can hold"},
      {"too-many-pixels.png", 4096, static_cast<uint32_t>(kPngMaxPixels / 4096 + 1), "PNG with more pixels than any image of the game"},
  };
  for (const Case& c : refused) {
    WriteBytes(c.name, HeaderBytes(c.width, c.height, 8, 6));
    Loaded got;
    Load(c.name, &got);
    EXPECT_EQ(got.pixels, nullptr) << c.name;
    EXPECT_EQ(got.errors, std::string("Zorblat: image ") + c.name + " left out: " + c.reason + "\n");
  }
  // Real images at each limit decode: a row as long as a texture side, and a 1-bit
  // image of exactly kPngMaxPixels (8 MB once expanded to grey bytes).
  const PngFixture atLimits[] = {
      {"side-at-limit.png", limit, 1, 8, 2, false, false},
      {"pixels-at-cap.png", 2048, static_cast<int>(kPngMaxPixels / 2048), 1, 0, false, false},
  };
  for (const PngFixture& f : atLimits) {
    Loaded got;
    Load(png_WriteFile(f.name, png_Encode(f)), &got);
    ASSERT_NE(got.pixels, nullptr) << f.name << ": " << got.errors;
    EXPECT_EQ(got.width, f.width);
    EXPECT_EQ(got.height, f.height);
  }
}

TEST(ImageLoad, FilesLargerThanTheCapAreRefused) {
  TempWorkingDir dir;
  // A valid header followed by more bytes than any of our images holds.
  std::vector<unsigned char> bytes = HeaderBytes(16, 16, 8, 6);
  bytes.resize(static_cast<size_t>(kPngMaxFileBytes) + 1, 0);
  WriteBytes("bloated.png", bytes);
  Loaded got;
  Load("bloated.png", &got);
  EXPECT_EQ(got.pixels, nullptr);
  EXPECT_EQ(got.errors, "Zorblat: image bloated.png left out: file larger than 32 MB\n");
}

// Every cut and every flipped byte of a real PNG is refused without a crash (the
// sanitizer build and the fuzz target watch the memory); chunk CRCs make each flip
// visible, so no damaged image passes as a good one.
TEST(ImageLoad, TruncatedAndDamagedPngsFailCleanly) {
  TempWorkingDir dir;
  for (bool interlaced : {false, true}) {
    const std::string kind = interlaced ? "interlaced" : "progressive";
    SCOPED_TRACE(kind);
    const std::vector<unsigned char> good = png_Encode({"damage", 16, 8, 8, 6, interlaced, false});
    ASSERT_GT(good.size(), 100u);
    int cutsLoaded = 0, flipsLoaded = 0;
    const std::string middle = kind + "-flip-" + std::to_string(good.size() / 2) + ".png";  // in the image data
    testing::internal::CaptureStderr();
    for (size_t length = 0; length < good.size(); ++length) {
      WriteBytes(kind + "-cut.png", std::vector<unsigned char>(good.begin(), good.begin() + length));
      int w, h, d;
      unsigned char* pixels = loadImage(String((kind + "-cut.png").c_str()), &w, &h, &d);
      cutsLoaded += pixels != nullptr;
      PngFreePixels(pixels);
    }
    for (size_t at = 0; at < good.size(); ++at) {
      std::vector<unsigned char> damaged = good;
      damaged[at] ^= 0x20;
      const std::string name = kind + "-flip-" + std::to_string(at) + ".png";
      WriteBytes(name, damaged);
      int w, h, d;
      unsigned char* pixels = loadImage(String(name.c_str()), &w, &h, &d);
      flipsLoaded += pixels != nullptr;
      PngFreePixels(pixels);
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(cutsLoaded, 0);
    EXPECT_EQ(flipsLoaded, 0);
    EXPECT_NE(errors.find("Zorblat: image " + middle + " left out: damaged PNG ("), std::string::npos) << middle;
    // The whole file still loads, so the failures above are the damage's doing.
    WriteBytes(kind + "-whole.png", good);
    Loaded whole;
    Load(kind + "-whole.png", &whole);
    EXPECT_NE(whole.pixels, nullptr) << whole.errors;
  }
}

// Chunks that carry no pixels are skipped unread: a damaged length field in one of
// them once made the decoder allocate and clear 1.2 GB for a 171-byte file. The load
// runs in a child that compares its peak resident memory before and after; 256 MB is
// far above what decoding a 9 x 7 image needs and far below what the chunk declares.
TEST(ImageLoad, AChunkLongerThanTheFileIsNeverAllocated) {
  TempWorkingDir dir;
  std::vector<unsigned char> bytes = png_Encode({"text", 9, 7, 8, 6, false, false});
  ASSERT_GT(bytes.size(), kPngHeaderBytes);
  bytes.resize(kPngHeaderBytes);
  const unsigned char huge[] = {0x48, 0, 0, 0x25, 't', 'E', 'X', 't', 'd', 'a', 't', 'e', 0, '2', '0'};
  bytes.insert(bytes.end(), huge, huge + sizeof huge);
  WriteBytes("huge-text.png", bytes);
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    dup2(pipeFds[1], 2);  // the child's standard error is the parent's to read
    auto peakKb = [] {
      long kb = 0;
      FILE* status = std::fopen("/proc/self/status", "r");
      char line[256];
      while (status && std::fgets(line, sizeof line, status)) std::sscanf(line, "VmHWM: %ld kB", &kb);
      if (status) std::fclose(status);
      return kb;
    };
    // The peak starts at the parent's; "5" sets it to what this process holds now.
    FILE* reset = std::fopen("/proc/self/clear_refs", "w");
    if (reset) std::fputs("5", reset), std::fclose(reset);
    const long before = peakKb();
    int w, h, d;
    const bool refused = loadImage(String("huge-text.png"), &w, &h, &d) == nullptr;
    _exit(!refused ? 1 : peakKb() - before > 256 * 1024 ? 2 : 0);
  }
  close(pipeFds[1]);
  std::string errors;
  char buffer[512];
  ssize_t n;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) errors.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 1) << "the damaged file loaded";
  EXPECT_NE(WEXITSTATUS(status), 2) << "the chunk's declared length was allocated";
  EXPECT_EQ(errors, "Zorblat: image huge-text.png left out: damaged PNG (file ends early)\n");
}

TEST(ImageLoad, ARefusedFileIsNamedOnce) {
  TempWorkingDir dir;
  WriteBytes("twice.png", {'G', 'I', 'F', '8', '9', 'a'});
  Loaded first, second;
  Load("twice.png", &first);
  Load("twice.png", &second);
  EXPECT_NE(first.errors, "");
  EXPECT_EQ(second.errors, "");
  EXPECT_EQ(second.pixels, nullptr);
}
