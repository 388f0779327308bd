// The desktop's replay run: the player's own loop, paced by the window's clock.
#include "host/replay_run.h"

#include "host/replay_player.h"

void RunReplay(ReplayPlayer& player, gxtkApp& app, ReplayWindow& window, int speed, int* status) {
  *status = player.Play(app, window, speed);
}
