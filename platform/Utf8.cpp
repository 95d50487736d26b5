/*
 * Converts text between UTF-8 bytes and 32-bit wide characters, in both directions. Decoding walks
 * the bytes one sequence at a time: the lead byte sets the length and smallest permitted value,
 * continuation bytes add six bits each, and a sequence that fails a check becomes one U+FFFD.
 * Encoding passes each wide character through one shared helper, which writes U+FFFD for
 * surrogates and values above 0x10FFFF. Null pointers give an empty string.
 */
#include "Utf8.h"

#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::wstring Utf8ToWide(const char* text, size_t length) {
  std::wstring out;
  if (!text) return out;
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  out.reserve(length);
  size_t i = 0;
  while (i < length) {
    unsigned char lead = s[i];
    if (lead < 0x80) {
      out += wchar_t(lead);
      ++i;
      continue;
    }
    // Sequence length and the smallest code point it may carry (overlong
    // forms are rejected). 0xC0, 0xC1 and 0xF5..0xFF never start a sequence.
    size_t need;
    char32_t c;
    char32_t minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
      need = 1, c = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      need = 2, c = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      need = 3, c = lead & 0x07, minimum = 0x10000;
    } else {
      out += wchar_t(kReplacement);
      ++i;
      continue;
    }
    // Example: E2 82 AC starts with c = 2, becomes 0x82 and then 0x20AC. The length test comes
    // before the read, so a sequence cut off by the end stops with taken <= need.
    size_t taken = 1;
    while (taken <= need && i + taken < length && IsContinuation(s[i + taken])) {
      c = (c << 6) | (s[i + taken] & 0x3F);
      ++taken;
    }
    if (taken <= need || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      // One replacement for the broken sequence; the byte that stopped it
      // starts the next one.
      out += wchar_t(kReplacement);
    } else {
      out += wchar_t(c);
    }
    i += taken;
  }
  return out;
}

std::wstring Utf8ToWide(const std::string& text) { return Utf8ToWide(text.data(), text.size()); }

std::string WideToUtf8(const wchar_t* text) {
  std::string out;
  if (!text) return out;
  // Going through uint32_t turns a negative wchar_t into a value above 0x10FFFF, which AppendUtf8
  // replaces.
  for (; *text; ++text) AppendUtf8(out, char32_t(uint32_t(*text)));
  return out;
}

std::string WideToUtf8(const std::wstring& text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t w : text) AppendUtf8(out, char32_t(uint32_t(w)));
  return out;
}
