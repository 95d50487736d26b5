// Blank-separated values of a data file's element text, read as whole
// tokens: "12x" or an empty token is no number.
#pragma once

#include <climits>
#include <string>
#include <vector>

// The tokens of text, split at white space; none for null.
std::vector<std::wstring> SplitTokens(const wchar_t* text);
// The whole token as a base-10 number within [min, max].
bool ParseWholeInt(const std::wstring& token, int& out, long min = INT_MIN, long max = INT_MAX);
// The whole token as a float. NaN is refused; so are infinities and values
// out of float range when finiteOnly.
bool ParseWholeFloat(const std::wstring& token, float& out, bool finiteOnly);
// A file name from data that may only name a file below the folder it is
// read in: at most maxLength characters, not absolute, no drive, no empty or
// ".." component.
bool IsPlainRelativeName(const std::wstring& name, size_t maxLength);

// Reads the tokens one after the other; each read takes the next token, and
// false means none was left or it was not what was asked for.
class kaTokenReader {
 public:
  explicit kaTokenReader(const wchar_t* text) : mTokens(SplitTokens(text)) {}

  bool Int(int& out, long min = INT_MIN, long max = INT_MAX) {
    const std::wstring* token = Next();
    return token && ParseWholeInt(*token, out, min, max);
  }
  bool Float(float& out, bool finiteOnly = false) {
    const std::wstring* token = Next();
    return token && ParseWholeFloat(*token, out, finiteOnly);
  }
  // The next token as it stands; null when none is left.
  const std::wstring* Next() { return mNext < mTokens.size() ? &mTokens[mNext++] : nullptr; }
  bool AtEnd() const { return mNext >= mTokens.size(); }

 private:
  std::vector<std::wstring> mTokens;
  size_t mNext = 0;
};
