// Fuzz target: the game's m_Load fed any bytes as the state file, through the host's
// own reading path (the file read, capped in size and decoded as text). After every load
// the fields must keep what the game relies on (a usable on-screen pad, badge flags that
// are 0 or 1, unsaved score entries untouched), and what was loaded must save to a
// well-formed text that loads back as exactly the same fields. An input may also carry
// what another copy filed meanwhile, which the save merges in under the same checks.
#include <stdlib.h>
#include <string.h>  // memmem
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/app.h"
#include "game/saved_state.h"
#include "host/app_device.h"
#include "host/startup.h"
#include "host/state_file.h"

namespace {

constexpr int kUnsavedMark = 777;
constexpr char kOtherCopyMark[] = "#other copy#";
constexpr size_t kOtherCopyMarkLength = sizeof kOtherCopyMark - 1;  // in the score entries no save or load may touch
constexpr int kSavedScores = 2 * kScoreListLength * kScoreTables;

// The runtime and the game object as start-up makes them, working in a private folder
// so that the state file is the fuzzer's own.
rt_ZAP_MyApp* Game() {
  static rt_ZAP_MyApp* game = [] {
    std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string folder = base + "/zorblat-fuzz-state-XXXXXX";
    if (!mkdtemp(&folder[0]) || chdir(folder.c_str()) != 0) abort();
    // An installed program would keep its state in the user's home: never touch that.
    if (StateFilePath() != kStateFileName) abort();
    StartRuntime();
    rtMain();
    return static_cast<rt_ZAP_MyApp*>(rt_app_device->f_app);
  }();
  return game;
}

// The fields as creation leaves them before m_Load.
void SetDefaults(rt_ZAP_MyApp* game) {
  for (int i = 0; i < kSettings; ++i) game->f_settings[i] = 0;
  game->f_settings[kSettingSound] = 1;
  for (int b = 0; b < kBadges; ++b) game->f_badgeGot[b] = false;
  for (int k = 0; k < kScores; ++k) game->f_scores[k] = k < kSavedScores ? 0 : kUnsavedMark;
}

struct Fields {
  std::vector<int> settings, scores;
  std::vector<unsigned char> flags;  // the flags' bytes as stored, to see any but 0 and 1

  explicit Fields(rt_ZAP_MyApp* game)
      : settings(game->f_settings.Data(), game->f_settings.Data() + kSettings),
        scores(game->f_scores.Data(), game->f_scores.Data() + kScores),
        flags(kBadges) {
    std::memcpy(flags.data(), game->f_badgeGot.Data(), kBadges);
  }
  bool operator==(const Fields& o) const { return settings == o.settings && scores == o.scores && flags == o.flags; }
};

void CheckInvariants(const Fields& f) {
  if (f.settings[kSettingPadX] < saved_state::kPadPlaceMin) abort();
  if (f.settings[kSettingPadY] < saved_state::kPadPlaceMin) abort();
  if (f.settings[kSettingPadSize] < saved_state::kPadSizeSmallest) abort();
  for (unsigned char flag : f.flags) {
    if (flag > 1) abort();
  }
  for (int k = kSavedScores; k < kScores; ++k) {
    if (f.scores[k] != kUnsavedMark) abort();
  }
}

std::string ReadAll(const char* path) {
  std::string bytes;
  FILE* file = std::fopen(path, "rb");
  if (!file) abort();
  char block[4096];
  for (size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) bytes.append(block, n);
  std::fclose(file);
  return bytes;
}

// A save is exactly kFields decimal numbers, each ended by the separator.
void CheckSavedText(const std::string& text) {
  int fields = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == saved_state::kSeparator) {
      const size_t length = i - start;
      const bool sign = length > 0 && text[start] == '-';
      if (length == 0 || length > 11 || (sign && length == 1)) abort();
      // No leading zeros, no "-0".
      if (text[start + sign] == '0' && (length > 1u + sign || sign)) abort();
      ++fields;
      start = i + 1;
    } else if (!(c >= '0' && c <= '9') && !(c == '-' && i == start)) {
      abort();
    }
  }
  if (start != text.size() || fields != saved_state::kFields) abort();
}

void WriteState(const uint8_t* data, size_t size) {
  FILE* file = std::fopen(kStateFileName, "wb");
  if (!file) abort();
  if (size && std::fwrite(data, 1, size, file) != size) abort();
  if (std::fclose(file) != 0) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rt_ZAP_MyApp* game = Game();
  // Bytes after the mark are what another copy of the game wrote to the state file
  // between this copy's load and its save, which the save merges in.
  const uint8_t* mark = static_cast<const uint8_t*>(memmem(data, size, kOtherCopyMark, kOtherCopyMarkLength));
  const size_t own = mark ? static_cast<size_t>(mark - data) : size;
  WriteState(data, own);
  SetDefaults(game);
  game->m_Load();
  const Fields loaded(game);
  CheckInvariants(loaded);

  if (mark) WriteState(mark + kOtherCopyMarkLength, size - own - kOtherCopyMarkLength);
  game->m_Save();
  const Fields kept(game);
  CheckInvariants(kept);
  // With no other copy, the save keeps exactly what was loaded.
  if (!mark && !(kept == loaded)) abort();

  // What was kept saves to a proper text, and that text loads back as itself.
  const std::string saved = ReadAll(kStateFileName);
  CheckSavedText(saved);
  SetDefaults(game);
  game->m_Load();
  if (!(Fields(game) == kept)) abort();
  return 0;
}
