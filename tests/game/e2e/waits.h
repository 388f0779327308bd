// Waiting for what a player would wait for on the real game's screen: polls with
// screenshots against a generous deadline, since a loaded machine can leave the game
// (and xwd) seconds behind.
#pragma once
#include <functional>
#include <string>

#include "game_session.h"

// The first shot that passes `test`, or an empty one if none does within `limit` seconds.
Screenshot ShotUntil(GameSession& session, double limit, const std::string& label,
                     const std::function<bool(const Screenshot&)>& test);

// The settled menu: a picture that stands still for half a second and is not the
// loading screen (which also stands still while a big file is read). Empty if it does
// not come within `limit` seconds.
Screenshot SettledMenu(GameSession& session, double limit);

// From the title menu: Space starts a game, Escape pauses it, Left and Space quit it, and
// the title menu comes back, so one finished game is filed and saved. Empty when all of
// that happened, else what did not.
std::string PlayAndQuitOneGame(GameSession& session);
