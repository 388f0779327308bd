// Operations whose bodies arrive with later work: the title menu, game play, pause,
// game over, badges and the saved state. Until then each does nothing and returns
// 0 (or an empty text), so the shell runs with loading and an empty menu screen.
#include "game/app.h"

// Saved settings, badges and highscores arrive with the saved-state work.
int rt_ZAP_MyApp::m_Load() { return 0; }
// Arrives with the saved-state work.
int rt_ZAP_MyApp::m_Save() { return 0; }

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

// Score and badge reporting hooks arrive with the badge work.
int rt_ZAP_MyApp::m_GC_PostScore(int, int) { return 0; }
// Arrives with the badge work.
int rt_ZAP_MyApp::m_GC_Badges() { return 0; }
// The badge catalogue arrives with the badge work.
String rt_ZAP_MyApp::m_BadgeID(int) { return String(); }
// Arrives with the badge work.
String rt_ZAP_MyApp::m_BadgeName(int) { return String(); }
// Arrives with the badge work.
String rt_ZAP_MyApp::m_BadgeDetail(int) { return String(); }
// The badges box arrives with the badge work.
int rt_ZAP_MyApp::m_BadgesBox() { return 0; }
// Badge pop-ups arrive with the badge work.
int rt_ZAP_MyApp::m_ShowBadges() { return 0; }
