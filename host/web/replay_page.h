// The page's side of replays: a playback's outcome shown over the canvas, and the run's
// replay so far handed to the page's "Save replay" button (web/replays.js).
#pragma once
#include <string>

// Shows why a replay was refused, or how its playback ended, on the page. status is
// the exit status the desktop would give (host/replay_player.h).
void ShowReplayOutcome(int status, const std::string& text);
