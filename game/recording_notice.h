// The player's word that the replay asked for with --record could not be written (a
// full disk): a red bar "Could not write the replay" across the top of the window for
// a few seconds, as a failed save is told. It is drawn at render time in window pixels
// and kept outside the game's state, so the run goes on exactly as it would have.
#pragma once

// How long the bar shows once the failure is seen, in renders.
constexpr int kRecordingNoticeRenders = 180;

// Draws the bar over everything while it lasts; failed is whether the recording has
// failed so far (the bar starts the first time it is true, and shows once).
void DrawRecordingNotice(bool failed, int width, int height);
