// The runtime in one include: collected objects, strings, arrays and errors.
#pragma once
#include "runtime/array.h"
#include "runtime/errors.h"
#include "runtime/gc.h"
#include "runtime/string.h"
