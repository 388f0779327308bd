// Timing helpers of the per-frame benchmarks: the calling thread's CPU time, which a
// busy machine disturbs far less than wall time, and the median of a run's samples.
// Header only: every .cpp in bench/ is a program of its own.
#pragma once
#include <time.h>

#include <algorithm>
#include <vector>

inline double ThreadCpuMs() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
