// Running a prepared replay through the application: where the frames come from is the
// platform's (the desktop loops until the end, a page plays over its animation frames).
#pragma once

class ReplayPlayer;
class ReplayWindow;
struct gxtkApp;

// Plays player through app in window at speed updates per shown frame (0: as fast as
// possible) and stores the playback's exit status in *status when it ends: before
// returning on the desktop, at a later frame in a browser.
void RunReplay(ReplayPlayer& player, gxtkApp& app, ReplayWindow& window, int speed, int* status);
