// rt_input: module globals.
#include "framework/input.h"

gxtkInput* rt_input_device;
