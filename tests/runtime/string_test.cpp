// Strings: number formatting, 8-bit conversions, slicing, searching, splitting,
// replacing, lower-casing, and which operations share a representation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/array.h"
#include "runtime/string.h"
#include "string_helpers.h"

namespace {

// Floats are printed at their widened double value, so 0.1f shows as 0.10000000149011612. A whole
// number gets ".0" added unless an exponent is present.
TEST(StringTest, NumbersFormatAsTheStandardLibraryPrintsThem) {
  struct Case {
    String made;
    std::u16string expected;
  } cases[] = {
      {String(1.0f), u"1.0"},
      {String(0.5f), u"0.5"},
      {String(0.1f), u"0.10000000149011612"},
      {String(-2.0f), u"-2.0"},
      {String(1e20f), u"1.0000000200408773e+20"},  // has an exponent: no ".0"
      {String(100), u"100"},
      {String(-3), u"-3"},
      {String(-2147483647 - 1), u"-2147483648"},
  };
  for (const Case& c : cases) EXPECT_EQ(U(c.made), c.expected);
}

// A plain char 0xE9 is signed and extends to 0xFFE9. Unsigned bytes with a count keep an inner
// zero, and a char16_t pointer without a count stops at the first zero.
TEST(StringTest, EightBitTextSignExtendsButUnsignedBytesDoNot) {
  EXPECT_EQ(U(String("\xE9" "A")), (std::u16string{0xFFE9, u'A'}));
  const unsigned char bytes[] = {0xE9, 0x00, 0x41};
  EXPECT_EQ(U(String(bytes, 3)), (std::u16string{0xE9, 0, u'A'})) << "a count, not a terminator";
  EXPECT_EQ(U(String(u"ab\0c")), u"ab");
  EXPECT_EQ(U(String(u"ab\0c", 4)), (std::u16string{u'a', u'b', 0, u'c'}));
}

TEST(StringTest, CStringCopiesKeepTheLowByteOrTheWholeCharacter) {
  String s(std::u16string{0xFFE9, 0x141, u'z', 0x800}.data(), 4);
  // 0xFFE9 keeps its low byte 0xE9, 0x141 becomes 'A', and 0x800 becomes 0, which ends the C
  // string.
  EXPECT_STREQ(s.ToCString(), "\xE9" "Az\x00");
  EXPECT_EQ(std::wstring(s.ToWCString()), (std::wstring{0xFFE9, 0x141, L'z', 0x800}));
  EXPECT_STREQ(String().ToCString(), "");
}

TEST(StringTest, CopiesShareAndOutliveTheOriginal) {
  String copy;
  {
    String original = String("ab") + String("cd");
    copy = original;
    EXPECT_TRUE(copy.SharesRep(original));
    copy = copy;  // self-assignment keeps the text
  }
  EXPECT_EQ(U(copy), u"abcd");
  String moved(std::move(copy));
  EXPECT_EQ(U(moved), u"abcd");
  // Moving from a String leaves the source empty.
  EXPECT_EQ(copy.Length(), 0);
}

// Negative indices count from the end of the text, and both ends are clamped to 0..6. For example,
// from -3 becomes 3 and term -1 becomes 5, giving "cde" from 2; a start past the end gives an
// empty string.
TEST(StringTest, SliceClampsItsArguments) {
  String s("abcdef");
  struct Case {
    int from, term;
    std::u16string expected;
  } cases[] = {
      {-3, 6, u"def"}, {2, -1, u"cde"}, {4, 2, u""},   {-10, 2, u"ab"}, {3, 100, u"def"},
      {7, 9, u""},     {1, -9, u""},    {3, 3, u""},   {0, 6, u"abcdef"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(U(s.Slice(c.from, c.term)), c.expected) << c.from << "," << c.term;
  }
  EXPECT_EQ(U(s.Slice(-3)), u"def");
  EXPECT_EQ(U(s.Slice(2)), u"cdef");
}

// A negative start counts as 0. The empty string is found at any start up to the length (6) but
// not past it, and FindLast finds it at 6. A start of INT_MAX must return -1 without overflow.
TEST(StringTest, FindAndFindLast) {
  String banana("banana");
  struct Case {
    const char* what;
    int start, found, found_last;
  } cases[] = {
      {"a", -5, 1, 5}, {"a", 2, 3, 5},   {"na", 3, 4, 4}, {"x", 0, -1, -1},
      {"bananas", 0, -1, -1}, {"", 2, 2, 6}, {"", 7, -1, 6}, {"banana", 0, 0, 0},
      {"a", 6, -1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(banana.Find(String(c.what), c.start), c.found) << "start " << c.start;
    EXPECT_EQ(banana.FindLast(String(c.what)), c.found_last);
  }
  EXPECT_EQ(banana.Find(String("a"), 2147483647), -1);
  // Matching compares whole 16-bit units, so 0x3456 is never found across the boundary between
  // 0x1234 and 0x5678.
  EXPECT_EQ(String(u"\x1234\x5678").Find(String(u"\x5678")), 1) << "whole 16-bit units";
  EXPECT_EQ(String(u"\x1234\x5678").Find(String(u"\x3456")), -1);
}

TEST(StringTest, EqualityAndStartsWith) {
  EXPECT_TRUE(String("abc") == String(u"abc"));
  EXPECT_FALSE(String("abc") == String("abd"));
  EXPECT_FALSE(String("abc") == String("ab"));
  EXPECT_TRUE(String("abc").StartsWith(String("ab")));
  EXPECT_TRUE(String("abc").StartsWith(String()));
  EXPECT_FALSE(String("ab").StartsWith(String("abc")));
  EXPECT_FALSE(String("abc").StartsWith(String("b")));
}

std::vector<std::u16string> Pieces(const Array<String>& a) {
  std::vector<std::u16string> out;
  for (int i = 0; i < a.Length(); ++i) out.push_back(U(a[i]));
  return out;
}

// An empty separator splits into single characters and gives no pieces for empty text, while empty
// text with "," gives one empty piece. Matches are taken from the left, so "a--b---c" leaves "-c".
TEST(StringTest, SplitKeepsEmptyPieces) {
  struct Case {
    const char* text;
    const char* sep;
    std::vector<std::u16string> expected;
  } cases[] = {
      {"a,,b", ",", {u"a", u"", u"b"}},
      {",", ",", {u"", u""}},
      {"", ",", {u""}},
      {"ab", "", {u"a", u"b"}},
      {"", "", {}},
      {"1|2|3|", "|", {u"1", u"2", u"3", u""}},
      {"a--b---c", "--", {u"a", u"b", u"-c"}},
      {"abc", "x", {u"abc"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pieces(String(c.text).Split(String(c.sep))), c.expected)
        << "'" << c.text << "' at '" << c.sep << "'";
  }
}

// Each match is consumed before searching on, so "aaa" becomes "xa", not "xx".
TEST(StringTest, ReplaceEveryMatchWithoutOverlap) {
  struct Case {
    const char* text;
    const char* find;
    const char* with;
    std::u16string expected;
  } cases[] = {
      {"aaaa", "aa", "x", u"xx"},
      {"aaa", "aa", "x", u"xa"},
      {"a.b.c", ".", "::", u"a::b::c"},
      {"abab", "ab", "", u""},
      {"xabx", "ab", "", u"xx"},
      {"abc", "", "z", u"abc"},  // an empty search string changes nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(U(String(c.text).Replace(String(c.find), String(c.with))), c.expected)
        << c.text << " " << c.find << " " << c.with;
  }
}

TEST(StringTest, ToLowerChangesOnlyAsciiCapitals) {
  EXPECT_EQ(U(String("ABC.WAV").ToLower()), u"abc.wav");
  // 0xC9 and 0x100 stay as they are; only 'Z' changes.
  EXPECT_EQ(U(String(u"\x00C9Z\x0100").ToLower()), (std::u16string{0xC9, u'z', 0x100}));
}

// Operations that change nothing return the same representation instead of a copy, including a
// concatenation with an empty string, a slice clamped to the whole text, and a split with no
// match.
TEST(StringTest, OperationsThatChangeNothingShareTheRepresentation) {
  String s = String("ab") + String("c");
  String empty;
  EXPECT_TRUE((empty + s).SharesRep(s));
  EXPECT_TRUE((s + empty).SharesRep(s));
  EXPECT_TRUE(s.Slice(0).SharesRep(s));
  EXPECT_TRUE(s.Slice(-100, 100).SharesRep(s));
  EXPECT_TRUE(s.ToLower().SharesRep(s));
  EXPECT_TRUE(s.Replace(String("x"), String("y")).SharesRep(s));
  EXPECT_TRUE(s.Split(String(",")).Data()[0].SharesRep(s));

  EXPECT_FALSE(s.Slice(1).SharesRep(s));
  EXPECT_EQ(U(s + s), u"abcabc");
  EXPECT_EQ(U(s.Slice(1)), u"bc");
  // An empty slice shares the representation of the default empty String.
  EXPECT_TRUE(s.Slice(2, 1).SharesRep(empty));
  EXPECT_TRUE(String("").SharesRep(empty));
}

}  // namespace
