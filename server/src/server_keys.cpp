// Secret to keys with libsodium's key derivation; the secret is 32 random bytes.
#include "server_keys.h"

#include <sodium.h>

#include <stdexcept>

namespace {

std::string Derive(const std::string& secret, uint64_t id) {
  static_assert(crypto_kdf_KEYBYTES == 32, "the secret is 32 bytes");
  std::string key(crypto_auth_hmacsha256_KEYBYTES, '\0');
  // Ids 1 and 2 under one fixed 8-character context give two independent keys from one secret;
  // changing either id or the context would invalidate every issued token and change every daily
  // seed.
  crypto_kdf_derive_from_key(reinterpret_cast<unsigned char*>(key.data()), key.size(), id, "zboard__",
                             reinterpret_cast<const unsigned char*>(secret.data()));
  return key;
}

}  // namespace

ServerKeys DeriveServerKeys(const std::string& secret) {
  // crypto_kdf reads exactly 32 bytes of secret, so any other length is refused before derivation.
  if (secret.size() != crypto_kdf_KEYBYTES) throw std::runtime_error("the stored secret is damaged");
  return {Derive(secret, 1), Derive(secret, 2)};
}

ServerKeys LoadServerKeys(Store& store) {
  // sodium_init must precede any libsodium random or key call, and this is the first one made.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  // A fresh secret is drawn at every start but kept only when the store has none; otherwise the
  // stored one is returned, so keys survive restarts.
  std::string fresh(crypto_kdf_KEYBYTES, '\0');
  crypto_kdf_keygen(reinterpret_cast<unsigned char*>(fresh.data()));
  return DeriveServerKeys(store.Secret(fresh));
}
