// What an API call answers: an HTTP status and a JSON body; refusals carry
// {"error": "..."} in words a player can read.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

struct ApiReply {
  int status = 200;
  nlohmann::json body;
};

inline ApiReply Refusal(int status, const std::string& error) { return {status, {{"error", error}}}; }
