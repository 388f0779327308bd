// The music switch (see music_switch.h). The game-over stop is the game over's own;
// the title menu that follows starts the song again.
#include "game/music_switch.h"

#include "game/app.h"
#include "game/constants.h"
#include "game/globals.h"

namespace {

constexpr int kMusicTopChannel = 32;  // voices use channels 31..27, below the music channel
// Counts the player keeps but does not use.
constexpr int kVariants[4] = {4, 3, 3, 4};
// The asset pack's song and its instruments (docs/assets.md).
const char* const kSongFile = "music/song1.png";
constexpr int kKitA = 1, kKitB = 2, kLead = 1, kAccompany = 1, kBass = 1;
// Sound settings that include music: 1 effects and music, 3 music alone.
constexpr int kSoundEverything = 1, kSoundMusicOnly = 3;

}  // namespace

void ZapMusicCreate(rt_ZAP_MyApp* game) {
  if (rt_ZAP_HasMusic != 1) return;
  rt_VERoraru_KVPlayer* music = game->f_music;
  music->m_KV_Init(kMusicTopChannel, kVariants[0], kVariants[1], kVariants[2], kVariants[3]);
  // A different piece every run: the clock picks the composition.
  music->m_KV_StartSong(String(kSongFile), kKitA, kKitB, kLead, kAccompany, kBass, rt_app_Millisecs());
}

void ZapMusicUpdate(rt_ZAP_MyApp* game) {
  if (rt_ZAP_HasMusic != 1) return;
  rt_VERoraru_KVPlayer* music = game->f_music;
  // The game over halts the song; without this the menu would stay silent for the
  // rest of the run. The clock composes a new piece, as at creation.
  if (game->f_mode == kModeMenu && music->f_state == kv::kStopped && music->f_playWhenLoaded == 0) {
    music->Replay(rt_app_Millisecs());
  }
  const int sound = game->f_settings[kSettingSound];
  const int musicOn = sound == kSoundEverything || sound == kSoundMusicOnly ? 1 : 0;
  // The player's music volume, at once: the player sets its voices from this level
  // every update.
  music->f_masterVolume = rt_VERoraru_KVPlayer::kFullMasterVolume * VolumeShare(game->f_playerSettings.musicVolume);
  music->m_KV_Alive_U(game->f_paused, musicOn);
}

void ZapMusicRender(rt_ZAP_MyApp* game) {
  if (rt_ZAP_HasMusic != 1) return;
  game->f_music->m_KV_Alive_R();
}
