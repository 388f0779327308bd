// The mark over the player's tank that tells it from the computer tanks by shape and
// brightness, not by colour: a white arrow on a black edge pointing down at it, above
// its health pips. Drawn through the draw-list helpers.
#pragma once

class rt_ZAP_MyApp;

// Queues the mark for a tank centred on (x, y); leaves the draw state reset.
void ZapDrawPlayerMark(rt_ZAP_MyApp* game, float x, float y);
