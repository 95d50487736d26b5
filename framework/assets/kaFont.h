// A bitmap font: a binary font file (block format version 2) with its page
// textures, one sprite per glyph. Draws wide text left, right or centred,
// measures it, expands the program's own printf-style formats and wraps text
// into a box.
//
// The file, all numbers little-endian:
//   "BMF" and the version byte 2;
//   blocks until the end: type (u8), length L (s32, counting its own four
//   bytes), then L - 4 bytes of data.
//   1 info: skipped.          2 common: u16 line height first, rest skipped.
//   3 pages: zero-ended page file names, all of one length n; count = data / (n + 1).
//   4 chars: 18-byte records: id, x, y, width, height (u16), x offset,
//     y offset, x advance (s16), page (u8), channel (u8, unused).
//   5 kerning pairs: skipped.  Any other type ends the reading.
// The first char record is the glyph of every character the font lacks.
// Page names are plain file names (UTF-8) in the font file's folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hge.h"

class hgeSprite;
class kaTextureEntry;

// A printf format that is a constant of the program: data texts cannot be
// passed as one (they are drawn with Render / RenderBox).
struct kaFontFormat {
  consteval kaFontFormat(const wchar_t* format) : text(format) {}
  const wchar_t* text;
};

class kaFont {
 public:
  // Align bits 0-1: horizontal; bits 2-3: vertical (the box calls only).
  static constexpr int kAlignLeft = 0;
  static constexpr int kAlignRight = 1;
  static constexpr int kAlignCentre = 2;
  static constexpr int kAlignTop = 0;
  static constexpr int kAlignBottom = 4;
  static constexpr int kAlignMiddle = 8;

  // Most characters a printf expansion keeps.
  static constexpr size_t kMaxExpandedLength = 1023;

  // Reads the font file from the resource pack at once; a missing file logs
  // "Font '<name>' not found." and leaves the font empty, as does a wrong
  // signature (without a log line). The page textures are shared through
  // the texture manager, which loads them without mipmaps; mipmap is
  // accepted and not used.
  kaFont(const std::wstring& fileName, bool mipmap);
  ~kaFont();
  kaFont(const kaFont&) = delete;
  kaFont& operator=(const kaFont&) = delete;

  // Draws text as it stands; line feeds start new lines, each aligned about x.
  void Render(float x, float y, int align, const wchar_t* text);
  void Render(float x, float y, int align, const std::wstring& text) {
    Render(x, y, align, text.c_str());
  }
  // Wraps text at spaces to width w and aligns it in the box (bits 0-1
  // horizontally, bits 2-3 vertically). The text is not a format.
  void RenderBox(float x, float y, float w, float h, int align, const std::wstring& text);

  // Expands a format of the program (at most 1,023 characters kept), then
  // draws it as Render / RenderBox do. Text arguments are "%ls".
  template <typename... Args>
  void Printf(float x, float y, int align, kaFontFormat format, Args... args) {
    Render(x, y, align, Expand(format.text, args...));
  }
  template <typename... Args>
  void PrintfBox(float x, float y, float w, float h, int align, kaFontFormat format, Args... args) {
    RenderBox(x, y, w, h, align, Expand(format.text, args...));
  }

  // The expansion alone, cut as Printf cuts it.
  template <typename... Args>
  static std::wstring Format(kaFontFormat format, Args... args) {
    return Expand(format.text, args...);
  }

  // Without multiline the width of the first line, with it of the widest.
  float GetStringWidth(const wchar_t* text, bool multiline = true) const;
  float GetStringWidth(const std::wstring& text, bool multiline = true) const {
    return GetStringWidth(text.c_str(), multiline);
  }
  // (advance + tracking) x scale x proportion; 0 when the glyph has no sprite.
  float GetCharWidth(wchar_t character) const;

  // The colour of every glyph (ARGB, multiplies the page texels).
  void SetColor(uint32_t colour);
  uint32_t GetColor() const { return mColour; }

  float GetScale() const { return mScale; }
  void SetScale(float scale) { mScale = scale; }
  float GetProportion() const { return mProportion; }  // extra horizontal scale
  void SetProportion(float proportion) { mProportion = proportion; }
  float GetRotation() const { return mRotation; }  // radians, given to every glyph
  void SetRotation(float rotation) { mRotation = rotation; }
  float GetTracking() const { return mTracking; }  // extra advance after every glyph
  void SetTracking(float tracking) { mTracking = tracking; }
  float GetSpacing() const { return mSpacing; }  // line-height factor
  void SetSpacing(float spacing) { mSpacing = spacing; }
  float GetLineHeight() const { return mLineHeight; }
  void SetLineHeight(float lineHeight) { mLineHeight = lineHeight; }

  // What was read: glyph records (with or without a sprite) and pages.
  int GetGlyphCount() const { return int(mGlyphs.size()); }
  int GetPageCount() const { return int(mPages.size()); }
  bool IsEmpty() const { return mGlyphs.empty(); }
  // The glyph drawn for a character (the first record for one the font
  // lacks); null when that record has no sprite or the font is empty.
  const hgeSprite* GetGlyphSprite(wchar_t character) const;

  // The wrapping of RenderBox: text with line feeds put in at the breaks,
  // and the number of lines.
  std::wstring WrapText(const std::wstring& text, float width, int* lineCount) const;

 private:
  struct Glyph {
    std::unique_ptr<hgeSprite> sprite;  // null: its page is missing
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    float advance = 0.0f;
  };

  void Read(const uint8_t* data, size_t size);
  void ReadPages(const uint8_t* data, size_t size);
  void ReadChars(const uint8_t* data, size_t size);
  const Glyph* GlyphFor(wchar_t character) const;
  float LineStartX(float x, int align, const wchar_t* line) const;
  // WrapText through a few remembered results: a box drawn every frame is
  // wrapped once while its text, width and sizes stay.
  const std::wstring& CachedWrap(const std::wstring& text, float width, int* lineCount);

  // The expansion into the one text buffer all fonts share.
  static const std::wstring& Expand(const wchar_t* format, ...);

  std::wstring mPageFolder;
  std::vector<kaTextureEntry*> mPages;  // acquired; null entry: no such page
  bool mPagesRead = false;
  std::vector<Glyph> mGlyphs;
  std::vector<int32_t> mGlyphIndex;  // glyph number by character code 0-65,535
  float mLineHeight = 0.0f;
  float mScale = 1.0f;
  float mProportion = 1.0f;
  float mRotation = 0.0f;
  float mTracking = 0.0f;
  float mSpacing = 1.0f;
  uint32_t mColour = 0xFFFFFFFFu;

  struct Wrapped {
    std::wstring text;
    float width = 0.0f, scale = 0.0f, proportion = 0.0f, tracking = 0.0f;
    std::wstring wrapped;
    int lines = 0;
  };
  static constexpr size_t kWrapCacheSize = 8;
  std::vector<Wrapped> mWrapCache;
  size_t mWrapNext = 0;  // the entry the next new wrap replaces
};
