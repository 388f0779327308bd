// The game's state hash for replays: FNV-1a over every value of the state list, and the
// same list as readable text for a state dump.
#include "game/replay_probe.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "game/app.h"
#include "game/state_visit.h"
#include "host/app_device.h"
#include "host/replay_tap.h"

namespace {

class Hasher {
 public:
  template <typename T>
  void Number(const std::string&, T value) {
    Bytes(&value, sizeof value);
  }
  template <typename T>
  void Numbers(const std::string&, const T* values, size_t count) {
    Bytes(values, sizeof(T) * count);
  }
  void Text(const std::string&, const std::string& text) {
    Number("", static_cast<uint32_t>(text.size()));
    Bytes(text.data(), text.size());
  }
  uint32_t Result() const { return hash_; }

 private:
  void Bytes(const void* data, size_t size) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 16777619u;
  }
  uint32_t hash_ = 2166136261u;
};

// One line per value; a table as its length, how many of its values are not zero and
// their hash, so two dumps can be compared line by line.
class Dumper {
 public:
  template <typename T>
  void Number(const std::string& name, T value) {
    if constexpr (std::is_floating_point_v<T>) {
      char text[64];
      std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
      out_ += name + " = " + text + "\n";
    } else {
      out_ += name + " = " + std::to_string(+value) + "\n";
    }
  }
  template <typename T>
  void Numbers(const std::string& name, const T* values, size_t count) {
    size_t set = 0;
    for (size_t i = 0; i < count; ++i) set += values[i] != T{};
    Hasher hash;
    hash.Numbers(name, values, count);
    char text[96];
    std::snprintf(text, sizeof text, "%zu values, %zu not zero, hash %08" PRIx32, count, set, hash.Result());
    out_ += name + " = " + text + "\n";
  }
  void Text(const std::string& name, const std::string& text) { out_ += name + " = \"" + text + "\"\n"; }
  std::string Result() const { return out_; }

 private:
  std::string out_;
};

const rt_ZAP_MyApp* AttachedGame() {
  return rt_app_device ? static_cast<const rt_ZAP_MyApp*>(rt_app_device->f_app) : nullptr;
}

}  // namespace

uint32_t ZapStateHash(const rt_ZAP_MyApp& game) {
  Hasher hasher;
  VisitZapState(game, hasher);
  return hasher.Result();
}

std::string ZapStateDump(const rt_ZAP_MyApp& game) {
  Dumper dumper;
  VisitZapState(game, dumper);
  return dumper.Result();
}

void ZapRegisterReplayProbe() {
  replay_probe.stateHash = [] {
    const rt_ZAP_MyApp* game = AttachedGame();
    return game ? ZapStateHash(*game) : 0u;
  };
  replay_probe.stateDump = [] {
    const rt_ZAP_MyApp* game = AttachedGame();
    return game ? ZapStateDump(*game) : std::string();
  };
  replay_probe.score = [] {
    const rt_ZAP_MyApp* game = AttachedGame();
    return game ? game->f_score : 0;
  };
}
