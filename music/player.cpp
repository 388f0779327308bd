// The music player. Its behaviour arrives with the music work; until then the game
// only constructs it, keeps it alive and tells it to stop when a game ends.
#include "music/player.h"

// No voice can be sounding before playback exists, so there is nothing to silence.
int rt_VERoraru_KVPlayer::m_KV_Stop(int) { return 0; }
