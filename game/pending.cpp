// Operations whose bodies arrive with later work: the title menu, pause,
// game over, badges and the saved state. Until then each does nothing and returns
// 0 (or an empty text), so the shell runs with loading and an empty menu screen.
#include "game/app.h"

// Saved settings, badges and highscores arrive with the saved-state work.
int rt_ZAP_MyApp::m_Load() { return 0; }
// Arrives with the saved-state work.
int rt_ZAP_MyApp::m_Save() { return 0; }


// The pause menu arrives with the pause work.
int rt_ZAP_MyApp::m_PauseMenu() { return 0; }

// Ranking arrives with the game-over work.
String rt_ZAP_MyApp::m_MyNth() { return String(); }
// The game-over overlay arrives with the game-over work.
int rt_ZAP_MyApp::m_GameOver() { return 0; }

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
