// UTF-8 <-> wide (wchar_t, 32 bits) conversion at the file and XML boundaries.
// Invalid or truncated UTF-8 sequences become U+FFFD; nothing is read past the
// given length.
#pragma once

#include <string>

std::wstring Utf8ToWide(const char* text, size_t length);
std::wstring Utf8ToWide(const std::string& text);
std::string WideToUtf8(const wchar_t* text);
std::string WideToUtf8(const std::wstring& text);
