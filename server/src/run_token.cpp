// Run tokens: a JSON payload and its HMAC, both base64url without padding.
#include "run_token.h"

#include <sodium.h>

#include <vector>

#include <nlohmann/json.hpp>

namespace {

// Longer text is refused before any decoding or MAC work, bounding the cost of a forged token.
constexpr size_t kLongestToken = 1024;
constexpr int kBase64 = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

std::string ToBase64(const std::string& bytes) {
  // The encoded length counts the terminating zero that sodium_bin2base64 writes, which is cut off
  // afterwards.
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), kBase64), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), kBase64);
  text.resize(text.size() - 1);  // the terminating zero
  return text;
}

std::optional<std::string> FromBase64(const std::string& text) {
  // Decoded bytes never outnumber the text's characters, so a buffer of text.size() is always
  // large enough; the real length comes back in length.
  std::string bytes(text.size(), '\0');
  size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                        nullptr, &length, &end, kBase64) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

std::string Mac(const std::string& payload, const std::string& key) {
  // The streaming HMAC-SHA-256 calls take a key of any length; DeriveServerKeys supplies 32-byte
  // keys.
  std::string mac(crypto_auth_hmacsha256_BYTES, '\0');
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
  crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(payload.data()), payload.size());
  crypto_auth_hmacsha256_final(&state, reinterpret_cast<unsigned char*>(mac.data()));
  return mac;
}

}  // namespace

std::string RandomHex(size_t count) {
  std::vector<unsigned char> bytes(count);
  randombytes_buf(bytes.data(), bytes.size());
  // sodium_bin2hex writes a terminating zero, so the buffer has one extra byte, popped afterwards:
  // 16 bytes give 32 hex characters.
  std::string hex(count * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
  hex.pop_back();
  return hex;
}

std::string SignRunToken(const RunToken& token, const std::string& key) {
  // The MAC covers exactly these dumped bytes, and the reader checks the MAC over the decoded
  // bytes before parsing them, so serialization details never have to round-trip.
  const std::string payload = nlohmann::json{{"n", token.nonce},
                                             {"s", token.seed},
                                             {"m", token.mode},
                                             {"d", token.day},
                                             {"i", token.issuedMs}}
                                  .dump();
  // The payload is base64url, not encrypted: a client can read its seed and day but cannot alter
  // any field without the MAC failing.
  return ToBase64(payload) + "." + ToBase64(Mac(payload, key));
}

std::optional<RunToken> ReadRunToken(const std::string& text, const std::string& key) {
  if (text.size() > kLongestToken) return std::nullopt;
  // Base64url has no dot, so splitting at the first dot is unambiguous; a second dot lands in the
  // MAC part and fails to decode.
  const size_t dot = text.find('.');
  if (dot == std::string::npos) return std::nullopt;
  const std::optional<std::string> payload = FromBase64(text.substr(0, dot));
  const std::optional<std::string> mac = FromBase64(text.substr(dot + 1));
  // The length check comes first because sodium_memcmp compares exactly mac->size() bytes against
  // the freshly computed 32-byte MAC.
  if (!payload || !mac || mac->size() != crypto_auth_hmacsha256_BYTES) return std::nullopt;
  // Constant time: the comparison says nothing about how much of a forged MAC was right.
  if (sodium_memcmp(mac->data(), Mac(*payload, key).data(), mac->size()) != 0) return std::nullopt;
  try {
    // at() throws on a missing key and get() on a value of the wrong type; both are json
    // exceptions, caught below.
    const nlohmann::json j = nlohmann::json::parse(*payload);
    RunToken token;
    token.nonce = j.at("n").get<std::string>();
    token.seed = j.at("s").get<uint32_t>();
    token.mode = j.at("m").get<std::string>();
    token.day = j.at("d").get<std::string>();
    token.issuedMs = j.at("i").get<int64_t>();
    return token;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;  // signed by us, so never expected; refused all the same
  }
}
