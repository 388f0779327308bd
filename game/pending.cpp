// Operations whose bodies arrive with later work: pause and game over. Until then
// each does nothing and returns 0 (or an empty text).
#include "game/app.h"

// The pause menu arrives with the pause work.
int rt_ZAP_MyApp::m_PauseMenu() { return 0; }

// Ranking arrives with the game-over work.
String rt_ZAP_MyApp::m_MyNth() { return String(); }
// The game-over overlay arrives with the game-over work.
int rt_ZAP_MyApp::m_GameOver() { return 0; }
