// The submission's checks in order, each refusal with its status and reason.
#include "run_submission.h"

#include "board_rules.h"
#include "player_name.h"
#include "run_token.h"
#include "utc_day.h"

namespace {

// 8 random bytes: a run's id in addresses (/api/runs/ID/replay).
std::string NewRunId() { return RandomHex(8); }

}  // namespace

ApiReply SubmitRun(const ServerKeys& keys, Store& store, const ReplayChecker& check, const Submission& run,
                   const std::function<int64_t()>& now) {
  // ReadRunToken gives nothing for forged, malformed or overlong text, so every later check can
  // rely on the token's fields as issued.
  const std::optional<RunToken> token = ReadRunToken(run.token, keys.token);
  if (!token) return Refusal(403, "the token is not one this server issued");
  const int64_t startMs = now();
  // Two bounds: a token older than kTokenLifetimeMs is refused, and so is one whose issue time
  // lies more than kTokenClockSkewMs ahead of this server's clock.
  if (startMs - token->issuedMs > kTokenLifetimeMs || token->issuedMs - startMs > kTokenClockSkewMs) {
    return Refusal(403, "the token has expired: a token is valid for 6 hours from its start");
  }
  // Daily runs must also arrive on the token's UTC day, so a daily token issued shortly before
  // midnight UTC lapses at midnight even inside its lifetime.
  if (token->mode == "daily" && UtcDay(startMs) != token->day) {
    return Refusal(403, "the token has expired: a daily token is valid only on its day (UTC), " + token->day);
  }
  if (!IsPlayerName(run.name)) {
    return Refusal(400, "the name must be 1 to 16 letters, digits, spaces or -_. and not only spaces");
  }
  // A cheap early refusal before the costly verification; two submissions of one token can both
  // pass it, and AddRun's refusal below settles which one is kept.
  if (store.TokenUsed(token->nonce)) return Refusal(409, "this token was already used for a run");
  if (run.replay.empty()) return Refusal(400, "the body must be the replay file");

  // The checker gives nothing when the work queue refuses the job, answered with 503 so the client
  // can retry later.
  const std::optional<ReplayCheck> verdict = check(run.replay);
  if (!verdict) return Refusal(503, "the verification queue is full; try again in a minute");
  switch (verdict->outcome) {
    case ReplayCheck::Outcome::kBroken:
      return Refusal(500, "the server could not verify the replay");
    case ReplayCheck::Outcome::kStopped:
      return Refusal(422, "the replay does not verify: " + verdict->reason);
    case ReplayCheck::Outcome::kVerdict:
      break;
  }
  if (verdict->status == 2) return Refusal(400, "the replay file is damaged or refused: " + verdict->reason);
  if (verdict->status != 0) return Refusal(422, "the replay does not verify: " + verdict->reason);
  // Besides the seed number, when the game reports whether the run was seeded, an unseeded run is
  // refused even if its seed value equals the token's.
  if (verdict->seed != token->seed || (verdict->seedFlagged && !verdict->seeded)) {
    return Refusal(422, "the replay was played on another seed than the token's (" + std::to_string(token->seed) +
                            ")");
  }
  // The clock is read again because verification can take minutes; the time budget runs up to the
  // verdict.
  const int64_t submittedMs = now();
  // Uses gameSeconds, the last game's own time when the game reports it, so time waiting in menus
  // is not counted. Example: a token issued 600 s before submission allows at most 600 +
  // kGameTimeGraceSeconds seconds of game time.
  if (verdict->gameSeconds > (submittedMs - token->issuedMs) / 1000.0 + kGameTimeGraceSeconds) {
    return Refusal(422, "the replay claims more game time than has passed since its token was issued");
  }

  StoredRun stored;
  stored.id = NewRunId();
  stored.tokenId = token->nonce;
  stored.board = token->mode;
  // Free runs all carry the day "", so the free board is not split by day.
  stored.day = token->mode == "daily" ? token->day : "";
  stored.name = run.name;
  stored.score = verdict->score;
  stored.updates = verdict->gameUpdates;
  stored.seconds = verdict->gameSeconds;
  stored.seed = verdict->seed;
  stored.issuedMs = token->issuedMs;
  stored.submittedMs = submittedMs;
  stored.replay = run.replay;
  const std::optional<int> rank = store.AddRun(stored);
  // Reached when another submission of the same token was stored between the TokenUsed check and
  // here.
  if (!rank) return Refusal(409, "this token was already used for a run");
  return {201, {{"id", stored.id}, {"score", stored.score}, {"rank", *rank}, {"board", stored.board}}};
}
