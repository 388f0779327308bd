// The game's global switches and logical screen size.
#include "game/globals.h"

int rt_ZAP_HasMusic;
int rt_ZAP_DebugMode;
float rt_ZAP_rawscrw;
float rt_ZAP_rawscrh;
float rt_ZAP_jscrw;
float rt_ZAP_jscrh;
int rt_ZAP_iCadeControls;
int rt_ZAP_OnScreenControls;
int rt_ZAP_AccelerometerControls;
