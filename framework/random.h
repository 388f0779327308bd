// rt_random: the program's one random generator, a 32-bit linear congruential generator
// whose state is rt_random_Seed (state * 1664525 + 1013904223 mod 2^32; the value is the
// state's top 24 bits scaled into [0, 1)). Every call advances the state exactly once.
#pragma once

extern int rt_random_Seed;  // generator state, read as unsigned; start-up sets it to 1234

float rt_random_Rnd();                       // [0, 1)
float rt_random_Rnd2(float low, float high);  // [low, high); low when they are equal
float rt_random_Rnd3(float range);            // [0, range)

// One step of the same generator on a state of its own, for a part of the program whose
// draws must not move the shared one (the music player's): [0, 1).
float rt_random_StepOwn(int* state);
