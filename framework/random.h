// rt_random: the one shared random generator. (So far only its state.)
#pragma once

extern int rt_random_Seed;  // generator state; start-up sets it to 1234
