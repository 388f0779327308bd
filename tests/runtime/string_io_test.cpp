// Strings to and from file bytes: UTF-8 out; UTF-8 or UTF-16 (by byte-order mark) in,
// with text that is not UTF-8 kept byte for byte after a console message.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "runtime/string.h"
#include "string_helpers.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Encode(const String& s) {
  Bytes out;
  s.Save(out);
  return out;
}

// Decodes from an exactly sized heap copy, so a read past the end is caught by the
// address sanitizer; returns the text and what was printed.
std::u16string Decode(const Bytes& bytes, std::string* printed) {
  Bytes exact(bytes);
  testing::internal::CaptureStdout();
  String s = String::Load(exact.data(), static_cast<int>(exact.size()));
  *printed = testing::internal::GetCapturedStdout();
  return U(s);
}

TEST(Utf8Test, EachCharacterIsEncodedOnItsOwnInOneToThreeBytes) {
  struct Case {
    char16_t c;
    Bytes expected;
  } cases[] = {
      {u'7', {0x37}},
      {0x7F, {0x7F}},
      {0x80, {0xC2, 0x80}},
      {0xE9, {0xC3, 0xA9}},
      {0x7FF, {0xDF, 0xBF}},
      {0x800, {0xE0, 0xA0, 0x80}},
      {0xD800, {0xED, 0xA0, 0x80}},  // a lone surrogate, as it stands
      {0xFFFF, {0xEF, 0xBF, 0xBF}},
  };
  for (const Case& c : cases) EXPECT_EQ(Encode(String(&c.c, 1)), c.expected) << int(c.c);
  EXPECT_EQ(Encode(String("12|-3|")), (Bytes{'1', '2', '|', '-', '3', '|'}));

  Bytes appended{0x01};
  String("A").Save(appended);
  EXPECT_EQ(appended, (Bytes{0x01, 'A'})) << "appends to what the buffer holds";
}

TEST(Utf8Test, DecodingMarksSequencesAndInvalidInput) {
  const std::string kInvalid = "Invalid UTF-8!\n";
  struct Case {
    const char* what;
    Bytes bytes;
    std::u16string expected;
    bool invalid;
  } cases[] = {
      {"state text", {'1', '|', '2', '|', '-', '3'}, u"1|2|-3", false},
      {"UTF-16 LE", {0xFF, 0xFE, '1', 0, '|', 0, '2', 0, '|', 0}, u"1|2|", false},
      {"UTF-16 BE", {0xFE, 0xFF, 0x08, 0x00, 0, 'x'}, u"\x0800x", false},
      {"UTF-16 odd final byte", {0xFF, 0xFE, '1', 0, '|'}, u"1", false},
      {"only UTF-8 mark", {0xEF, 0xBB, 0xBF}, u"", false},
      {"only UTF-16 BE mark", {0xFE, 0xFF}, u"", false},
      {"only UTF-16 LE mark", {0xFF, 0xFE}, u"", false},
      {"UTF-8 mark then text", {0xEF, 0xBB, 0xBF, 'A'}, u"A", false},
      {"two-byte", {0xC3, 0xA9}, u"\x00E9", false},
      {"three-byte", {0xE0, 0xA0, 0x80, 0xEF, 0xBF, 0xBF}, u"\x0800\xFFFF", false},
      {"overlong accepted", {0xC0, 0x80}, std::u16string(1, 0), false},
      {"lone E9", {0xE9}, u"\x00E9", true},
      {"four-byte", {'a', 0xF0, 0x9F, 0x98, 0x80}, u"a\x00F0\x009F\x0098\x0080", true},
      {"continuation as lead", {0x80, 'a'}, u"\x0080" u"a", true},
      {"cut-off two-byte", {'a', 0xC3}, u"a\x00C3", true},
      {"cut-off three-byte", {0xE2, 0x82}, u"\x00E2\x0082", true},
      {"bad follower", {0xC3, 'A'}, u"\x00C3" u"A", true},
      {"bad third byte", {0xE2, 0x82, 'A'}, u"\x00E2\x0082" u"A", true},
      {"mark then invalid: all bytes read", {0xEF, 0xBB, 0xBF, 0xE9}, u"\x00EF\x00BB\x00BF\x00E9", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string printed;
    EXPECT_EQ(Decode(c.bytes, &printed), c.expected);
    EXPECT_EQ(printed, c.invalid ? kInvalid : "");
  }
}

TEST(Utf8Test, EveryCharacterRoundTrips) {
  std::u16string all;  // starts at 0, so the text never opens with a byte-order mark
  for (int c = 0; c <= 0xFFFF; ++c) all.push_back(static_cast<char16_t>(c));
  String s(all.data(), static_cast<int>(all.size()));
  Bytes bytes = Encode(s);
  std::string printed;
  EXPECT_EQ(Decode(bytes, &printed), all);
  EXPECT_EQ(printed, "");
}

// A temporary file holding the given bytes, positioned at its start.
FILE* FileWith(const Bytes& bytes) {
  FILE* f = std::tmpfile();
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  return f;
}

TEST(Utf8Test, LoadReadsTheWholeFileWhateverItsLength) {
  for (int size : {0, 1, 4095, 4096, 4097, 8192, 3 * 4096 + 5}) {
    SCOPED_TRACE(size);
    Bytes bytes(size);
    for (int i = 0; i < size; ++i) bytes[i] = 'a' + i % 26;
    FILE* f = FileWith(bytes);
    String s = String::Load(f);
    std::fclose(f);
    EXPECT_EQ(U(s), std::u16string(bytes.begin(), bytes.end()));
  }
}

TEST(Utf8Test, SaveThenLoadKeepsTextWhoseSequencesStraddleReadBlocks) {
  std::u16string text;
  for (int i = 0; i < 3000; ++i) text.push_back(static_cast<char16_t>(0x800 + i));  // 9000 bytes
  FILE* f = std::tmpfile();
  ASSERT_TRUE(String(text.data(), static_cast<int>(text.size())).Save(f));
  EXPECT_EQ(std::ftell(f), 9000);
  std::rewind(f);
  EXPECT_EQ(U(String::Load(f)), text);
  std::fclose(f);
}

TEST(Utf8Test, SaveReportsWhetherEveryByteWasWritten) {
  FILE* f = std::tmpfile();
  EXPECT_TRUE(String().Save(f)) << "nothing to write is a success";
  EXPECT_EQ(std::ftell(f), 0);
  std::fclose(f);

  // A full disk shows itself only when the stream's buffer is written out.
  FILE* full = std::fopen("/dev/full", "wb");
  ASSERT_NE(full, nullptr);
  EXPECT_FALSE(String("1|2|3").Save(full));
  std::fclose(full);
}

}  // namespace
