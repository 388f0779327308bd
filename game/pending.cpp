// Operations whose bodies arrive with later work: the title menu, game play, pause
// and game over. Until then each does nothing and returns
// 0 (or an empty text), so the shell runs with loading and an empty menu screen.
#include "game/app.h"

// The title menu arrives with the menu work.
int rt_ZAP_MyApp::m_Menu() { return 0; }
// Filing a finished game arrives with the menu work.
int rt_ZAP_MyApp::m_LoadMenu() { return 0; }
// The credits box arrives with the menu work.
int rt_ZAP_MyApp::m_CreditBox() { return 0; }

// Sound effects arrive with the game-play work.
int rt_ZAP_MyApp::m_PlaySFX(int, float, float, float) { return 0; }
// The game's random whole numbers arrive with the game-play work.
int rt_ZAP_MyApp::m_Rand(float, float) { return 0; }
// Throwing bags arrives with the game-play work.
int rt_ZAP_MyApp::m_Shoot(int, float, float, float) { return 0; }
// Tank slots arrive with the game-play work.
int rt_ZAP_MyApp::m_AddTank(int, int, int, int) { return 0; }
// One update of the running game arrives with the game-play work.
int rt_ZAP_MyApp::m_Game() { return 0; }
// The pause trigger arrives with the game-play work.
int rt_ZAP_MyApp::m_InGame() { return 0; }
// Starting a game arrives with the game-play work.
int rt_ZAP_MyApp::m_LoadGame() { return 0; }
// Steering arrives with the game-play work.
int rt_ZAP_MyApp::g_WhichWayDoIGo(float, float, int, int) { return 0; }

// The pause menu arrives with the pause work.
int rt_ZAP_MyApp::m_PauseMenu() { return 0; }

// Ranking arrives with the game-over work.
String rt_ZAP_MyApp::m_MyNth() { return String(); }
// The game-over overlay arrives with the game-over work.
int rt_ZAP_MyApp::m_GameOver() { return 0; }
