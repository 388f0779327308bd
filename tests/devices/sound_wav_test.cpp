// The WAV reader's chunk rules on byte-exact fixtures: what loads (and with which frame
// count and data), what is rejected, and the malformed headers that must be rejected
// without allocating or looping on the sizes they claim.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "devices/sound_file.h"
#include "io_wav.h"

using namespace io_test;

namespace {

Decoded LoadBytes(const std::string& name, const Bytes& file) {
  std::string path = TempDir() + "/" + name;
  WriteFile(path, file);
  return DecodeSound(path);
}

Bytes Fmt16Stereo(int extra = 0) { return Chunk("fmt ", FmtPayload(1, 2, 22050, 16, extra)); }

// Runs a load in a forked child and returns how far its peak resident memory grew, in
// MiB (exit status 255: the load unexpectedly succeeded).
int PeakGrowthMiB(const std::string& path) {
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    bool ok = DecodeSound(path).ok;
    getrusage(RUSAGE_SELF, &after);
    long growth = (after.ru_maxrss - before.ru_maxrss) / 1024;
    _exit(ok ? 255 : static_cast<int>(growth > 250 ? 250 : growth));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Bytes Cut(Bytes b, size_t size) {
  b.resize(size);
  return b;
}

}  // namespace

TEST(SoundWav, PcmLayoutsGiveFramesChannelsBytesPerSampleAndTheDataAsStored) {
  struct Case {
    const char* name;
    int channels, bits, dataBytes;
    int length;
  } cases[] = {
      {"16-bit stereo", 2, 16, 4000, 1000},
      {"16-bit mono", 1, 16, 4000, 2000},
      {"8-bit stereo", 2, 8, 1000, 500},
      {"8-bit mono", 1, 8, 1000, 1000},
      {"frame count rounds down", 2, 16, 4003, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes data = Ramp(c.dataBytes);
    Decoded d = LoadBytes("layout.wav", PcmWav(c.channels, 11025, c.bits, data));
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.length, c.length);
    EXPECT_EQ(d.channels, c.channels);
    EXPECT_EQ(d.format, c.bits / 8);
    EXPECT_EQ(d.hertz, 11025);
    EXPECT_EQ(d.data, Bytes(data.begin(), data.begin() + d.data.size()));
  }
}

TEST(SoundWav, ChunkOrderAndFormatRules) {
  Bytes data = Ramp(400);
  Bytes list = Chunk("LIST", Bytes{'I', 'N', 'F', 'O', 'x', 'y', 'z', 'w'});
  struct Case {
    const char* name;
    Bytes file;
    bool loads;
  } cases[] = {
      {"LIST chunk between fmt and data is skipped",
       Riff({Fmt16Stereo(), list, Chunk("fact", Ramp(4)), Chunk("data", data)}), true},
      {"18-byte fmt chunk", Riff({Fmt16Stereo(2), Chunk("data", data)}), true},
      {"bytes after the data chunk", [&] {
         Bytes b = Riff({Fmt16Stereo(), Chunk("data", data)});
         b.resize(b.size() + 9, 0xAB);
         return b;
       }(), true},
      {"fmt not the first chunk", Riff({list, Fmt16Stereo(), Chunk("data", data)}), false},
      {"floating point (encoding 3)", Riff({Chunk("fmt ", FmtPayload(3, 2, 22050, 32)), Chunk("data", data)}), false},
      {"extensible header (tag 0xFFFE)", Riff({Chunk("fmt ", FmtPayload(0xFFFE, 2, 22050, 16, 24)), Chunk("data", data)}), false},
      {"no data chunk", Riff({Fmt16Stereo(), list}), false},
      {"not RIFF", [&] {
         Bytes b = Riff({Fmt16Stereo(), Chunk("data", data)});
         std::memcpy(b.data(), "RIFX", 4);
         return b;
       }(), false},
      {"not WAVE", [&] {
         Bytes b = Riff({Fmt16Stereo(), Chunk("data", data)});
         std::memcpy(&b[8], "AVI ", 4);
         return b;
       }(), false},
      {"empty file", Bytes{}, false},
      {"file ends inside fmt", Cut(Riff({Fmt16Stereo(), Chunk("data", data)}), 30), false},
      {"file ends after fmt", Cut(Riff({Fmt16Stereo(), Chunk("data", data)}), 36), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Decoded d = LoadBytes("rules.wav", c.file);
    EXPECT_EQ(d.ok, c.loads);
    if (c.loads) {
      EXPECT_EQ(d.length, 100);
      EXPECT_EQ(d.data, data);
    } else {
      // Failures leave the out-parameters alone.
      EXPECT_EQ(d.length, -7);
      EXPECT_EQ(d.channels, -7);
      EXPECT_EQ(d.format, -7);
      EXPECT_EQ(d.hertz, -7);
    }
  }
}

// Sizes a damaged or hostile header claims must not drive allocation or seeking:
// negative sizes would walk backwards forever, oversized ones would allocate what the
// file does not hold, and a zero frame size would divide by zero.
TEST(SoundWav, MalformedSizesAndEmptyFramesAreRejected) {
  Bytes data = Ramp(400);
  Bytes fmt = Fmt16Stereo();
  struct Case {
    const char* name;
    Bytes file;
  } cases[] = {
      {"negative chunk size (would seek backwards)",
       Riff({fmt, ChunkWithSize("LIST", 0xFFFFFFF0u, {}), Chunk("data", data)})},
      {"chunk size -8 (would reread its own header)",
       Riff({fmt, ChunkWithSize("LIST", 0xFFFFFFF8u, {}), Chunk("data", data)})},
      {"chunk larger than the rest of the file",
       Riff({fmt, ChunkWithSize("LIST", 100000, Ramp(8)), Chunk("data", data)})},
      {"data chunk claims 2 GiB - 16",
       Riff({fmt, ChunkWithSize("data", 0x7FFFFFF0u, data)})},
      {"data chunk claims more than the file holds",
       Riff({fmt, ChunkWithSize("data", 401, data)})},
      {"negative fmt size", Riff({ChunkWithSize("fmt ", 0xFFFFFFF0u, FmtPayload(1, 2, 22050, 16)), Chunk("data", data)})},
      {"fmt size beyond the file", Riff({ChunkWithSize("fmt ", 5000, FmtPayload(1, 2, 22050, 16)), Chunk("data", data)})},
      {"0 channels", Riff({Chunk("fmt ", FmtPayload(1, 0, 22050, 16)), Chunk("data", data)})},
      {"0 bits per sample", Riff({Chunk("fmt ", FmtPayload(1, 2, 22050, 0)), Chunk("data", data)})},
      {"4 bits per sample (0 bytes)", Riff({Chunk("fmt ", FmtPayload(1, 1, 22050, 4)), Chunk("data", data)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(LoadBytes("malformed.wav", c.file).ok);
  }
}

// A "data" chunk that the file really holds but that no game sound comes near (300 MiB)
// is taken for a damaged header. The file is sparse, so it costs no disk.
TEST(SoundWav, AbsurdlyLargeDataChunkIsRejectedEvenWhenTheFileHoldsIt) {
  const uint32_t size = 300u * 1024 * 1024;
  std::string path = TempDir() + "/huge.wav";
  Bytes header = Riff({Fmt16Stereo(), ChunkWithSize("data", size, {})});
  WriteFile(path, header);
  ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(header.size() + size)), 0);
  EXPECT_FALSE(DecodeSound(path).ok);
  std::remove(path.c_str());

  // Well below the limit the same layout loads.
  const uint32_t small = 4u * 1024 * 1024;
  Bytes smallHeader = Riff({Fmt16Stereo(), ChunkWithSize("data", small, {})});
  WriteFile(path, smallHeader);
  ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(smallHeader.size() + small)), 0);
  Decoded d = DecodeSound(path);
  EXPECT_TRUE(d.ok);
  EXPECT_EQ(d.length, static_cast<int>(small / 4));
  std::remove(path.c_str());
}

// A "data" chunk that claims more than the file holds is refused before anything is
// allocated or read: here the file (sparse) holds 100 MiB of a claimed 200 MiB.
TEST(SoundWav, DataChunkLongerThanTheFileIsRefusedWithoutReadingIt) {
  const uint32_t claimed = 200u * 1024 * 1024, held = 100u * 1024 * 1024;
  std::string path = TempDir() + "/short.wav";
  Bytes header = Riff({Fmt16Stereo(), ChunkWithSize("data", claimed, {})});
  WriteFile(path, header);
  ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(header.size() + held)), 0);
  int growth = PeakGrowthMiB(path);
  std::remove(path.c_str());
  ASSERT_GE(growth, 0) << "the loading child crashed";
  ASSERT_NE(growth, 255) << "a truncated file loaded";
  EXPECT_LT(growth, 20) << "MiB of memory touched while refusing the file";
}

TEST(SoundWav, DecoderIsChosenByTheLowerCasedExtension) {
  Bytes wav = PcmWav(1, 8000, 8, Ramp(10));
  std::string dir = TempDir() + "/ext.d";
  mkdir(dir.c_str(), 0755);
  struct Case {
    const char* name;
    bool loads;
  } cases[] = {
      {"upper.WAV", true}, {"mixed.WaV", true}, {"x.y.wav", true},
      {"sound.txt", false}, {"sound", false}, {"sound.wav.bak", false},
      {"sound.ogg", false},  // WAV bytes are not an Ogg stream
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = dir + "/" + c.name;
    WriteFile(path, wav);
    EXPECT_EQ(DecodeSound(path).ok, c.loads);
  }
  // The last dot belongs to a folder name: no extension, whatever the file holds.
  std::string folder = dir + "/a.wav";
  mkdir(folder.c_str(), 0755);
  WriteFile(folder + "/c", wav);
  EXPECT_FALSE(DecodeSound(folder + "/c").ok);
  EXPECT_FALSE(DecodeSound(dir + "/missing.wav").ok);
}
