// POST /api/runs/start: a signed token for a daily run (the day's seed) or a free run
// (a fresh random seed).
#pragma once
#include <string>

#include "api_reply.h"
#include "server_keys.h"

ApiReply StartRun(const ServerKeys& keys, const std::string& requestBody, int64_t nowMs);
