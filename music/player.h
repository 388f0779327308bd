// rt_VERoraru_KVPlayer: the tracker-style music player the game object owns.
// For now only the object the game constructs and marks; what the player does
// (instruments, pitch tables, composition and playback) arrives with the music work.
#pragma once
#include "runtime/runtime.h"

struct rt_VERoraru_KVPlayer : Object {};
