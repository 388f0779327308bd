// SongApp (see song_app.h): the player's four hooks as the game would call them, with
// the music on and never paused.
#include "song_app.h"

namespace {

constexpr int kTopChannel = 32;
// The counts the game gives m_KV_Init; the player does not use them.
constexpr int kVariants[4] = {4, 3, 3, 4};

}  // namespace

void SongApp::mark() { gc_enqueue(f_player); }

int SongApp::m_OnCreate() {
  gc_assign(f_player, gc_new<rt_VERoraru_KVPlayer>());
  f_player->m_KV_Init(kTopChannel, kVariants[0], kVariants[1], kVariants[2], kVariants[3]);
  f_player->m_KV_StartSong(String(kSongFile), kKitA, kKitB, kLead, kAccompany, kBass, f_seed);
  rt_app_SetUpdateRate(kUpdatesPerSecond);
  return 0;
}

int SongApp::m_OnUpdate() {
  const int row = f_player->f_row;
  f_player->m_KV_Alive_U(0, 1);
  // A bar's first row has just played: its patterns, silences and chord are set.
  if (row == 0 && f_player->f_row == 1) {
    ++f_bars;
    ReportBar();
  }
  return 0;
}

int SongApp::m_OnRender() {
  f_player->m_KV_Alive_R();
  return 0;
}

// "bar 3 section 1 (2 left) chord j queue 'jjq' | voice patterns 2 0 1m 4 3"; m marks
// a silent voice.
void SongApp::ReportBar() {
  if (!f_report) return;
  rt_VERoraru_KVPlayer* p = f_player;
  const char chord = p->f_chordQueue.Length() > 0 ? static_cast<char>(p->f_chordQueue[0]) : '-';
  std::fprintf(f_report, "bar %d section %d (%d left) chord %c queue '%s' | voice patterns", f_bars, p->f_section,
               p->f_barsLeft, chord, p->f_chordQueue.ToCString());
  for (int v = 0; v < p->f_voiceCount; ++v) std::fprintf(f_report, " %d%s", p->f_pattern[v], p->f_muted[v] ? "m" : "");
  std::fprintf(f_report, "\n");
  std::fflush(f_report);
}
