// The token a run is started with: seed, mode, day and issue time, signed by the
// server (HMAC-SHA-256), so a submission can only claim what the server handed out.
// Text form: base64url(payload JSON) "." base64url(MAC).
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

struct RunToken {
  std::string nonce;   // unique per token; a run per token
  uint32_t seed = 0;
  std::string mode;    // "daily" or "free"
  std::string day;     // the UTC day it was issued on
  int64_t issuedMs = 0;
};

std::string SignRunToken(const RunToken& token, const std::string& key);
// The token, when the text is one this key signed; nothing otherwise.
std::optional<RunToken> ReadRunToken(const std::string& text, const std::string& key);
// count random bytes, in hex: nonces and run ids.
std::string RandomHex(size_t count);
// A fresh nonce: 16 random bytes in hex.
inline std::string NewNonce() { return RandomHex(16); }
