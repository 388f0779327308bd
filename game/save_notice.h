// The player's word that a save failed: a short red bar "Could not save the game"
// across the top of the screen for a few seconds, over everything else.
#pragma once

class rt_ZAP_MyApp;

// How long the bar shows, in updates (three seconds at the game's rate).
constexpr int kSaveNoticeUpdates = 180;

void ZapNoteSaveFailed();
// Records the bar into the draw list while it lasts; the last step of every update.
void ZapShowSaveNotice(rt_ZAP_MyApp* game);
// Updates left before the bar goes; 0 when it is not showing.
int ZapSaveNoticeLeft();
