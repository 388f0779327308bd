// UTC days and times from Unix milliseconds, with gmtime_r.
#include "utc_day.h"

#include <cstdio>
#include <ctime>

namespace {

std::string Format(int64_t unixMs, const char* format) {
  const time_t seconds = static_cast<time_t>(unixMs / 1000);
  struct tm t = {};
  gmtime_r(&seconds, &t);
  char text[32];
  strftime(text, sizeof text, format, &t);
  return text;
}

}  // namespace

std::string UtcDay(int64_t unixMs) { return Format(unixMs, "%Y-%m-%d"); }

std::string UtcTime(int64_t unixMs) { return Format(unixMs, "%Y-%m-%dT%H:%M:%SZ"); }

bool IsUtcDay(const std::string& text) {
  if (text.size() != 10) return false;
  struct tm t = {};
  const char* end = strptime(text.c_str(), "%Y-%m-%d", &t);
  if (end == nullptr || *end != '\0') return false;
  // strptime takes 2024-02-31; a real date prints back the same.
  return UtcDay(static_cast<int64_t>(timegm(&t)) * 1000) == text;
}
