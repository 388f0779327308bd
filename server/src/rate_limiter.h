// A token bucket per client address: each request takes one token, the bucket refills
// at a steady rate up to its burst size, and an empty bucket means 429.
#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

class RateLimiter {
 public:
  // perSecond <= 0 lets everything through.
  RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}
  bool Allow(const std::string& address, int64_t nowMs);

 private:
  struct Bucket {
    double tokens;
    int64_t lastMs;
  };
  void ForgetFullBuckets(int64_t nowMs);
  const double perSecond_;
  const double burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};
