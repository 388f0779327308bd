// The saved state: the exact text a save writes, what a load reads back and prints,
// each section falling alone on a bad checksum, short, damaged, foreign and huge files,
// and a save killed part-way leaving a whole file behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "created_game_fixture.h"
#include "host/state_file.h"

namespace {

constexpr const char* kStateFile = ".corvidstate";
constexpr const char* kAllLoaded =
    "Settings Loaded\nBadges Loaded\nHighscore 0 Loaded\nHighscore 1 Loaded\nHighscore 2 Loaded\n";

// Field positions of the text, worked out from its layout rather than taken from the code.
constexpr int kSettingsSum = 25;
constexpr int kFirstWord = 26, kBadgeSum = 34;
int TableField(int r, int j, bool recent) { return 35 + 21 * r + 2 * j + (recent ? 1 : 0); }
int TableSum(int r) { return 35 + 21 * r + 20; }

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const char* path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// "a|b|...|": every field followed by the separator, as a save writes them.
std::string Join(const std::vector<long long>& fields) {
  std::string text;
  for (long long f : fields) text += std::to_string(f) + "|";
  return text;
}

std::vector<std::string> SplitText(const std::string& text) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == '|') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

std::string JoinParts(const std::vector<std::string>& parts) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i ? "|" : "") + parts[i];
  return text;
}

// The saved fields of a game, section by section.
struct Snapshot {
  std::vector<int> settings;
  std::vector<bool> flags;
  std::vector<int> tables[3];  // best 0..9 then recent 0..9

  explicit Snapshot(rt_ZAP_MyApp* g) {
    for (int i = 0; i < kSettings; ++i) settings.push_back(g->f_settings[i]);
    for (int b = 0; b < kBadges; ++b) flags.push_back(g->f_badgeGot[b]);
    for (int r = 0; r < kScoreTables; ++r) {
      const int best = kScoreListLength * r, recent = best + kRecentScoresOffset;
      for (int j = 0; j < kScoreListLength; ++j) tables[r].push_back(g->f_scores[best + j]);
      for (int j = 0; j < kScoreListLength; ++j) tables[r].push_back(g->f_scores[recent + j]);
    }
  }
};

// What a section holds after a reset or when it was never read.
std::vector<int> DefaultSettings() {
  std::vector<int> s(25, 0);
  s[5] = 1;
  s[10] = 64;
  s[11] = 64;
  s[12] = 10;
  return s;
}

class SavingTest : public CreatedGameTest {
 protected:
  // Puts the fields back as creation leaves them before loading.
  void ResetFields() {
    for (int i = 0; i < kSettings; ++i) game->f_settings[i] = 0;
    game->f_settings[kSettingSound] = 1;
    for (int b = 0; b < kBadges; ++b) game->f_badgeGot[b] = false;
    for (int k = 0; k < kScores; ++k) game->f_scores[k] = 0;
  }

  // Loads the given file content into freshly reset fields; returns the console output.
  std::string LoadBytes(const std::string& bytes) {
    WriteFile(kStateFile, bytes);
    ResetFields();
    testing::internal::CaptureStdout();
    game->m_Load();
    return testing::internal::GetCapturedStdout();
  }

  std::string SaveText() {
    game->m_Save();
    return ReadFile(kStateFile);
  }

  // Every section busy: settings above the load-time floors, a mix of badge flags
  // (including lone sign bits and a full word) and all 60 scores distinct.
  void FillEverything() {
    for (int i = 0; i < 25; ++i) game->f_settings[i] = 1000 * i - 7;
    game->f_settings[5] = 3;
    for (int b = 0; b < 256; ++b) game->f_badgeGot[b] = (b % 3 == 0) || (b >= 64 && b < 96);
    game->f_badgeGot[31] = true;
    game->f_badgeGot[255] = true;
    for (int k = 0; k < 60; ++k) game->f_scores[k] = 123457 * (k + 1) * (k % 2 ? -1 : 1);
  }
};

TEST_F(SavingTest, AFreshStartPrintsNothingAndSavesThe202CharacterText) {
  GameDriver fresh;
  testing::internal::CaptureStdout();
  fresh.Create();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  fresh.game->m_OnSuspend();  // the suspend hook is what saves
  std::string expected = "0|0|0|0|0|1|0|0|0|0|64|64|10|";
  for (int i = 0; i < 12; ++i) expected += "0|";
  expected += "1469|";
  for (int i = 0; i < 72; ++i) expected += "0|";
  ASSERT_EQ(expected.size(), 202u);
  EXPECT_EQ(ReadFile(kStateFile), expected);
}

// A text written by hand, checksums worked out on paper: pins the format independently
// of the save that normally writes it.
TEST_F(SavingTest, AHandWrittenTextLoadsIntoTheRightFields) {
  std::vector<long long> f(98, 0);
  f[5] = 2, f[10] = 100, f[11] = 70, f[12] = 20, f[24] = -3;
  f[kSettingsSum] = 5 * 2 + 10 * 100 + 11 * 70 + 12 * 20 + 24 * -3;  // 1948
  f[kFirstWord] = 5;                                              // flags 0 and 2
  f[kFirstWord + 7] = INT32_MIN;                                  // flag 255 alone
  f[kBadgeSum] = 5LL + INT32_MIN;
  f[TableField(0, 0, false)] = 900, f[TableField(0, 0, true)] = 300;
  f[TableSum(0)] = 4 * 900 + 3 * 300;
  f[TableField(1, 9, false)] = 100, f[TableField(1, 9, true)] = 2;
  f[TableSum(1)] = 13 * 100 + 13 * 2;
  // 4 x 2147483647 wraps to -4 in 32 bits.
  f[TableField(2, 0, false)] = INT32_MAX, f[TableField(2, 0, true)] = 7, f[TableField(2, 1, false)] = 50;
  f[TableSum(2)] = -4 + 5 * 7 + 5 * 50;

  EXPECT_EQ(LoadBytes(Join(f)), kAllLoaded);
  Snapshot s(game);
  std::vector<int> settings(25, 0);
  settings[5] = 2, settings[10] = 100, settings[11] = 70, settings[12] = 20, settings[24] = -3;
  EXPECT_EQ(s.settings, settings);
  for (int b = 0; b < 256; ++b) EXPECT_EQ(s.flags[b], b == 0 || b == 2 || b == 255) << "flag " << b;
  EXPECT_EQ(game->f_scores[0], 900);
  EXPECT_EQ(game->f_scores[30], 300);
  EXPECT_EQ(game->f_scores[19], 100);
  EXPECT_EQ(game->f_scores[49], 2);
  EXPECT_EQ(game->f_scores[20], INT32_MAX);
  EXPECT_EQ(game->f_scores[50], 7);
  EXPECT_EQ(game->f_scores[21], 50);

  // Saved back, the same text comes out.
  EXPECT_EQ(SaveText(), Join(f));
}

TEST_F(SavingTest, EverySectionRoundTripsAndIsWrittenBackUnchanged) {
  FillEverything();
  Snapshot before(game);
  std::string text = SaveText();

  std::vector<std::string> parts = SplitText(text);
  ASSERT_EQ(parts.size(), 99u);
  EXPECT_EQ(parts[98], "");
  EXPECT_EQ(parts[kFirstWord], std::to_string(INT32_MIN + (1 | 1 << 3 | 1 << 6 | 1 << 9 | 1 << 12 | 1 << 15 |
                                                            1 << 18 | 1 << 21 | 1 << 24 | 1 << 27 | 1 << 30)));
  EXPECT_EQ(parts[kFirstWord + 2], "-1");  // flags 64..95 all set

  EXPECT_EQ(LoadBytes(text), kAllLoaded);
  Snapshot after(game);
  EXPECT_EQ(after.settings, before.settings);
  EXPECT_EQ(after.flags, before.flags);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(after.tables[r], before.tables[r]) << "table " << r;
  EXPECT_EQ(SaveText(), text);
}

TEST_F(SavingTest, AWordWithOnlyItsSignBitIsWrittenAsTheSmallestIntAndReadBack) {
  for (int g : {0, 3, 7}) {
    ResetFields();
    game->f_badgeGot[32 * g + 31] = true;
    std::vector<std::string> parts = SplitText(SaveText());
    EXPECT_EQ(parts[kFirstWord + g], "-2147483648") << "group " << g;
    EXPECT_EQ(parts[kBadgeSum], "-2147483648") << "group " << g;

    EXPECT_EQ(LoadBytes(JoinParts(parts)), kAllLoaded);
    for (int b = 0; b < 256; ++b) EXPECT_EQ(game->f_badgeGot[b], b == 32 * g + 31) << "flag " << b;
  }
}

TEST_F(SavingTest, ABadChecksumResetsOnlyItsOwnSectionWithItsOwnLine) {
  FillEverything();
  Snapshot full(game);
  const std::vector<std::string> good = SplitText(SaveText());
  enum Section { kSettings, kBadges, kTable0, kTable1, kTable2 };
  struct Case {
    const char* name;
    int part;
    Section broken;
    const char* line;
  };
  const Case cases[] = {
      {"a setting edited", 7, kSettings, "Settings Checksum Invalid"},
      {"the settings checksum edited", kSettingsSum, kSettings, "Settings Checksum Invalid"},
      {"a badge word edited", kFirstWord + 4, kBadges, "Badge Checksum Invalid"},
      {"the badge checksum edited", kBadgeSum, kBadges, "Badge Checksum Invalid"},
      {"a best score of table 1", TableField(0, 3, false), kTable0, "Highscore 0 Checksum Invalid"},
      {"a best score of table 2", TableField(1, 0, false), kTable1, "Highscore 1 Checksum Invalid"},
      {"a recent score of table 2", TableField(1, 9, true), kTable1, "Highscore 1 Checksum Invalid"},
      {"the checksum of table 3", TableSum(2), kTable2, "Highscore 2 Checksum Invalid"},
  };
  const char* loaded[] = {"Settings Loaded", "Badges Loaded", "Highscore 0 Loaded", "Highscore 1 Loaded",
                          "Highscore 2 Loaded"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> parts = good;
    parts[c.part] += "1";  // a digit added by hand
    std::string expected;
    for (int s = kSettings; s <= kTable2; ++s) expected += std::string(s == c.broken ? c.line : loaded[s]) + "\n";
    EXPECT_EQ(LoadBytes(JoinParts(parts)), expected);

    Snapshot now(game);
    EXPECT_EQ(now.settings, c.broken == kSettings ? DefaultSettings() : full.settings);
    EXPECT_EQ(now.flags, c.broken == kBadges ? std::vector<bool>(256, false) : full.flags);
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(now.tables[r], c.broken == kTable0 + r ? std::vector<int>(20, 0) : full.tables[r]) << "table " << r;
    }
  }
}

TEST_F(SavingTest, LoadingKeepsTheOnScreenPadUsable) {
  struct Case {
    int x, y, size;
    int wantX, wantY, wantSize;
  };
  const Case cases[] = {
      {63, 64, 7, 64, 64, 10},
      {64, 63, 8, 64, 64, 8},
      {-5, 1000, -100, 64, 1000, 10},
      {200, 65, 40, 200, 65, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.size));
    ResetFields();
    game->f_settings[10] = c.x;
    game->f_settings[11] = c.y;
    game->f_settings[12] = c.size;
    EXPECT_EQ(LoadBytes(SaveText()), kAllLoaded);
    EXPECT_EQ(game->f_settings[10], c.wantX);
    EXPECT_EQ(game->f_settings[11], c.wantY);
    EXPECT_EQ(game->f_settings[12], c.wantSize);
  }
}

// Texts too short for the settings are read for badges from their start: eight words
// and their sum need nine parts.
TEST_F(SavingTest, TextsOfUpTo24PartsKeepTheSettingsAndMayHoldBadges) {
  for (int n = 1; n <= 24; ++n) {
    SCOPED_TRACE(std::to_string(n) + " parts");
    // Words 1, 2, 4, ... then their sum, then filler; n parts means n - 1 separators.
    std::vector<std::string> parts;
    for (int g = 0; g < 8; ++g) parts.push_back(std::to_string(1 << g));
    parts.push_back("255");
    while (static_cast<int>(parts.size()) < 24) parts.push_back("9");
    parts.resize(n);

    std::string out = LoadBytes(JoinParts(parts));
    EXPECT_EQ(game->f_settings[5], 1);
    EXPECT_EQ(game->f_settings[10], 64);
    for (int k = 0; k < 60; ++k) ASSERT_EQ(game->f_scores[k], 0) << k;
    if (n >= 9) {
      EXPECT_EQ(out, "Badges Loaded\n");
      for (int b = 0; b < 256; ++b) EXPECT_EQ(game->f_badgeGot[b], b % 33 == 0 && b <= 7 * 33) << b;
    } else {
      EXPECT_EQ(out, "");
      for (int b = 0; b < 256; ++b) EXPECT_FALSE(game->f_badgeGot[b]) << b;
    }
  }
}

// With 25 parts there is no checksum part at all: the settings are not trusted.
TEST_F(SavingTest, ATextOfExactly25PartsHasNoSettingsChecksum) {
  // All zeros too, whose sum a missing part read as 0 would wrongly match.
  std::vector<std::string> parts(25, "0");
  EXPECT_EQ(LoadBytes(JoinParts(parts)), "Settings Checksum Invalid\n");
  EXPECT_EQ(Snapshot(game).settings, DefaultSettings());
  parts[5] = "2";
  parts[10] = "100";
  EXPECT_EQ(LoadBytes(JoinParts(parts)), "Settings Checksum Invalid\n");
  EXPECT_EQ(Snapshot(game).settings, DefaultSettings());

  // One more part holding the right sum is enough.
  parts.push_back(std::to_string(5 * 2 + 10 * 100));
  EXPECT_EQ(LoadBytes(JoinParts(parts)), "Settings Loaded\n");
  EXPECT_EQ(game->f_settings[5], 2);
  EXPECT_EQ(game->f_settings[10], 100);
}

// Cut anywhere, a saved text keeps every section it still holds whole, and a section
// loaded from a cut text never holds wrong values.
TEST_F(SavingTest, ATruncatedFileKeepsEverySectionItStillHolds) {
  FillEverything();
  Snapshot full(game);
  const std::string text = SaveText();
  const int sectionEnds[] = {kSettingsSum, kBadgeSum, TableSum(0), TableSum(1), TableSum(2)};
  const char* names[] = {"Settings", "Badges", "Highscore 0", "Highscore 1", "Highscore 2"};

  for (size_t cut = 0; cut <= text.size(); ++cut) {
    std::string prefix = text.substr(0, cut);
    std::string out = LoadBytes(prefix);
    Snapshot now(game);
    int separators = 0;
    for (char c : prefix) separators += c == '|';
    for (int s = 0; s < 5; ++s) {
      bool whole = separators > sectionEnds[s];  // its checksum's separator is there
      bool loaded = out.find(std::string(names[s]) + " Loaded") != std::string::npos;
      if (whole) {
        EXPECT_TRUE(loaded) << "cut at " << cut << ": " << names[s];
      }
      if (!loaded) continue;
      if (s == 0) {
        EXPECT_EQ(now.settings, full.settings) << "cut at " << cut;
      } else if (s == 1) {
        EXPECT_EQ(now.flags, full.flags) << "cut at " << cut;
      } else {
        EXPECT_EQ(now.tables[s - 2], full.tables[s - 2]) << "cut at " << cut;
      }
    }
  }
}

TEST_F(SavingTest, ForeignEncodingsAndOddCharactersStillLoad) {
  FillEverything();
  const std::string text = SaveText();
  Snapshot full(game);

  std::string utf16 = "\xFF\xFE", utf16be = "\xFE\xFF";
  for (char c : text) utf16 += std::string(1, c) + '\0';
  for (char c : text) utf16be += std::string(1, '\0') + c;
  struct Case {
    const char* name;
    std::string bytes;
    const char* out;
  };
  const Case cases[] = {
      {"a stray 8-bit byte after the text", text + "\xE9", "Invalid UTF-8!\n"},
      {"UTF-16 with its byte-order mark", utf16, ""},
      {"UTF-16 big-endian with its byte-order mark", utf16be, ""},
      {"a UTF-8 byte-order mark", "\xEF\xBB\xBF" + text, ""},
      {"Windows line ending", text + "\r\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LoadBytes(c.bytes), std::string(c.out) + kAllLoaded);
    Snapshot now(game);
    EXPECT_EQ(now.settings, full.settings);
    EXPECT_EQ(now.flags, full.flags);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(now.tables[r], full.tables[r]);
  }
}

// Numbers are read the way the C library's atoi reads them, without its undefined
// overflow: out-of-range digits stop at the nearer end of the 32-bit range.
TEST_F(SavingTest, OddNumbersInASectionAreReadSafely) {
  struct Case {
    std::string field;
    int value;
  };
  const Case cases[] = {
      {std::string("4\0" "2", 3), 4},  // a zero byte ends the number, as it ends a C string
      {std::string("\0" "42", 3), 0},
      {"  42", 42},        {"+42", 42},         {"42abc", 42},         {"abc", 0},
      {"", 0},             {"-0", 0},           {"\t-17x9", -17},      {"2147483647", INT32_MAX},
      {"2147483648", INT32_MAX}, {"-2147483648", INT32_MIN}, {"-2147483649", INT32_MIN},
      {"99999999999999999999999999", INT32_MAX}, {"--5", 0}, {"- 5", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.field + "\"");
    // Setting 1's field edited; the checksum written to match what it should read as.
    std::vector<std::string> parts(26, "0");
    parts[1] = c.field;
    parts[5] = "1";
    parts[25] = std::to_string(static_cast<int32_t>(static_cast<uint32_t>(c.value) + 5u));
    EXPECT_EQ(LoadBytes(JoinParts(parts)), "Settings Loaded\n");
    EXPECT_EQ(game->f_settings[1], c.value);
  }
}

TEST_F(SavingTest, GarbageAndHugeFilesNeverCrashOrCostAValidSection) {
  FillEverything();
  const std::string text = SaveText();
  Snapshot full(game);

  // Whatever follows the last field is never read, up to the host's size limit.
  struct Tail {
    std::string bytes;
    const char* firstLine;
  };
  const size_t room = kMaxStateFileBytes - text.size();
  const Tail tails[] = {
      {std::string(room, '|'), ""},
      {std::string(room, '7'), ""},
      {"|" + std::string(room - 6, '\0') + "|||\xFF\xFE", "Invalid UTF-8!\n"},
  };
  for (const Tail& tail : tails) {
    EXPECT_EQ(LoadBytes(text + tail.bytes), tail.firstLine + std::string(kAllLoaded));
    Snapshot now(game);
    EXPECT_EQ(now.settings, full.settings);
    EXPECT_EQ(now.flags, full.flags);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(now.tables[r], full.tables[r]);
  }
  // The limit counts the file's bytes, whatever their encoding.
  std::string wide = "\xFF\xFE";
  for (char c : text) wide += std::string(1, c) + '\0';
  while (wide.size() < kMaxStateFileBytes) wide += std::string("|\0", 2);
  ASSERT_EQ(wide.size(), kMaxStateFileBytes);
  EXPECT_EQ(LoadBytes(wide), kAllLoaded);
  EXPECT_EQ(Snapshot(game).tables[2], full.tables[2]);
  EXPECT_EQ(LoadBytes(wide + "|"), "");
  EXPECT_EQ(Snapshot(game).settings, DefaultSettings());
  // A file past the limit is not read at all: it loads as a fresh start would.
  EXPECT_EQ(LoadBytes(text + std::string(room + 1, '|')), "");
  EXPECT_EQ(Snapshot(game).settings, DefaultSettings());
  EXPECT_EQ(LoadBytes(std::string(8 << 20, '9')), "");
  EXPECT_EQ(Snapshot(game).settings, DefaultSettings());
  // Empty parts read as 0, and zeros sum to 0.
  EXPECT_EQ(LoadBytes(std::string(kMaxStateFileBytes, '|')), kAllLoaded);
  EXPECT_EQ(game->f_settings[5], 0);

  // Random bytes, with and without many separators: any line printed is one of ours.
  std::mt19937 random(11);
  for (int round = 0; round < 200; ++round) {
    std::string bytes(random() % 3000, '\0');
    for (char& b : bytes) b = static_cast<char>(round % 2 ? "0123456789|-"[random() % 12] : random());
    std::istringstream lines(LoadBytes(bytes));
    for (std::string line; std::getline(lines, line);) {
      EXPECT_TRUE(line == "Invalid UTF-8!" || line.find("Loaded") != std::string::npos ||
                  line.find("Checksum Invalid") != std::string::npos)
          << line;
    }
    EXPECT_GE(game->f_settings[10], 64);
    EXPECT_GE(game->f_settings[12], 8);
  }
}

// A save killed at any moment leaves either the previous file or the new one, whole.
TEST_F(SavingTest, ASaveKilledPartWayLeavesTheOldOrTheNewFile) {
  FillEverything();
  const std::string first = SaveText();
  game->f_scores[5] += 1;
  game->f_badgeGot[200] = !game->f_badgeGot[200];
  const std::string second = SaveText();
  ASSERT_NE(first, second);

  // Kills are spread over a few saves' time, measured here, so they land at every
  // stage of a save: the temporary file, its bytes, the sync, the rename.
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 10; ++i) game->m_Save();
  const long saveMicros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count() / 10;
  ASSERT_EQ(ReadFile(kStateFile), second);

  std::mt19937 random(7);
  int sawFirst = 0, sawSecond = 0;
  for (int round = 0; round < 40; ++round) {
    // Each round starts from the file this game last wrote: a save merges in whatever
    // the file gained since, and a killed round may have left the other state behind.
    WriteFile(kStateFile, second);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
      // Saves the two states in turn until killed; says so once the first is written.
      for (int i = 0;; ++i) {
        game->f_scores[5] += i % 2 ? 1 : -1;
        game->f_badgeGot[200] = !game->f_badgeGot[200];
        game->m_Save();
        if (i == 0 && write(ready[1], "!", 1) != 1) _exit(1);
      }
    }
    ASSERT_GT(child, 0);
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);
    usleep(static_cast<useconds_t>(random() % (4 * saveMicros + 1)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    std::string now = ReadFile(kStateFile);
    ASSERT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
    (now == first ? sawFirst : sawSecond)++;
  }
  // Both states were caught, so the kills did land in the middle of the saving.
  EXPECT_GT(sawFirst, 0);
  EXPECT_GT(sawSecond, 0);
}

}  // namespace
