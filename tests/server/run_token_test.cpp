// Run tokens: what is signed reads back whole, and any change to the text, or another
// server's key, makes it no token at all.
#include <gtest/gtest.h>
#include <sodium.h>

#include "run_token.h"

namespace {

const std::string kKey(32, 'k');

RunToken Sample() {
  RunToken t;
  t.nonce = NewNonce();
  t.seed = 4000000000u;  // above the signed 32-bit range
  t.mode = "daily";
  t.day = "2030-05-17";
  t.issuedMs = 1905595200123;
  return t;
}

TEST(RunToken, ReadsBackWhatWasSigned) {
  ASSERT_GE(sodium_init(), 0);
  const RunToken t = Sample();
  const std::optional<RunToken> back = ReadRunToken(SignRunToken(t, kKey), kKey);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->nonce, t.nonce);
  EXPECT_EQ(back->seed, t.seed);
  EXPECT_EQ(back->mode, t.mode);
  EXPECT_EQ(back->day, t.day);
  EXPECT_EQ(back->issuedMs, t.issuedMs);
  EXPECT_NE(NewNonce(), NewNonce());
}

TEST(RunToken, AnyChangedCharacterOrAnotherKeyIsRefused) {
  const std::string text = SignRunToken(Sample(), kKey);
  EXPECT_FALSE(ReadRunToken(text, std::string(32, 'j')));
  for (size_t i = 0; i < text.size(); ++i) {
    std::string changed = text;
    changed[i] = changed[i] == 'A' ? 'B' : 'A';
    if (changed[i] == '.' || text[i] == '.') continue;
    EXPECT_FALSE(ReadRunToken(changed, kKey)) << "character " << i;
  }
  for (const std::string& bad : {std::string(), std::string("."), text + ".", text.substr(0, text.find('.')),
                                 text + "A", std::string(5000, 'A') + "." + text}) {
    EXPECT_FALSE(ReadRunToken(bad, kKey)) << bad;
  }
}

}  // namespace
