/*
 * Reads a block-structured binary font into one sprite per glyph, then measures, wraps and draws
 * text with those sprites. The constructor loads the file and Read walks its blocks, handing page
 * names to ReadPages and character records to ReadChars, which needs the pages already in place.
 * Drawing and measuring both look characters up through GlyphFor and advance by the same amount,
 * so alignment and wrapping agree with what is drawn. RenderBox wraps through a small cache and
 * passes the result to Render. Scale, proportion and tracking affect both measuring and drawing.
 */
#include "assets/kaFont.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <cwchar>

#include "LittleEndian.h"
#include "Utf8.h"
#include "assets/kaTextureEntry.h"
#include "assets/kaTextureManager.h"
#include "hgeSprite.h"
#include "kaEngine.h"

namespace {

constexpr uint8_t kSignature[4] = {'B', 'M', 'F', 2};
constexpr size_t kCharRecordSize = 18;
constexpr size_t kGlyphIndexSize = 65536;  // the ids of the file are 16-bit

enum BlockType : uint8_t { kInfo = 1, kCommon = 2, kPages = 3, kChars = 4, kKerning = 5 };

// Halves go away from zero, so 22.5 gives 23 and -0.5 gives -1.
float Nearest(float v) { return std::round(v); }

// Page textures lie beside the font: a name that is not a plain file name
// would let a font file pick any file to load.
bool IsPlainFileName(const std::wstring& name) {
  return !name.empty() && name.find_first_of(L"/\\") == std::wstring::npos &&
         name.find(L"..") == std::wstring::npos;
}

}  // namespace

kaFont::kaFont(const std::wstring& fileName, bool /*mipmap*/) {
  HGE* hge = GetEngine();
  if (!hge) return;
  uint32_t size = 0;
  void* data = hge->Resource_Load(fileName.c_str(), &size);
  if (!data) {
    hge->System_Log(L"Font '%ls' not found.", fileName.c_str());
    return;
  }
  size_t folderEnd = fileName.rfind(L'\\');
  if (folderEnd == std::wstring::npos) folderEnd = fileName.rfind(L'/');
  // Set before Read, because ReadPages puts this folder in front of each page name. The separator
  // is kept at its end.
  if (folderEnd != std::wstring::npos) mPageFolder = fileName.substr(0, folderEnd + 1);
  Read(static_cast<const uint8_t*>(data), size);
  hge->Resource_Free(data);
}

kaFont::~kaFont() {
  mGlyphs.clear();  // the sprites go before their textures
  for (kaTextureEntry* page : mPages) {
    if (page) page->Release();
  }
}

void kaFont::Read(const uint8_t* data, size_t size) {
  if (size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) return;
  size_t pos = sizeof kSignature;
  while (pos < size) {
    // A block whose length does not fit the file ends the reading: nothing
    // after it can be found.
    if (size - pos < 5) return;
    const uint8_t type = data[pos];
    const int32_t length = ReadLeS32(data + pos + 1);
    // The lower bound is tested first, so a negative length never reaches the unsigned cast. The
    // stored length counts its own four bytes: 10 means 6 bytes of data, and the next block starts
    // 11 bytes after this one.
    if (length < 4 || size_t(length) - 4 > size - pos - 5) return;
    const uint8_t* block = data + pos + 5;
    const size_t blockSize = size_t(length) - 4;
    switch (type) {
      case kInfo:
      case kKerning:
        break;
      case kCommon:
        if (blockSize >= 2) mLineHeight = float(ReadLeU16(block));
        break;
      case kPages:
        ReadPages(block, blockSize);
        break;
      case kChars:
        ReadChars(block, blockSize);
        break;
      default:
        return;
    }
    pos += 5 + blockSize;
  }
}

void kaFont::ReadPages(const uint8_t* data, size_t size) {
  // The glyphs already made point at the first block's textures.
  if (mPagesRead) return;
  mPagesRead = true;
  const void* zero = std::memchr(data, 0, size);
  if (!zero) return;
  const size_t nameLength = size_t(static_cast<const uint8_t*>(zero) - data);
  // The first name sets the stride for all: 12 bytes starting with a five-letter name and its zero
  // give 12 / 6 = 2 pages.
  const size_t count = size / (nameLength + 1);
  for (size_t i = 0; i < count; ++i) {
    const char* bytes = reinterpret_cast<const char*>(data + i * (nameLength + 1));
    const std::wstring name = Utf8ToWide(bytes, strnlen(bytes, nameLength));
    kaTextureEntry* entry = nullptr;
    if (IsPlainFileName(name)) {
      entry = GetTextureManager()->GetTexture(mPageFolder + name);
      // Acquire counts a reference even when the texture fails to load, so the one Release per
      // entry in the destructor always balances it.
      entry->Acquire();
    }
    // A refused name still takes a slot as null, so that the page numbers in the character records
    // keep matching.
    mPages.push_back(entry);
  }
}

void kaFont::ReadChars(const uint8_t* data, size_t size) {
  const size_t count = size / kCharRecordSize;
  mGlyphs.clear();
  mGlyphs.resize(count);
  // Zero is the index of the first record, which is how characters without a record of their own
  // fall back to it. If two records share an id, the later one wins.
  mGlyphIndex.assign(kGlyphIndexSize, 0);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* r = data + i * kCharRecordSize;
    mGlyphIndex[ReadLeU16(r)] = int32_t(i);
    Glyph& glyph = mGlyphs[i];
    glyph.xOffset = float(ReadLeS16(r + 10));
    glyph.yOffset = float(ReadLeS16(r + 12));
    glyph.advance = float(ReadLeS16(r + 14));
    // A glyph on a page that is missing or did not load gets no sprite.
    const uint8_t page = r[16];
    const HTEXTURE texture = page < mPages.size() && mPages[page] ? mPages[page]->GetTexture() : 0;
    if (texture) {
      glyph.sprite =
          std::make_unique<hgeSprite>(texture, float(ReadLeU16(r + 2)), float(ReadLeU16(r + 4)),
                                      float(ReadLeU16(r + 6)), float(ReadLeU16(r + 8)));
      glyph.sprite->SetColor(mColour);
    }
  }
}

const kaFont::Glyph* kaFont::GlyphFor(wchar_t character) const {
  // Null is returned only for an empty font. Render can therefore use the result unchecked after
  // its own test for that.
  if (mGlyphs.empty()) return nullptr;
  const uint32_t code = uint32_t(character);
  return &mGlyphs[code < mGlyphIndex.size() ? size_t(mGlyphIndex[code]) : 0];
}

const hgeSprite* kaFont::GetGlyphSprite(wchar_t character) const {
  const Glyph* glyph = GlyphFor(character);
  return glyph ? glyph->sprite.get() : nullptr;
}

float kaFont::LineStartX(float x, int align, const wchar_t* line) const {
  switch (align & 3) {
    case kAlignRight:
      return x - GetStringWidth(line, false);
    case kAlignCentre:
      return x - Nearest(GetStringWidth(line, false) / 2);
    default:
      return x;
  }
}

void kaFont::Render(float x, float y, int align, const wchar_t* text) {
  if (!text || mGlyphs.empty()) return;
  const float hscale = mScale * mProportion;
  float pen = LineStartX(x, align, text);
  for (const wchar_t* p = text; *p; ++p) {
    if (*p == L'\n') {
      y += Nearest(mScale * mLineHeight * mSpacing);
      pen = LineStartX(x, align, p + 1);
      continue;
    }
    const Glyph* glyph = GlyphFor(*p);
    if (!glyph->sprite) continue;
    // The pen itself stays unrounded and only the drawn position is rounded; otherwise rounding
    // errors would add up along the line.
    const float gx = pen + glyph->xOffset * hscale;
    glyph->sprite->RenderEx(Nearest(gx), Nearest(y + glyph->yOffset * mScale), mRotation, hscale,
                            mScale);
    // gx already contains the x offset, so it is taken off again here. The pen moves by (advance +
    // tracking) x hscale in total, the same step GetStringWidth adds up.
    pen = gx + (glyph->advance - glyph->xOffset + mTracking) * hscale;
  }
}

// Greedy wrapping that overwrites separators in place, so the length never changes. With
// characters 10 wide and a width of 50, "aa bb cc" first keeps "aa bb" (50 is not over the limit),
// then finds 80 at the end, turns the space at index 5 into a line feed and reports 2 lines.
std::wstring kaFont::WrapText(const std::wstring& text, float width, int* lineCount) const {
  std::wstring s = text.substr(0, text.find(L'\0'));
  size_t lineStart = 0;
  size_t wordStart = 0;
  size_t separator = 0;  // the last space or line feed; set before it is needed
  int lines = 0;
  for (;;) {
    size_t found = s.find_first_of(L" \n", wordStart);
    const bool atEnd = found == std::wstring::npos;
    if (atEnd) found = s.size();
    if (GetStringWidth(s.substr(lineStart, found - lineStart), true) > width) {
      if (wordStart == lineStart) {
        // A word too wide on its own keeps one line: it ends at its space
        // (counted below as a line feed) or at the end of the text.
        if (!atEnd) s[found] = L'\n';
      } else {
        // The line breaks before the current word, which then becomes the start of the next line.
        // wordStart lies beyond lineStart here, so separator belongs to this line.
        s[separator] = L'\n';
        lineStart = separator + 1;
        ++lines;
      }
    }
    if (atEnd) break;
    separator = found;
    wordStart = found + 1;
    // Catches both the line feeds of the text and the one just put in after an overlong word, so
    // each is counted once.
    if (s[found] == L'\n') {
      ++lines;
      lineStart = found + 1;
    }
  }
  if (lineCount) *lineCount = lines + 1;
  return s;
}

void kaFont::RenderBox(float x, float y, float w, float h, int align, const std::wstring& text) {
  int lines = 0;
  const std::wstring& wrapped = CachedWrap(text, w, &lines);
  const float height = mSpacing * mLineHeight * mScale * float(lines);
  switch (align & 3) {
    case kAlignRight:
      x += w;
      break;
    case kAlignCentre:
      x += Nearest(w / 2);
      break;
    default:
      break;
  }
  switch (align & 12) {
    case kAlignBottom:
      // A text taller than the box makes this offset negative and starts above the box; nothing is
      // clipped.
      y += h - height;
      break;
    case kAlignMiddle:
      y += Nearest((h - height) / 2);
      break;
    default:
      break;
  }
  Render(x, y, align, wrapped.c_str());
}

const std::wstring& kaFont::CachedWrap(const std::wstring& text, float width, int* lineCount) {
  for (const Wrapped& entry : mWrapCache) {
    // The key holds what GetStringWidth depends on. Spacing and line height are left out because
    // they do not move the breaks.
    if (entry.width == width && entry.scale == mScale && entry.proportion == mProportion &&
        entry.tracking == mTracking && entry.text == text) {
      *lineCount = entry.lines;
      return entry.wrapped;
    }
  }
  if (mWrapCache.size() < kWrapCacheSize) mWrapCache.emplace_back();
  // While the cache fills, mWrapNext is the index of the entry just added; once eight exist, it
  // goes round and replaces the oldest. The returned reference lasts only until a later call adds
  // or replaces an entry.
  Wrapped& entry = mWrapCache[mWrapNext % mWrapCache.size()];
  mWrapNext = (mWrapNext + 1) % kWrapCacheSize;
  entry.text = text;
  entry.width = width;
  entry.scale = mScale;
  entry.proportion = mProportion;
  entry.tracking = mTracking;
  entry.wrapped = WrapText(text, width, &entry.lines);
  *lineCount = entry.lines;
  return entry.wrapped;
}

float kaFont::GetStringWidth(const wchar_t* text, bool multiline) const {
  if (!text || mGlyphs.empty()) return 0.0f;
  float widest = 0.0f;
  float line = 0.0f;
  for (const wchar_t* p = text; *p;) {
    if (*p == L'\n') {
      if (!multiline) break;
      widest = std::max(widest, line);
      line = 0.0f;
      while (*p == L'\n' || *p == L'\r') ++p;
      continue;
    }
    const Glyph* glyph = GlyphFor(*p);
    // Glyphs without a sprite add no width, just as Render skips them without moving the pen.
    if (glyph->sprite) line += glyph->advance + mTracking;
    ++p;
  }
  return std::max(widest, line) * mScale * mProportion;
}

float kaFont::GetCharWidth(wchar_t character) const {
  const Glyph* glyph = GlyphFor(character);
  if (!glyph || !glyph->sprite) return 0.0f;
  return (glyph->advance + mTracking) * mScale * mProportion;
}

void kaFont::SetColor(uint32_t colour) {
  // Remembered as well as applied, since ReadChars gives this colour to the sprites it makes.
  mColour = colour;
  for (Glyph& glyph : mGlyphs) {
    if (glyph.sprite) glyph.sprite->SetColor(colour);
  }
}

// The result is one shared string that the next expansion overwrites, so a caller that keeps it
// must copy it, as Format does by returning by value.
const std::wstring& kaFont::Expand(const wchar_t* format, ...) {
  static std::wstring text;
  text.clear();
  if (!format) return text;
  // vswprintf fails on a result that does not fit, so grow until it does,
  // then keep the first characters.
  // One buffer for every expansion, kept at the largest size needed.
  static std::vector<wchar_t> buffer;
  // From an empty buffer the sizes tried are 1025, 8200, 65600 and 524800 characters. If all of
  // them fail, the text stays empty.
  for (size_t size = std::max(buffer.size(), kMaxExpandedLength + 2); size <= (size_t(1) << 20); size *= 8) {
    if (buffer.size() < size) buffer.resize(size);
    va_list args;
    // Restarted on every pass, because vswprintf uses up the argument list.
    va_start(args, format);
    const int n = std::vswprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    if (n >= 0) {
      text.assign(buffer.data(), std::min(size_t(n), kMaxExpandedLength));
      break;
    }
  }
  return text;
}
