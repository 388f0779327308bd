// Token buckets, refilled lazily when an address comes back.
#include "rate_limiter.h"

#include <algorithm>

namespace {
// Past this many addresses, buckets that have refilled completely are dropped: a full
// bucket is what a new address gets anyway.
constexpr size_t kAddressesKept = 10000;
}  // namespace

bool RateLimiter::Allow(const std::string& address, int64_t nowMs) {
  if (perSecond_ <= 0) return true;
  std::lock_guard<std::mutex> lock(mutex_);
  if (buckets_.size() >= kAddressesKept) ForgetFullBuckets(nowMs);
  auto [it, added] = buckets_.try_emplace(address, Bucket{burst_, nowMs});
  Bucket& b = it->second;
  const double elapsed = std::max<int64_t>(0, nowMs - b.lastMs) / 1000.0;
  b.tokens = std::min(burst_, b.tokens + elapsed * perSecond_);
  b.lastMs = std::max(b.lastMs, nowMs);
  if (b.tokens < 1) return false;
  b.tokens -= 1;
  return true;
}

void RateLimiter::ForgetFullBuckets(int64_t nowMs) {
  for (auto it = buckets_.begin(); it != buckets_.end();) {
    const double refilled = it->second.tokens + (nowMs - it->second.lastMs) / 1000.0 * perSecond_;
    it = refilled >= burst_ ? buckets_.erase(it) : std::next(it);
  }
}
