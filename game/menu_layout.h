// The title menu's layout for the game's current state (image sizes, font, wording of
// the controls), and the drawing of its controls line.
#pragma once
#include "game/title_layout.h"

struct rt_ZAP_MyApp;

TitleLayout ZapTitleLayout(rt_ZAP_MyApp* game, float width, float height);
// Draws the controls line of the layout, moved down by `slide` while the menu slides in.
void ZapDrawMenuHint(rt_ZAP_MyApp* game, const TitleLayout& layout, float slide);
