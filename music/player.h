// rt_VERoraru_KVPlayer: the tracker-style music player the game object owns.
// For now the object the game constructs and marks, and the stop the game-over
// sequence calls; what the player does (instruments, pitch tables, composition and
// playback) arrives with the music work.
#pragma once
#include "runtime/runtime.h"

struct rt_VERoraru_KVPlayer : Object {
  // Silences every sounding voice; with andHalt = 1 the song stops as well.
  virtual int m_KV_Stop(int andHalt);
};
