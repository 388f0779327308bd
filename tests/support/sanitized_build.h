// Whether this test program was built with AddressSanitizer: such a build runs the game
// several times slower (and intercepts the string functions uninstrumented libraries
// call), so waits measured on the real game allow for it.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZORBLAT_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZORBLAT_SANITIZED 1
#endif

#ifdef ZORBLAT_SANITIZED
constexpr double kSanitizedSlowdown = 4;
#else
constexpr double kSanitizedSlowdown = 1;
#endif
