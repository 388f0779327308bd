// Token issue: the mode from the request's JSON, the seed by mode.
#include "run_start.h"

#include <sodium.h>

#include "daily_seed.h"
#include "run_token.h"
#include "utc_day.h"

ApiReply StartRun(const ServerKeys& keys, const std::string& requestBody, int64_t nowMs) {
  // Parsing with exceptions off turns malformed JSON into a discarded value, which is not an
  // object and so falls into the 400 refusal instead of throwing.
  const nlohmann::json request = nlohmann::json::parse(requestBody, nullptr, false);
  if (!request.is_object() || !request.contains("mode") || !request["mode"].is_string()) {
    return Refusal(400, "the body must be {\"mode\":\"daily\"} or {\"mode\":\"free\"}");
  }
  RunToken token;
  token.mode = request["mode"].get<std::string>();
  token.day = UtcDay(nowMs);
  token.issuedMs = nowMs;
  token.nonce = NewNonce();
  // The mode is checked only after the other fields are filled, and an unknown mode returns before
  // anything is signed. Daily seeds come from the daily key and the UTC day, so every token issued
  // on one day carries the same seed; free seeds are drawn fresh from libsodium.
  if (token.mode == "daily") {
    token.seed = DailySeed(keys.daily, token.day);
  } else if (token.mode == "free") {
    token.seed = randombytes_random();
  } else {
    return Refusal(400, "mode must be \"daily\" or \"free\"");
  }
  return {200,
          {{"token", SignRunToken(token, keys.token)}, {"seed", token.seed}, {"mode", token.mode}, {"day", token.day}}};
}
