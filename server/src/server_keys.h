// The server's keys, each derived from the one secret kept in the store, so the token
// key and the daily seed key never share a use.
#pragma once
#include <string>

#include "store.h"

struct ServerKeys {
  std::string token;  // signs run tokens (HMAC-SHA-256)
  std::string daily;  // makes the daily seeds
};

// Reads the secret from the store, making one first when the store has none.
ServerKeys LoadServerKeys(Store& store);
// The keys a given secret gives (tests sign their own tokens with them).
ServerKeys DeriveServerKeys(const std::string& secret);
