// rt_random: generator state.
#include "framework/random.h"

int rt_random_Seed;
