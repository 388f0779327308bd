// The JSON a verification prints: always one valid object, whatever bytes a file name
// or a reason holds, with the fields a board server reads.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/replay_verdict.h"

namespace {

TEST(ReplayVerdict, TextsBecomeValidJsonStrings) {
  struct Case {
    std::string text, json;
  } cases[] = {
      {"", "\"\""},
      {"plain", "\"plain\""},
      {"a \"quoted\" \\ back", "\"a \\\"quoted\\\" \\\\ back\""},
      {"line\nfeed\ttab\x01", "\"line\\u000afeed\\u0009tab\\u0001\""},
      {"caf\xc3\xa9 \xe2\x98\xba \xf0\x9f\x8e\xae", "\"caf\xc3\xa9 \xe2\x98\xba \xf0\x9f\x8e\xae\""},  // kept as is
      {"bad \xff byte", "\"bad \xef\xbf\xbd byte\""},
      {"cut \xc3", "\"cut \xef\xbf\xbd\""},
      {"overlong \xc0\xaf", "\"overlong \xef\xbf\xbd\xef\xbf\xbd\""},
      {"surrogate \xed\xa0\x80", "\"surrogate \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string json = JsonString(c.text);
    EXPECT_EQ(json, c.json);
    // Besides the exact text, the output must also parse as JSON on its own.
    EXPECT_NO_THROW((void)nlohmann::json::parse(json));
  }
}

TEST(ReplayVerdict, AnOutcomeIsOneObjectWithEveryField) {
  ReplayVerdict matched;
  matched.status = 0;
  matched.format = 2;
  matched.version = "1.0.0";
  // The largest 32-bit unsigned value must come back unchanged, with no sign flip or narrowing.
  matched.seed = 4294967295u;
  matched.updates = 3601;
  matched.score = 85;
  matched.hashOk = true;
  matched.reason = "final score 85";
  const std::string text = ReplayVerdictJson(matched);
  // One object on a single line, with no embedded newline.
  EXPECT_EQ(text.find('\n'), std::string::npos);
  const nlohmann::json json = nlohmann::json::parse(text);
  EXPECT_EQ(json["format"], 2);
  EXPECT_EQ(json["version"], "1.0.0");
  EXPECT_EQ(json["seed"], 4294967295u);
  EXPECT_EQ(json["updates"], 3601);
  // 3601 / 60 = 60.01666…, so the expected 60.017 is the elapsed time given to three decimals.
  EXPECT_DOUBLE_EQ(json["seconds"].get<double>(), 60.017);
  EXPECT_EQ(json["score"], 85);
  EXPECT_EQ(json["hash_ok"], true);
  // With divergedAt left unset, the field is present but null.
  EXPECT_TRUE(json["diverged_at"].is_null());
  EXPECT_EQ(json["status"], 0);

  // A copy with a negative score, a divergence point and a reason holding an invalid byte must
  // still give parseable JSON.
  ReplayVerdict diverged = matched;
  diverged.status = 1;
  diverged.hashOk = false;
  diverged.divergedAt = 120;
  diverged.score = -3;
  diverged.reason = "went another way \xff";
  const nlohmann::json other = nlohmann::json::parse(ReplayVerdictJson(diverged));
  EXPECT_EQ(other["diverged_at"], 120);
  EXPECT_EQ(other["hash_ok"], false);
  EXPECT_EQ(other["score"], -3);
}

}  // namespace
