// The server's sense of now, in Unix milliseconds; tests pass their own to move days
// and hours without waiting.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>

using Clock = std::function<int64_t()>;

inline int64_t SystemNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}
