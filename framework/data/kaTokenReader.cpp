/*
 * Splits text at white space and turns single tokens into numbers, refusing any that do not fit as
 * a whole. The number parsers write their result only on success, so a caller's preset value
 * survives a bad token. A separate check screens file names taken from data.
 */
#include "data/kaTokenReader.h"

#include <cerrno>
#include <cmath>
#include <cwchar>
#include <cwctype>

std::vector<std::wstring> SplitTokens(const wchar_t* text) {
  std::vector<std::wstring> tokens;
  if (!text) return tokens;
  const wchar_t* p = text;
  while (*p) {
    while (*p && std::iswspace(static_cast<wint_t>(*p))) ++p;
    const wchar_t* start = p;
    while (*p && !std::iswspace(static_cast<wint_t>(*p))) ++p;
    if (p > start) tokens.emplace_back(start, p);
  }
  return tokens;
}

bool ParseWholeInt(const std::wstring& token, int& out, long min, long max) {
  if (token.empty()) return false;
  errno = 0;
  wchar_t* end = nullptr;
  const long value = std::wcstol(token.c_str(), &end, 10);
  // errno catches numbers beyond long, which wcstol clamps to its limits; where long is as wide as
  // int, the range test alone would let them pass.
  if (end == token.c_str() || *end != L'\0' || errno != 0 || value < min || value > max) {
    return false;
  }
  out = static_cast<int>(value);
  return true;
}

bool ParseWholeFloat(const std::wstring& token, float& out, bool finiteOnly) {
  if (token.empty()) return false;
  errno = 0;
  wchar_t* end = nullptr;
  const float value = std::wcstof(token.c_str(), &end);
  if (end == token.c_str() || *end != L'\0' || std::isnan(value)) return false;
  // Without finiteOnly, "1e50" is accepted as infinity.
  if (finiteOnly && (errno != 0 || !std::isfinite(value))) return false;
  out = value;
  return true;
}

bool IsPlainRelativeName(const std::wstring& name, size_t maxLength) {
  if (name.empty() || name.size() > maxLength) return false;
  if (name[0] == L'/' || name[0] == L'\\' || name.find(L':') != std::wstring::npos) return false;
  size_t start = 0;
  // The <= makes a trailing separator count: for "a/" start reaches 2, the size, and the empty
  // last part is refused.
  while (start <= name.size()) {
    size_t end = name.find_first_of(L"/\\", start);
    if (end == std::wstring::npos) end = name.size();
    const std::wstring part = name.substr(start, end - start);
    if (part.empty() || part == L"..") return false;
    start = end + 1;
  }
  return true;
}
