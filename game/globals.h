// The game's global switches and logical screen size, given their start values
// by rtInit (game/program.cpp) before anything else runs.
#pragma once

extern int rt_ZAP_HasMusic;               // 1 with --music (game/music_switch.h), else 0
extern int rt_ZAP_DebugMode;              // fixed at 0
extern float rt_ZAP_rawscrw;              // design size of the logical screen
extern float rt_ZAP_rawscrh;
extern float rt_ZAP_jscrw;                // current logical screen size, recomputed every render
extern float rt_ZAP_jscrh;
extern int rt_ZAP_iCadeControls;          // toggled from the title menu
extern int rt_ZAP_OnScreenControls;       // fixed at 0
extern int rt_ZAP_AccelerometerControls;  // fixed at 0
