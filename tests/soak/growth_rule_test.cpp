// The soak's growth rule on shaped series: settled processes pass whatever their
// noise, leaks fail whether large and slow-to-show or small and steady.
#include "soak/growth_rule.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// Around the test figures of 10,000 the 5 % share is only 500 bytes, so the 1000-byte part is the
// wider bound there; at 100 MB the share of 5 MB is the wider one.
constexpr GrowthTolerance kTolerance = {1000, 0.05};  // 1000 bytes or 5 %

// A named series and the verdict expected of it; the name becomes the test's suffix through the
// lambda below, so it may hold only letters, digits and underscores.
struct Case {
  const char* name;
  std::vector<long> samples;
  bool growing;
};

// Lets gtest print a failing parameter by its name instead of as the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class GrowthRuleTest : public ::testing::TestWithParam<Case> {};

TEST_P(GrowthRuleTest, Judges) {
  const Case& c = GetParam();
  const GrowthVerdict verdict = JudgeGrowth(c.samples, kTolerance);
  // A series that is not judged has no meaningful growth verdict, so the case stops here; every
  // series in the suite has nine samples and must be judged.
  ASSERT_TRUE(verdict.judged) << verdict.reason;
  EXPECT_EQ(verdict.growing, c.growing) << verdict.reason;
  EXPECT_EQ(verdict.reason.empty(), !c.growing) << "a verdict of growth says why, and only then";
}

// Figures around 10,000 with a 1000-byte tolerance.
INSTANTIATE_TEST_SUITE_P(
    Series, GrowthRuleTest,
    ::testing::Values(
        Case{"flat", {10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000}, false},
        Case{"sawtooth", {10000, 10800, 10100, 10900, 10050, 10850, 10000, 10900, 10200}, false},
        Case{"settles_in_the_first_third", {4000, 8000, 10000, 10100, 10000, 10200, 10100, 10000, 10150}, false},
        Case{"rises_within_tolerance_then_stops", {10000, 10100, 10200, 10300, 10400, 10400, 10400, 10400, 10400},
             false},
        Case{"falls", {12000, 11800, 11500, 11000, 10800, 10500, 10300, 10100, 10000}, false},
        Case{"one_low_dip_at_the_end", {10000, 10500, 10000, 10500, 10000, 10500, 10000, 10500, 9000}, false},
        Case{"large_steady_leak", {10000, 11000, 12000, 13000, 14000, 15000, 16000, 17000, 18000}, true},
        Case{"leak_hidden_in_sawtooth", {10000, 9000, 11000, 10000, 12000, 11000, 13000, 12000, 14000}, true},
        Case{"step_up_in_the_last_third", {10000, 10000, 10000, 10000, 10000, 10000, 12000, 12000, 12000}, true},
        Case{"small_leak_rising_every_sample", {10000, 10000, 10000, 10000, 10200, 10450, 10700, 10950, 11250},
             true},
        Case{"rises_every_sample_within_tolerance", {10000, 10500, 10000, 10500, 10000, 10200, 10400, 10600, 10800},
             false}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// Five samples, however steep, are too few: the verdict is neither judged nor growing, and its
// reason names the count.
TEST(GrowthRule, TooFewSamplesAreNotJudged) {
  const GrowthVerdict verdict = JudgeGrowth({10000, 20000, 30000, 40000, 50000}, kTolerance);
  EXPECT_FALSE(verdict.judged);
  EXPECT_FALSE(verdict.growing);
  EXPECT_NE(verdict.reason.find("5 samples"), std::string::npos) << verdict.reason;
}

// The share of the figure widens the tolerance for a big process: 5 % of 100 MB.
TEST(GrowthRule, ToleranceScalesWithTheFigure) {
  const long mb = 1000000;
  // A rise of 4 MB over 100 MB is under the 5 MB share and passes; 6 MB is over it and counts as
  // growth, though both far exceed the 1000-byte part.
  const std::vector<long> within = {100 * mb, 100 * mb, 100 * mb, 100 * mb, 100 * mb, 104 * mb};
  const std::vector<long> beyond = {100 * mb, 100 * mb, 100 * mb, 100 * mb, 100 * mb, 106 * mb};
  EXPECT_FALSE(JudgeGrowth(within, kTolerance).growing);
  EXPECT_TRUE(JudgeGrowth(beyond, kTolerance).growing);
}

}  // namespace
