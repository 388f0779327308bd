// The collector's six roots: everything alive is reachable from these globals.
// Relies on the module globals of graphics, input, audio and app.
#pragma once

// Registers the function that enqueues the roots; start-up calls it before the
// first root marking.
void rt_roots_Register();
