// JudgeGrowth: the plateau and trend tests of growth_rule.h.
#include "soak/growth_rule.h"

#include <algorithm>
#include <sstream>

// Splits the samples into thirds by index and compares the highest figure of the last third with
// that of the middle third. It also checks whether the final trend samples rose at every step.
// Either test marks the series growing, and both explanations are joined in reason. With fewer
// than the minimum samples the series is left unjudged, and the reason gives the count.
GrowthVerdict JudgeGrowth(const std::vector<long>& samples, GrowthTolerance tolerance) {
  GrowthVerdict verdict;
  const int n = static_cast<int>(samples.size());
  if (n < kMinimumGrowthSamples) {
    std::ostringstream why;
    why << "only " << n << " samples after the first game, " << kMinimumGrowthSamples << " needed";
    verdict.reason = why.str();
    return verdict;
  }
  verdict.judged = true;
  // For example, with n = 10, middle = 3 and last = 6, so the middle third is indices 3..5 and the
  // last third is 6..9.
  const int middle = n / 3, last = 2 * n / 3;
  const long middleMax = *std::max_element(samples.begin() + middle, samples.begin() + last);
  const long lastMax = *std::max_element(samples.begin() + last, samples.end());
  const long allowed = std::max(tolerance.floorBytes, static_cast<long>(tolerance.share * static_cast<double>(middleMax)));

  std::ostringstream why;
  if (lastMax - middleMax > allowed) {
    verdict.growing = true;
    why << "the last third's highest figure " << lastMax << " is " << lastMax - middleMax
        << " above the middle third's " << middleMax << " (allowed " << allowed << ")";
  }
  // With n = 10, trend = max(5, 3) = 5, which checks the rises across indices 5..9.
  const int trend = std::max(kTrendSamples, n / 3);
  bool rising = true;
  for (int i = n - trend + 1; i < n; ++i) rising = rising && samples[i] > samples[i - 1];
  const long rise = samples[n - 1] - samples[n - trend];
  if (rising && rise > allowed) {
    if (verdict.growing) why << "; ";
    verdict.growing = true;
    why << "it rose at each of the last " << trend << " samples, by " << rise << " in all (allowed " << allowed
        << ")";
  }
  verdict.reason = why.str();
  return verdict;
}
