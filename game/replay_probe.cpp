// The game's state hash for replays: FNV-1a over the state fields in a fixed order.
#include "game/replay_probe.h"

#include <cstring>

#include "framework/random.h"
#include "game/app.h"
#include "game/globals.h"
#include "host/app_device.h"
#include "host/replay_tap.h"

namespace {

class Hasher {
 public:
  void Bytes(const void* data, size_t size) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 16777619u;
  }
  template <typename T>
  void Value(T value) {
    Bytes(&value, sizeof value);
  }
  template <typename T>
  void Values(const Array<T>& array, int count) {
    if (count > array.Length()) count = array.Length();
    if (count > 0) Bytes(array.Data(), sizeof(T) * static_cast<size_t>(count));
  }
  template <typename T>
  void All(const Array<T>& array) {
    Values(array, array.Length());
  }
  uint32_t Result() const { return hash_; }

 private:
  uint32_t hash_ = 2166136261u;
};

const rt_ZAP_MyApp* AttachedGame() {
  return rt_app_device ? static_cast<const rt_ZAP_MyApp*>(rt_app_device->f_app) : nullptr;
}

}  // namespace

uint32_t ZapStateHash(const rt_ZAP_MyApp& g) {
  Hasher h;
  h.Value(rt_random_Seed);
  h.Value(rt_ZAP_jscrw);
  h.Value(rt_ZAP_jscrh);
  h.Value(rt_ZAP_iCadeControls);
  for (int v : {g.f_mode, g.f_deviceWidth, g.f_deviceHeight, g.f_hdLevel, g.f_fontSlot, g.f_loadStep,
                g.f_scoreTable, g.f_menuSlide, g.f_paused, g.f_pauseDir, g.f_pauseOffset, g.f_landscape,
                g.f_drawCount, g.f_mouseX, g.f_prevMouseX, g.f_mouseY, g.f_prevMouseY, g.f_mouseWasDown,
                g.f_pointerDown, g.f_pointerHit, g.f_pointerLatch, g.f_keyLatch, g.f_creditsOpen, g.f_badgesOpen,
                g.f_buttonHit, g.f_sfxNext, g.f_rowHeight, g.f_rows, g.f_score, g.f_spin, g.f_gameOver,
                g.f_markerPulse, g.f_playerSlot, g.f_enemyCount, g.f_playerFound, g.f_spawnTimer,
                g.f_spawnedOnce, g.f_shownScore, g.f_pauseChoice, g.f_gameOverTime}) {
    h.Value(v);
  }
  for (float v : {g.f_clsRed, g.f_clsGreen, g.f_clsBlue, g.f_clsAlpha, g.f_hdScale, g.f_scaleX, g.f_scaleY,
                  g.f_drawSizeX, g.f_drawSizeY, g.f_drawRot, g.f_drawRed, g.f_drawGreen, g.f_drawBlue,
                  g.f_drawAlpha, g.f_panelWidth, g.f_playerX, g.f_playerY, g.f_moveTargetX, g.f_moveTargetY,
                  g.f_aimX, g.f_aimY}) {
    h.Value(v);
  }
  h.All(g.f_imageInfo);
  h.All(g.f_popupBadge);
  h.All(g.f_popupAge);
  h.All(g.f_badgeGot);
  h.All(g.f_padKeys);
  h.All(g.f_settings);
  h.All(g.f_scores);
  h.All(g.f_sfxChannels);
  h.Values(g.f_drawList, g.f_drawCount);
  h.All(g.f_touchDown);
  h.All(g.f_touchX);
  h.All(g.f_touchY);
  h.All(g.f_bags);
  h.All(g.f_tanks);
  h.All(g.f_tankState);
  // Which image and sound slots are filled, not what the devices made of them.
  for (int i = 0; i < g.f_images.Length(); ++i) h.Value<unsigned char>(g.f_images[i] != nullptr);
  for (int i = 0; i < g.f_sounds.Length(); ++i) h.Value<unsigned char>(g.f_sounds[i] != nullptr);
  return h.Result();
}

void ZapRegisterReplayProbe() {
  replay_probe.stateHash = [] {
    const rt_ZAP_MyApp* game = AttachedGame();
    return game ? ZapStateHash(*game) : 0u;
  };
  replay_probe.score = [] {
    const rt_ZAP_MyApp* game = AttachedGame();
    return game ? game->f_score : 0;
  };
}
