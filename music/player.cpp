// The music player object: its fields' start values, marking, the channel set-up and
// starting a song. Loading, pitch, sequencing, composition and notes have files of
// their own.
#include "music/player.h"

#include "host/app_device.h"

rt_VERoraru_KVPlayer::rt_VERoraru_KVPlayer() {
  f_variantCounts = Array<int>(8);
  f_instrument = Array<int>(8);
  f_kitA = Array<rt_audio_Sound*>(9);
  f_kitB = Array<rt_audio_Sound*>(9);
  f_tones = Array<rt_audio_Sound*>(8);
  f_song = Array<int>(kv::kSongInts);
  f_lastPattern = Array<int>(8);
  f_audioChannel = Array<int>(8);
  f_sounding = Array<int>(8);
  f_pattern = Array<int>(8);
  f_muted = Array<int>(8);
  f_leadIn = Array<int>(8);
  f_mutedNext = Array<int>(8);
  f_rate = Array<float>(8);
  f_envelope = Array<float>(8);
  f_volume = Array<float>(8);
}

void rt_VERoraru_KVPlayer::mark() {
  f_variantCounts.Enqueue();
  f_instrument.Enqueue();
  f_kitA.Enqueue();
  f_kitB.Enqueue();
  f_tones.Enqueue();
  gc_enqueue(f_songImage);
  f_songPixels.Enqueue();
  f_song.Enqueue();
  f_lastPattern.Enqueue();
  f_audioChannel.Enqueue();
  f_sounding.Enqueue();
  f_pattern.Enqueue();
  f_muted.Enqueue();
  f_leadIn.Enqueue();
  f_mutedNext.Enqueue();
  f_rate.Enqueue();
  f_envelope.Enqueue();
  f_volume.Enqueue();
}

int rt_VERoraru_KVPlayer::m_KV_Init(int topChannel, int a, int b, int c, int d) {
  f_topChannel = topChannel;
  f_variantCounts[1] = a;
  f_variantCounts[2] = b;
  f_variantCounts[3] = c;
  f_variantCounts[4] = d;
  return 0;
}

int rt_VERoraru_KVPlayer::m_KV_StartSong(String songFile, int kitA, int kitB, int lead, int accompany, int bass,
                                         int songSeed) {
  m_KV_Stop(1);
  f_songFile = songFile;
  f_instrument[1] = kitA;
  f_instrument[2] = kitB;
  f_instrument[3] = lead;
  f_instrument[4] = accompany;
  f_instrument[5] = bass;
  Rewind(songSeed);
  // The pattern range is the new song's, not the last one's.
  for (int v = 0; v < kv::kVoiceColumns; ++v) f_lastPattern[v] = 0;
  f_chunkStep = 1;
  f_playWhenLoaded = 1;
  return 0;
}

int rt_VERoraru_KVPlayer::Replay(int songSeed) {
  if (f_songFile.Length() == 0) return 0;
  m_KV_Stop(1);
  Rewind(songSeed);
  if (f_chunkStep > 0) {
    f_playWhenLoaded = 1;
  } else {
    f_state = kv::kPlaying;
    f_nextRowTime = rt_app_Millisecs();  // the first row plays on the next tick
  }
  return 0;
}

// The first bar plays pattern 0 on every voice, none silent; the first section starts
// at its end. The decoded song and its pattern range stay.
void rt_VERoraru_KVPlayer::Rewind(int songSeed) {
  f_songSeed = songSeed;
  f_row = 0;
  f_barsLeft = 0;
  f_section = 0;
  for (int v = 0; v < kv::kVoiceColumns; ++v) {
    f_pattern[v] = 0;
    f_muted[v] = 0;
    f_mutedNext[v] = 0;
    f_leadIn[v] = 0;
  }
  // One letter, so that the chord progression starts at the end of the first bar.
  f_chordQueue = String(" ");
}
