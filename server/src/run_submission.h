// POST /api/runs: a finished run's replay, its token and the player's name. The token
// and name are checked first (cheap), then the game verifies the replay, then its
// verdict is held to the token: same seed, no more game time than has passed since the
// token was issued. Only then is the run stored, once per token.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "api_reply.h"
#include "replay_check.h"
#include "server_keys.h"
#include "store.h"

// Verifies a replay; nothing when no verifier is free to take it (the queue is full).
using ReplayChecker = std::function<std::optional<ReplayCheck>(const std::string& replay)>;

struct Submission {
  std::string token;
  std::string name;
  std::string replay;
};

ApiReply SubmitRun(const ServerKeys& keys, Store& store, const ReplayChecker& check, const Submission& run,
                   const std::function<int64_t()>& now);
