// Daily seed = the first four bytes of HMAC-SHA-256(daily key, day), little-endian.
#include "daily_seed.h"

#include <sodium.h>

uint32_t DailySeed(const std::string& dailyKey, const std::string& day) {
  unsigned char mac[crypto_auth_hmacsha256_BYTES];
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(dailyKey.data()), dailyKey.size());
  crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(day.data()), day.size());
  crypto_auth_hmacsha256_final(&state, mac);
  // The bytes are assembled by shifts, so the seed does not depend on the host's byte order: mac
  // bytes 01 02 03 04 give 0x04030201.
  return uint32_t(mac[0]) | uint32_t(mac[1]) << 8 | uint32_t(mac[2]) << 16 | uint32_t(mac[3]) << 24;
}
