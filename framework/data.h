// rt_data: the game's side of its data folder: what the last loading could not load
// (rt_data_ReportMissing) and whether the game runs from an install rather than from
// its source tree, for the notice that says how to put it right. The paths themselves
// are the platform's (platform/data_path.h, platform/install_paths.h).
#pragma once
#include "platform/data_path.h"
#include "platform/install_paths.h"
