// --timing: says when the title menu was first on screen, so that start-up can be
// measured from outside (bench/startup.cpp reads the line).
#pragma once

// Called first thing in main: the start the line counts from.
void NoteProgramStart();
// The game's update has just drawn its title menu into the draw list.
void NoteTitleMenuDrawn();
// A frame has been handed to the window. The first one after NoteTitleMenuDrawn prints,
// once, when the program was launched with --timing:
//   zorblat: title menu shown at monotonic S s, T s after start
void NoteFrameShown();
