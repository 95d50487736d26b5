/*
 * Converts text between wide strings and UTF-8 in both directions and compares the results with
 * fixed bytes and characters. Valid text must survive a round trip; malformed input on either side
 * must give U+FFFD in its place while the valid text around it is kept. The pointer overloads are
 * also checked for null and for keeping to the length given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utf8.h"

TEST(Utf8, RoundTripsEveryPlane) {
  // Covers one to four byte sequences, up to the last code point, and a string with a zero inside,
  // which is kept only if the length is used and not the terminator.
  const std::wstring texts[] = {
      L"",
      L"Lumra's Velorin",
      L"Caf\u00e9 \u00e9",
      L"\u65e5\u672c\u8a9e",
      L"\U0001F600 and \U0010FFFF",
      std::wstring(L"a\0b", 3),
  };
  for (const std::wstring& text : texts) {
    std::string utf8 = WideToUtf8(text);
    EXPECT_EQ(Utf8ToWide(utf8), text);
  }
  EXPECT_EQ(WideToUtf8(L"\u00e9"), "\xC3\xA9");
  EXPECT_EQ(WideToUtf8(L"\u20ac"), "\xE2\x82\xAC");
  EXPECT_EQ(WideToUtf8(L"\U0001F600"), "\xF0\x9F\x98\x80");
  EXPECT_EQ(WideToUtf8(std::wstring(L"x\U0001F600").c_str()), "x\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf8ToWide("\xC3\xA9t\xC3\xA9"), L"\u00e9t\u00e9");
}

TEST(Utf8, InvalidSequencesBecomeReplacementCharacters) {
  const wchar_t r = 0xFFFD;
  struct Case {
    std::string in;
    std::wstring want;
  };
  // A lead byte takes the continuation bytes after it, up to its length, and a bad run becomes one
  // U+FFFD: E0 80 AF gives one. A byte that cannot lead stands alone, so C0 AF gives two.
  const Case cases[] = {
      {"\x80", {r}},                                 // lone continuation byte
      {"a\xC3", {L'a', r}},                          // truncated at the end
      {"\xC3(", {r, L'('}},                          // continuation missing
      {"\xE2\x82", {r}},                             // truncated three-byte sequence
      {"\xF0\x9F\x98", {r}},                         // truncated four-byte sequence
      {"\xC0\xAF", {r, r}},                          // overlong '/' (C0 never leads)
      {"\xE0\x80\xAF", {r}},                         // overlong '/' in three bytes
      {"\xF0\x80\x80\xAF", {r}},                     // overlong '/' in four bytes
      {"\xED\xA0\x80", {r}},                         // a UTF-16 surrogate
      {"\xF4\x90\x80\x80", {r}},                     // above U+10FFFF
      {"\xF5\x80", {r, r}},                          // F5 never leads
      {"\xFF" "ok", {r, L'o', L'k'}},
      {"\xE2\x82\xAC\xE2\x82", {L'\u20ac', r}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToWide(c.in), c.want) << testing::PrintToString(c.in);
  }
}

TEST(Utf8, NeverReadsPastTheLength) {
  // Exactly sized heap buffers: a read past the end trips the sanitizer.
  const std::string full = "\xE2\x82\xAC";
  for (size_t length = 0; length <= full.size(); ++length) {
    std::vector<char> bytes(full.begin(), full.begin() + length);
    std::wstring got = Utf8ToWide(bytes.data(), bytes.size());
    // Lengths 1 and 2 cut the sequence short and give one U+FFFD; 3 gives the euro sign.
    EXPECT_EQ(got, length == 0 ? L"" : length < 3 ? L"\uFFFD" : L"\u20ac") << length;
  }
  EXPECT_EQ(Utf8ToWide("abc", 2), L"ab");
  EXPECT_EQ(Utf8ToWide(nullptr, 5), L"");
}

TEST(Utf8, InvalidWideCharactersBecomeReplacementCharacters) {
  const std::string r = "\xEF\xBF\xBD";
  // Both ends of the surrogate range, the first value past U+10FFFF, and one that is negative
  // where wchar_t is a signed 32-bit type.
  for (uint32_t bad : {0xD800u, 0xDFFFu, 0x110000u, 0xFFFFFFFFu}) {
    std::wstring text = {L'a', wchar_t(bad), L'b'};
    EXPECT_EQ(WideToUtf8(text), "a" + r + "b") << std::hex << bad;
  }
  // The cast picks the pointer overload; a std::wstring must not be built from null.
  EXPECT_EQ(WideToUtf8(static_cast<const wchar_t*>(nullptr)), "");
}
