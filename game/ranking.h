// Where a finished game's score goes in a best list, as the title menu files it, and
// the text a place is shown with. The game-over overlay announces only what will be
// filed; the menu files with the same rule.
#pragma once
#include "runtime/runtime.h"

// The place (1..10) `score` takes in the best list that starts at `first` in `scores`:
// it must beat an entry, so among equal scores the older stays ahead. 0 when the list
// does not take it.
int ZapFiledPlace(const Array<int>& scores, int first, int score);

// "1st!" .. "10th" for places 1..10; "" otherwise.
String ZapPlaceText(int place);
