// The state list (game/state_fields.h) against the game object it describes: every byte
// of rt_ZAP_MyApp and of its parts belongs to a listed field or is padding the compiler
// had to put there, the object has the size the list was last checked at, and changing
// any listed value, one at a time, changes the state hash and the state dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "created_game_fixture.h"
#include "game/replay_probe.h"
#include "game/state_visit.h"

namespace {

struct Span {
  std::string name;
  size_t offset, size, align;
};

template <class Owner, class T>
Span SpanOf(const Owner& owner, const char* name, const T& member) {
  const size_t offset = reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&owner);
  return {name, offset, sizeof(T), alignof(T)};
}

size_t RoundUp(size_t n, size_t align) { return (n + align - 1) / align * align; }

// Each listed field must start where the one before ends, rounded up to its own
// alignment, and the object must end where the last one does, rounded up to the
// object's: any other gap holds a field the list does not name. Returns the padding
// bytes between the listed fields, since a small field can hide in padding: their
// count, kept below, changes when one does.
template <class Owner>
size_t ExpectCovered(const char* owner, std::vector<Span> spans, size_t start) {
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.offset < b.offset; });
  size_t end = start, padding = 0;
  for (const Span& span : spans) {
    EXPECT_EQ(span.offset, RoundUp(end, span.align))
        << owner << ": bytes " << end << ".." << span.offset << " before " << span.name
        << " belong to no listed field: list the new field in game/state_fields.h";
    padding += span.offset - end;
    end = span.offset + span.size;
  }
  EXPECT_EQ(sizeof(Owner), RoundUp(end, alignof(Owner)))
      << owner << ": bytes after " << spans.back().name
      << " belong to no listed field: list the new field in game/state_fields.h";
  return padding + (sizeof(Owner) - end);
}

#define SPAN(field) spans.push_back(SpanOf(owner, #field, owner.field));

TEST_F(CreatedGameTest, StateListNamesEveryByteOfTheGameAndItsParts) {
  size_t padding = 0;
  {
    const rt_ZAP_MyApp& owner = *game;
    std::vector<Span> spans;
    ZAP_STATE_FIELDS(SPAN)
    ZAP_NOT_STATE_FIELDS(SPAN)
    // The game's fields start after its base class's (a base's tail padding may hold them).
    const size_t first = std::min_element(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
                           return a.offset < b.offset;
                         })->offset;
    EXPECT_LE(first, sizeof(rt_app_App));
    padding = ExpectCovered<rt_ZAP_MyApp>("rt_ZAP_MyApp", spans, first);
  }
  {
    const ControlsHint& owner = game->f_controlsHint;
    std::vector<Span> spans;
    ZAP_CONTROLS_HINT_FIELDS(SPAN)
    ExpectCovered<ControlsHint>("ControlsHint", spans, 0);
  }
  {
    const KeyBindings& owner = game->f_keyBindings;
    std::vector<Span> spans;
    ZAP_KEY_BINDINGS_FIELDS(SPAN)
    ExpectCovered<KeyBindings>("KeyBindings", spans, 0);
  }
  {
    const ActionBinding& owner = game->f_keyBindings.actions[0];
    std::vector<Span> spans;
    ZAP_ACTION_BINDING_FIELDS(SPAN)
    ExpectCovered<ActionBinding>("ActionBinding", spans, 0);
  }
  {
    const ControlsScreen& owner = game->f_controlsScreen;
    std::vector<Span> spans;
    ZAP_CONTROLS_SCREEN_FIELDS(SPAN)
    ExpectCovered<ControlsScreen>("ControlsScreen", spans, 0);
  }
  {
    const ZapBoard& owner = game->f_board;
    std::vector<Span> spans;
    ZAP_BOARD_FIELDS(SPAN)
    ExpectCovered<ZapBoard>("ZapBoard", spans, 0);
  }
  {
    const PlayerSettings& owner = game->f_playerSettings;
    std::vector<Span> spans;
    ZAP_PLAYER_SETTINGS_FIELDS(SPAN)
    ExpectCovered<PlayerSettings>("PlayerSettings", spans, 0);
  }
  {
    const SettingsScreen& owner = game->f_settingsScreen;
    std::vector<Span> spans;
    ZAP_SETTINGS_SCREEN_FIELDS(SPAN)
    ExpectCovered<SettingsScreen>("SettingsScreen", spans, 0);
  }
  // On a 64-bit build: the game object's padding between its listed fields. A field
  // the list leaves out, or a new one put where padding was, changes it.
  if (sizeof(void*) == 8) {
    EXPECT_EQ(padding, 20u) << "list every field of rt_ZAP_MyApp in game/state_fields.h, then update this number";
  }
}

#undef SPAN

// A small field can hide in padding the coverage check allows; the size cannot. On a
// 64-bit build a new field almost always moves it: list the field, then update this.
TEST(StateList, TheGameObjectHasTheSizeTheListWasCheckedAt) {
  if (sizeof(void*) != 8) GTEST_SKIP() << "sizes are kept for 64-bit builds";
  EXPECT_EQ(sizeof(rt_ZAP_MyApp), 912u)
      << "the game object changed size: list any new field in game/state_fields.h, then update this number";
}

// Changes one value of whatever kind by a step the hash must notice, and back.
struct Nudge {
  template <typename T>
  static void Apply(T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      value = !value;
    } else if constexpr (std::is_arithmetic_v<T>) {
      value = static_cast<T>(value + 1);
    } else if constexpr (std::is_same_v<T, std::string>) {
      value += "x";
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
      value.push_back("x");
    }
  }
};

class StateHashTest : public CreatedGameTest {
 protected:
  // Nudges one value, expects the hash and the dump to move, and puts the value back.
  template <typename T>
  void ExpectMoves(const std::string& name, T& value) {
    const uint32_t before = ZapStateHash(*game);
    const std::string dump = ZapStateDump(*game);
    const T kept = value;
    Nudge::Apply(value);
    EXPECT_NE(ZapStateHash(*game), before) << name << " does not move the state hash";
    EXPECT_NE(ZapStateDump(*game), dump) << name << " does not show in the state dump";
    value = kept;
    EXPECT_EQ(ZapStateHash(*game), before) << name;
  }
  // An object slot moves the hash by being filled or emptied, not by what it holds.
  template <typename T>
  void ExpectMoves(const std::string& name, T*& slot) {
    T* kept = slot;
    const uint32_t before = ZapStateHash(*game);
    slot = kept ? nullptr : reinterpret_cast<T*>(&dummy);
    EXPECT_NE(ZapStateHash(*game), before) << name << " does not move the state hash";
    slot = kept;
  }
  template <typename T>
  void ExpectMoves(const std::string& name, Array<T>& array) {
    ASSERT_GT(array.Length(), 0) << name;
    // The last element too: a hash over only part of a table misses it.
    for (int at : {0, array.Length() - 1}) {
      if constexpr (std::is_pointer_v<T>) {
        // Past the write barrier: nothing runs the collector before it is put back.
        T& slot = array.Data()[at];
        const T kept = slot;
        const uint32_t before = ZapStateHash(*game);
        slot = kept ? nullptr : reinterpret_cast<T>(&dummy);
        EXPECT_NE(ZapStateHash(*game), before) << name << "[" << at << "] does not move the state hash";
        slot = kept;
      } else {
        const T kept = array[at];
        T value = kept;
        const uint32_t before = ZapStateHash(*game);
        Nudge::Apply(value);
        array[at] = value;
        EXPECT_NE(ZapStateHash(*game), before) << name << "[" << at << "] does not move the state hash";
        array[at] = kept;
      }
    }
  }
  template <typename T, size_t N>
  void ExpectMoves(const std::string& name, std::array<T, N>& elements) {
    for (size_t i = 0; i < N; ++i) ExpectMoves(name + "[" + std::to_string(i) + "]", elements[i]);
  }
  void ExpectMoves(const std::string& name, ActionBinding& binding) {
    ExpectMoves(name + ".keys", binding.keys);
    ExpectMoves(name + ".padButton", binding.padButton);
  }
#define MOVES(field) ExpectMoves(name + "." #field, value.field);
  void ExpectMoves(const std::string& name, ControlsHint& value) { ZAP_CONTROLS_HINT_FIELDS(MOVES) }
  void ExpectMoves(const std::string& name, KeyBindings& value) { ZAP_KEY_BINDINGS_FIELDS(MOVES) }
  void ExpectMoves(const std::string& name, ControlsScreen& value) { ZAP_CONTROLS_SCREEN_FIELDS(MOVES) }
  void ExpectMoves(const std::string& name, ZapBoard& value) { ZAP_BOARD_FIELDS(MOVES) }
  void ExpectMoves(const std::string& name, PlayerSettings& value) { ZAP_PLAYER_SETTINGS_FIELDS(MOVES) }
  void ExpectMoves(const std::string& name, SettingsScreen& value) { ZAP_SETTINGS_SCREEN_FIELDS(MOVES) }
#undef MOVES

  int dummy = 0;
};

TEST_F(StateHashTest, EveryListedValueMovesTheHash) {
#define MOVES(global) ExpectMoves(#global, global);
  ZAP_STATE_GLOBALS(MOVES)
#undef MOVES
#define MOVES(field) ExpectMoves(#field, game->field);
  ZAP_STATE_FIELDS(MOVES)
#undef MOVES
}

// Whether a sound slot holds a sound steers nothing (the slot plays or is silent), and
// a new effect fills one more slot: recorded games must keep their hashes.
TEST_F(StateHashTest, SoundSlotsFilledOrEmptyLeaveTheHashAlone) {
  const uint32_t before = ZapStateHash(*game);
  for (int at : {0, kSoundTankArrives, kSoundSlots - 1}) {
    rt_audio_Sound*& slot = game->f_sounds.Data()[at];  // past the write barrier, put back below
    rt_audio_Sound* const kept = slot;
    slot = kept ? nullptr : reinterpret_cast<rt_audio_Sound*>(&dummy);
    EXPECT_EQ(ZapStateHash(*game), before) << "sound slot " << at;
    slot = kept;
  }
}

}  // namespace
