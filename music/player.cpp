// The music player. Its behaviour arrives with the music work; until then the game
// only constructs it and keeps it alive.
#include "music/player.h"
