// The game's side of the music player: what the game does with f_music when the music
// switch rt_ZAP_HasMusic is 1 (--music; without it none of this runs). The player is set
// up and the asset pack's song started at creation, updates and renders drive it, and
// the title menu plays the song again after a game over stopped it.
#pragma once

struct rt_ZAP_MyApp;

void ZapMusicCreate(rt_ZAP_MyApp* game);  // in m_OnCreate, before m_Reload
void ZapMusicUpdate(rt_ZAP_MyApp* game);  // first thing in m_OnUpdate
void ZapMusicRender(rt_ZAP_MyApp* game);  // first thing in m_OnRender
