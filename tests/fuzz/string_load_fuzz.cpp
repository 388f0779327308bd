// Fuzz target: String::Load's decoding of file bytes (UTF-8, UTF-16 with either
// byte-order mark, the raw fallback). Whatever it decodes must save and load back
// to the same characters.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "runtime/string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 20)) return 0;
  String text = String::Load(data, static_cast<int>(size));
  std::vector<unsigned char> saved;
  text.Save(saved);
  String again = String::Load(saved.data(), static_cast<int>(saved.size()));
  // A text made only of characters UTF-8 carries exactly must round-trip; lone
  // surrogates and a leading U+FEFF (read back as a mark) are the known exceptions.
  bool exact = text.Length() == 0 || text[0] != 0xFEFF;
  for (int i = 0; i < text.Length() && exact; ++i) exact = text[i] < 0xD800 || text[i] > 0xDFFF;
  if (exact && !(again == text)) abort();
  return 0;
}
