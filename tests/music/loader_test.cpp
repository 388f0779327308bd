// The staged loader in a real window: a song image written by the test decodes to
// exactly its cells, the last pattern per voice, the files each step asks for, and
// the end of loading.
#include <gtest/gtest.h>

#include <sstream>

#include "host/command_line.h"
#include "player_fixture.h"

namespace {

const char* const kSongName = "music/test.png";

// The test song: a field value for frame f, pixel (x, y); many cells of every value.
// Voice 4 (x 32..39) has data only in patterns 0 and 7, voice 6 none at all, and
// frame 63, which the loader never reads, is full.
int TestField(int f, int x, int y) {
  const int voice = x / 8;
  if (f == 63) return 31;
  if (f == 2 && x == 19 && y == 5) return 23;  // field 3 of cell (2, 2, 5)
  if (voice == 6) return 0;
  if (voice == 4 && f != 0 && f != 7) return 0;
  if ((x + 2 * y + f) % 5 != 0) return 0;
  return (x * 7 + y * 3 + f) % 32;
}

// Pixels whose colour carries more than the blue byte, in frame 1, row 0, voice 5.
struct OddPixel {
  int x;
  uint32_t argb;
  int value;
};
const OddPixel kOddPixels[] = {
    {40, 0xff0000ffu, 31},  // blue 255
    {41, 0xff000007u, 0},   // blue 7
    {42, 0xff000008u, 1},   // blue 8
    {43, 0xffff80a8u, 21},  // red and green do not matter
    {44, 0x000000ffu, 0},   // fully transparent
};

uint32_t TestPixel(int f, int x, int y) {
  if (f == 1 && y == 0) {
    for (const OddPixel& p : kOddPixels) {
      if (p.x == x) return p.argb;
    }
  }
  return FieldPixel(TestField(f, x, y));
}

int ExpectedField(int f, int x, int y) {
  if (f == 1 && y == 0) {
    for (const OddPixel& p : kOddPixels) {
      if (p.x == x) return p.value;
    }
  }
  return f == 63 ? 0 : TestField(f, x, y);
}

class SongLoaderTest : public LoaderTest {
 protected:
  // Renders until loading is done; returns the renders it took. Console lines are kept.
  int LoadAll() {
    testing::internal::CaptureStdout();
    int renders = 0;
    while (player->f_chunkStep > 0 && renders < 100) {
      Frame([&] { player->m_KV_Alive_R(); });
      ++renders;
    }
    console = testing::internal::GetCapturedStdout();
    return renders;
  }
  void StartLoading(const char* song) {
    player->f_songFile = String(song);
    player->f_chunkStep = 1;
  }
  // As if launched with --verbose (or not); the default launch again after the test.
  void Verbose(bool on) {
    LaunchOptions options;
    options.verbose = on;
    KeepLaunchOptions(options);
  }
  void TearDown() override {
    KeepLaunchOptions(LaunchOptions());
    LoaderTest::TearDown();
  }
  std::string console;
};

TEST_F(SongLoaderTest, SongImageDecodesToExactlyItsCells) {
  WriteData(kSongName, SongPng(TestPixel));
  StartLoading(kSongName);
  EXPECT_EQ(LoadAll(), 24);  // 70 steps, three a render
  ASSERT_NE(player->f_songImage, nullptr);

  int mismatches = 0;
  for (int f = 0; f < kv::kPatterns; ++f) {
    for (int v = 0; v < kv::kVoiceColumns; ++v) {
      for (int r = 0; r < kv::kRows; ++r) {
        for (int k = 0; k < kv::kFields; ++k) {
          int got = player->f_song[kv::SongIndex(f, v, r, k)];
          int want = ExpectedField(f, 8 * v + k, r);
          if (got != want && ++mismatches <= 10) {
            ADD_FAILURE() << "pattern " << f << " voice " << v << " row " << r << " field " << k << ": " << got
                          << " instead of " << want;
          }
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  // Pixel (19, 5) of frame 2 is field 3 of cell (2, 2, 5).
  EXPECT_EQ(kv::SongIndex(2, 2, 5, 3), 9259);
  EXPECT_EQ(player->f_song[9259], 23);
  EXPECT_EQ(player->f_song[kv::kSongInts - 1], 0);
}

TEST_F(SongLoaderTest, LastPatternIsTheHighestWithDataPerVoice) {
  WriteData(kSongName, SongPng(TestPixel));
  StartLoading(kSongName);
  LoadAll();
  const int expected[kv::kVoiceColumns] = {62, 62, 62, 62, 7, 62, 0, 62};
  for (int v = 0; v < kv::kVoiceColumns; ++v) EXPECT_EQ(player->f_lastPattern[v], expected[v]) << "voice " << v;
}

TEST_F(SongLoaderTest, VerboseConsoleNamesTheSongAndEveryNonZeroField) {
  Verbose(true);
  WriteData(kSongName, SongPng(TestPixel));
  StartLoading(kSongName);
  LoadAll();
  std::istringstream lines(console);
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "Music File : music/test.png");
  // Every further line is row:voice:step for one non-zero field, in decoding order.
  int count = 0;
  int expectedCount = 0;
  for (int f = 0; f < kv::kDecodedPatterns; ++f)
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) expectedCount += ExpectedField(f, x, y) != 0;
  std::string first;
  while (std::getline(lines, line)) {
    if (count++ == 0) first = line;
  }
  EXPECT_EQ(count, expectedCount);
  // Pattern 0's first non-zero field is at row 0, x 5 (voice 0), on loader step 5.
  EXPECT_EQ(first, "0:0:5");
}

// Without --verbose the loader prints nothing at all, and decodes the same song.
TEST_F(SongLoaderTest, QuietByDefault) {
  WriteData(kSongName, SongPng(TestPixel));
  StartLoading(kSongName);
  LoadAll();
  EXPECT_EQ(console, "");
  EXPECT_EQ(player->f_song[kv::SongIndex(2, 2, 5, 3)], 23);

  Verbose(true);
  StartLoading("music/missing.png");
  LoadAll();
  EXPECT_EQ(console, "Music File : music/missing.png\n");
}

TEST_F(SongLoaderTest, EachStepLoadsItsInstrumentFile) {
  WriteData("inst/d3-5.wav", ToneWavBytes());
  WriteData("inst/lead5.wav", ToneWavBytes());
  const int instruments[] = {0, 3, 4, 5, 6, 7};
  for (int i = 1; i <= 5; ++i) player->f_instrument[i] = instruments[i];
  StartLoading("music/missing.png");

  std::vector<std::string> asked(72);
  for (int step = 1; step <= 70; ++step) {
    ASSERT_EQ(player->f_chunkStep, step);
    audio->loads.clear();
    const int before = Now();
    Frame([&] { player->m_KV_LoadChunk(); });
    for (const std::string& path : audio->loads) asked[step] += path;
    // The first row waits 100 ms after the latest step.
    EXPECT_GE(player->f_nextRowTime, before + 100) << "step " << step;
    EXPECT_LE(player->f_nextRowTime, Now() + 100) << "step " << step;
  }
  EXPECT_EQ(player->f_chunkStep, 0);

  for (int step = 1; step <= 70; ++step) {
    std::string want;
    if (step >= 2 && step <= 9) want = "corvid://data/inst/d3-" + std::to_string(step - 1) + ".wav";
    if (step >= 12 && step <= 19) want = "corvid://data/inst/d4-" + std::to_string(step - 11) + ".wav";
    if (step == 21) want = "corvid://data/inst/lead5.wav";
    if (step == 22) want = "corvid://data/inst/accompany6.wav";
    if (step == 23) want = "corvid://data/inst/bass7.wav";
    EXPECT_EQ(asked[step], want) << "step " << step;
  }
  // Files that exist fill their slots; missing ones leave nulls.
  EXPECT_NE(player->f_kitA[5], nullptr);
  EXPECT_NE(player->f_tones[2], nullptr);
  for (int pad = 1; pad <= 8; ++pad) {
    if (pad != 5) {
      EXPECT_EQ(player->f_kitA[pad], nullptr) << pad;
    }
    EXPECT_EQ(player->f_kitB[pad], nullptr) << pad;
  }
  EXPECT_EQ(player->f_tones[3], nullptr);
  EXPECT_EQ(player->f_tones[4], nullptr);
}

TEST_F(SongLoaderTest, MissingSongLeavesTheSongAsItWasAndLoadingEnds) {
  player->f_song[kv::SongIndex(3, 1, 2, 0)] = 17;
  player->f_lastPattern[1] = 3;
  StartLoading("music/missing.png");
  EXPECT_EQ(LoadAll(), 24);
  EXPECT_EQ(player->f_songImage, nullptr);
  EXPECT_EQ(player->f_song[kv::SongIndex(3, 1, 2, 0)], 17);
  EXPECT_EQ(player->f_lastPattern[1], 3);
  EXPECT_EQ(console, "");  // quiet unless asked: see the verbose tests

  // Once idle, renders load nothing and only clear the screen.
  audio->loads.clear();
  for (int i = 0; i < 3; ++i) Frame([&] { player->m_KV_Alive_R(); });
  EXPECT_EQ(player->f_chunkStep, 0);
  EXPECT_TRUE(audio->loads.empty());
}

// An image too small for every frame counts as missing: loading ends as usual and the
// song stays as it was, where cutting frames past its edge would stop the program.
TEST_F(SongLoaderTest, ASongImageTooSmallForEveryFrameCountsAsMissing) {
  struct Case {
    const char* name;
    int width, height;
    bool decodes;
  };
  const Case cases[] = {
      {"seven rows of eight frames", 512, 448, false},
      {"one row of 63 frames", 4032, 64, false},
      {"one row a pixel too low", 4096, 63, false},
      {"one row of 64 frames", 4096, 64, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int cell = kv::SongIndex(0, 0, 0, 0);
    player->f_song[cell] = 17;
    // Every frame has note 9 in its first cell.
    WriteData(kSongName, SongPng([](int, int x, int y) { return FieldPixel(x == 0 && y == 0 ? 9 : 0); },
                                 c.width, c.height));
    StartLoading(kSongName);
    EXPECT_EQ(LoadAll(), 24);
    EXPECT_EQ(player->f_songImage != nullptr, c.decodes);
    EXPECT_EQ(player->f_song[cell], c.decodes ? 9 : 17);
    EXPECT_EQ(player->f_song[kv::SongIndex(62, 0, 0, 0)], c.decodes ? 9 : 0);
  }
}

TEST_F(SongLoaderTest, StartedSongPlaysOnceLoadedFromItsFirstBar) {
  WriteData(kSongName, SongPng([](int f, int x, int y) {
    // The lead (voice 2) plays note 13 on row 0 of pattern 0.
    return FieldPixel(f == 0 && y == 0 && x == 16 ? 13 : 0);
  }));
  WriteData("inst/lead1.wav", ToneWavBytes());
  player->f_pattern[2] = 4;
  player->f_row = 33;
  player->m_KV_StartSong(String(kSongName), 1, 2, 1, 1, 1, 42);
  EXPECT_EQ(player->f_state, kv::kStopped);
  EXPECT_EQ(player->f_chordQueue, String(" "));
  EXPECT_EQ(player->f_songSeed, 42);
  EXPECT_EQ(player->f_instrument[2], 2);

  // Updates during loading play nothing.
  int renders = 0;
  while (player->f_chunkStep > 0) {
    player->m_KV_Alive_U(0, 1);
    EXPECT_EQ(player->f_state, kv::kStopped);
    testing::internal::CaptureStdout();
    Frame([&] { player->m_KV_Alive_R(); });
    testing::internal::GetCapturedStdout();
    ++renders;
  }
  EXPECT_EQ(renders, 24);
  EXPECT_EQ(player->f_state, kv::kPlaying);
  EXPECT_EQ(player->f_row, 0);
  EXPECT_EQ(player->f_pattern[2], 0);

  // The first row is due 100 ms after the last loader step.
  const int due = player->f_nextRowTime;
  audio->calls.clear();
  while (Now() <= due) {
    player->m_KV_Alive_U(0, 1);
  }
  player->m_KV_Alive_U(0, 1);
  EXPECT_EQ(player->f_row, 1);
  auto plays = audio->Of("play", 29);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].sample, player->f_tones[2]->Sample());
}

TEST_F(SongLoaderTest, StopWhileLoadingCancelsTheStart) {
  player->m_KV_StartSong(String("music/missing.png"), 1, 2, 1, 1, 1, 42);
  testing::internal::CaptureStdout();
  Frame([&] { player->m_KV_Alive_R(); });
  player->m_KV_Stop(1);
  while (player->f_chunkStep > 0) Frame([&] { player->m_KV_Alive_R(); });
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(player->f_state, kv::kStopped);
}

}  // namespace
