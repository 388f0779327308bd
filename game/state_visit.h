// Walks the game's state as listed in game/state_fields.h and hands every value to a
// visitor with its name: numbers as themselves (v.Number), number tables whole
// (v.Numbers), texts (v.Text); object slots only as filled or empty, since what the
// devices made of a picture or a sound is not the game's to compare; the game's own
// parts field by field. The hash, the state dump and the tests are such visitors.
#pragma once
#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/random.h"
#include "game/app.h"
#include "game/globals.h"
#include "game/state_fields.h"

namespace zap_state {

template <class V, class T>
void Visit(V& v, const std::string& name, const T& value);
template <class V, class T>
void VisitElements(V& v, const std::string& name, const Array<T>& array);
template <class V, class T, size_t N>
void VisitElements(V& v, const std::string& name, const std::array<T, N>& elements);

template <class V, class T>
void VisitArray(V& v, const std::string& name, const Array<T>& array) {
  if constexpr (std::is_pointer_v<T>) {
    std::vector<unsigned char> filled(static_cast<size_t>(array.Length()));
    for (int i = 0; i < array.Length(); ++i) filled[static_cast<size_t>(i)] = array[i] != nullptr;
    v.Numbers(name, filled.data(), filled.size());
  } else {
    v.Numbers(name, array.Data(), static_cast<size_t>(array.Length()));
  }
}

#define ZAP_VISIT_MEMBER(field) Visit(v, name + "." #field, value.field);

template <class V, class T>
void Visit(V& v, const std::string& name, const T& value) {
  if constexpr (std::is_arithmetic_v<T>) {
    v.Number(name, value);
  } else if constexpr (std::is_pointer_v<T>) {
    v.Number(name, static_cast<unsigned char>(value != nullptr));
  } else if constexpr (std::is_same_v<T, std::string>) {
    v.Text(name, value);
  } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
    v.Number(name + ".size", static_cast<unsigned>(value.size()));
    for (size_t i = 0; i < value.size(); ++i) v.Text(name + "[" + std::to_string(i) + "]", value[i]);
  } else if constexpr (std::is_same_v<T, ControlsHint>) {
    ZAP_CONTROLS_HINT_FIELDS(ZAP_VISIT_MEMBER)
  } else if constexpr (std::is_same_v<T, KeyBindings>) {
    ZAP_KEY_BINDINGS_FIELDS(ZAP_VISIT_MEMBER)
  } else if constexpr (std::is_same_v<T, ActionBinding>) {
    ZAP_ACTION_BINDING_FIELDS(ZAP_VISIT_MEMBER)
  } else if constexpr (std::is_same_v<T, ControlsScreen>) {
    ZAP_CONTROLS_SCREEN_FIELDS(ZAP_VISIT_MEMBER)
  } else if constexpr (std::is_same_v<T, ZapBoard>) {
    ZAP_BOARD_FIELDS(ZAP_VISIT_MEMBER)
  } else if constexpr (std::is_same_v<T, PlayerSettings>) {
    ZAP_PLAYER_SETTINGS_FIELDS(ZAP_VISIT_MEMBER)
  } else if constexpr (std::is_same_v<T, SettingsScreen>) {
    ZAP_SETTINGS_SCREEN_FIELDS(ZAP_VISIT_MEMBER)
  } else {
    VisitElements(v, name, value);
  }
}

#undef ZAP_VISIT_MEMBER

template <class V, class T>
void VisitElements(V& v, const std::string& name, const Array<T>& array) {
  VisitArray(v, name, array);
}

template <class V, class T, size_t N>
void VisitElements(V& v, const std::string& name, const std::array<T, N>& elements) {
  for (size_t i = 0; i < N; ++i) Visit(v, name + "[" + std::to_string(i) + "]", elements[i]);
}

}  // namespace zap_state

// The globals first, then every field in declaration order.
template <class V>
void VisitZapState(const rt_ZAP_MyApp& game, V& v) {
#define ZAP_VISIT_GLOBAL(global) zap_state::Visit(v, #global, global);
  ZAP_STATE_GLOBALS(ZAP_VISIT_GLOBAL)
#undef ZAP_VISIT_GLOBAL
#define ZAP_VISIT_FIELD(field) zap_state::Visit(v, #field, game.field);
  ZAP_STATE_FIELDS(ZAP_VISIT_FIELD)
#undef ZAP_VISIT_FIELD
}
