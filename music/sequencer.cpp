// The sequencer: the update and render hooks, stopping, and the row tick that plays
// one row of every voice when it is due, follows pattern breaks and hops, and hands
// the end of each bar to the composition.
#include "host/app_device.h"
#include "music/player.h"

namespace {

constexpr int kPauseResumeDelayMs = 150;  // a paused song resumes this long after the pause ends
// A schedule this far ahead of the clock is taken as stale (the clock went back) and
// the row plays at once.
constexpr int kScheduleHorizonMs = 123456;
constexpr double kRowTimeScale = 8000.0;  // a row lasts kRowTimeScale / f_tempo milliseconds
constexpr int kHopNext = 1, kHopPrevious = 2;

}  // namespace

int rt_VERoraru_KVPlayer::m_KV_Alive_U(int paused, int musicOn) {
  if (f_state == kv::kStopped) m_KV_Stop(0);
  if (f_state == kv::kPlaying && f_chunkStep == 0 && paused == 0 && musicOn == 1) m_KV_MusicPlay();
  if (paused == 1) f_nextRowTime = rt_app_Millisecs() + kPauseResumeDelayMs;
  // Voices are silenced every update while paused or muted; the position is kept.
  if (f_state == kv::kPlaying && (paused == 1 || musicOn == 0)) m_KV_Stop(0);
  return 0;
}

int rt_VERoraru_KVPlayer::m_KV_Alive_R() {
  for (int i = 0; i < kv::kStepsPerRender && f_chunkStep > 0; ++i) m_KV_LoadChunk();
  if (f_playWhenLoaded == 1 && f_chunkStep == 0) {
    f_playWhenLoaded = 0;
    f_state = kv::kPlaying;
  }
  rt_graphics_renderDevice->Cls(0, 0, 0);
  return 0;
}

int rt_VERoraru_KVPlayer::m_KV_Stop(int andHalt) {
  for (int v = 0; v < f_voiceCount; ++v) {
    if (f_audioChannel[v] > 0 && f_sounding[v] == 1) {
      rt_audio_StopChannel(f_audioChannel[v]);
      f_sounding[v] = 0;
    }
  }
  if (andHalt == 1) {
    f_state = kv::kStopped;
    f_playWhenLoaded = 0;  // a song still loading does not start after a stop either
  }
  return 0;
}

int rt_VERoraru_KVPlayer::m_KV_MusicPlay() {
  const int now = rt_app_Millisecs();
  if (!(f_nextRowTime < now || f_nextRowTime > now + kScheduleHorizonMs)) return 0;

  for (int v = 0; v < f_voiceCount; ++v) {
    int cell = kv::SongIndex(f_pattern[v], v, f_row, 0);
    if (f_song[cell + kv::kEffect] == kv::kPatternHop) {
      HopPattern(v, f_song[cell + kv::kParam]);
      // The hopped-to cell is used as it is; its own effect is not looked at again.
      cell = kv::SongIndex(f_pattern[v], v, f_row, 0);
    }
    const int effect = f_song[cell + kv::kEffect];
    m_KV_PlayNote(v, f_song[cell + kv::kNote], f_song[cell + kv::kVolume], effect, f_song[cell + kv::kParam]);
    // The voices after this one read the last row, and the bar ends after it.
    if (effect == kv::kPatternBreak) f_row = kv::kRows - 1;
  }

  // The schedule is in whole milliseconds and the fraction is dropped: 84 ms a row at tempo 95.
  f_nextRowTime = static_cast<int>(f_nextRowTime + kRowTimeScale / f_tempo);
  f_row = (f_row + 1) % kv::kRows;
  if (f_row == 0) EndBar();
  return 0;
}

// The change lasts until the next section start. A hop that would leave the song's
// 64 patterns is ignored.
void rt_VERoraru_KVPlayer::HopPattern(int v, int p) {
  int target = f_pattern[v];
  if (p == kHopNext && f_barsLeft % 2 != 0) target += 1;
  if (p == kHopPrevious && f_barsLeft % 2 == 0) target -= 1;
  if (target >= 0 && target < kv::kPatterns) f_pattern[v] = target;
}
