// gxtkObject: the common base of the device classes.
#pragma once
#include "runtime/runtime.h"

struct gxtkObject : Object {};
