#include "Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "DdsWriter.h"

namespace {

constexpr const char* kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

constexpr uint32_t kPink = 0xFF7EB9;
constexpr uint32_t kBlue = 0x5AA0F0;
constexpr uint32_t kGrey = 0xB4B4B4;
constexpr uint32_t kWhite = 0xFFFFFF;

constexpr int kPageSize = 256;
constexpr int kGlyphPadding = 1;  // clear pixels between glyphs, so filtering never mixes two

void PutU8(std::vector<uint8_t>& out, unsigned v) { out.push_back(uint8_t(v)); }
void PutU16(std::vector<uint8_t>& out, unsigned v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void PutS32(std::vector<uint8_t>& out, int32_t v) {
  const auto u = uint32_t(v);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(u >> shift));
}
// A block: type, length counting its own four bytes, data.
void PutBlock(std::vector<uint8_t>& out, uint8_t type, const std::vector<uint8_t>& data) {
  out.push_back(type);
  PutS32(out, int32_t(data.size() + 4));
  out.insert(out.end(), data.begin(), data.end());
}

// FreeType handles, freed on every path.
struct FreeTypeFace {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~FreeTypeFace() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

// One rasterised glyph before packing: coverage rows, top row first.
struct Bitmap {
  uint16_t id;
  int width, height;
  int left, top, advance;
  std::vector<uint8_t> coverage;
};

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string StemOf(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

const std::vector<FontFace>& RegisteredFonts() {
  static const std::vector<FontFace> fonts = {
      {"Media/fonts/20_pink.fnt", kSansBold, 20, kPink},
      {"Media/fonts/24_pink.fnt", kSansBold, 24, kPink},
      {"Media/fonts/28_pink.fnt", kSansBold, 28, kPink},
      {"Media/fonts/20_blue.fnt", kSansBold, 20, kBlue},
      {"Media/fonts/24_blue.fnt", kSansBold, 24, kBlue},
      {"Media/fonts/28_blue.fnt", kSansBold, 28, kBlue},
      {"Media/fonts/20_grey.fnt", kSansBold, 20, kGrey},
      {"Media/fonts/24_grey.fnt", kSansBold, 24, kGrey},
      {"Media/fonts/28_grey.fnt", kSansBold, 28, kGrey},
      // Drawn in white: their users colour them.
      {"Media/fonts/arial.fnt", kSans, 15, kWhite},
      {"Media/fonts/TektonPro.fnt", kSansBold, 20, kWhite},
  };
  return fonts;
}

// The font file, version 2, little-endian:
//   'B' 'M' 'F' 2
//   block 1 info:   s16 font size, u8 flags, u8 charset, u16 stretch (100),
//                   u8 antialiasing, u8 x4 padding, u8 x2 spacing, zero-ended name
//   block 2 common: u16 line height, u16 base, u16 page width, u16 page height,
//                   u16 page count, u8 flags
//   block 3 pages:  the page names, each zero-ended, all of one length
//   block 4 chars:  18 bytes per glyph: u16 id, x, y, width, height; s16 x
//                   offset, y offset, x advance; u8 page, u8 channel (15: all)
// Each block is u8 type, s32 length counting its own four bytes, then the data.
bool WriteFontFile(const FontFileData& font, std::vector<uint8_t>& out) {
  if (font.pages.empty() || font.pages.size() > 255) return false;
  const size_t nameLength = font.pages.front().size();
  for (const std::string& page : font.pages) {
    if (page.empty() || page.size() != nameLength || page.find('\0') != std::string::npos)
      return false;
  }
  out = {'B', 'M', 'F', 2};

  std::vector<uint8_t> info;
  PutU16(info, font.lineHeight);
  PutU8(info, 0);
  PutU8(info, 0);
  PutU16(info, 100);
  PutU8(info, 1);
  for (int i = 0; i < 4; ++i) PutU8(info, 0);
  PutU8(info, kGlyphPadding);
  PutU8(info, kGlyphPadding);
  for (char c : std::string("DejaVu")) PutU8(info, uint8_t(c));
  PutU8(info, 0);
  PutBlock(out, 1, info);

  std::vector<uint8_t> common;
  PutU16(common, font.lineHeight);
  PutU16(common, font.base);
  PutU16(common, font.pageWidth);
  PutU16(common, font.pageHeight);
  PutU16(common, unsigned(font.pages.size()));
  PutU8(common, 0);
  PutBlock(out, 2, common);

  std::vector<uint8_t> pages;
  for (const std::string& page : font.pages) {
    pages.insert(pages.end(), page.begin(), page.end());
    pages.push_back(0);
  }
  PutBlock(out, 3, pages);

  std::vector<uint8_t> chars;
  for (const FontGlyph& g : font.glyphs) {
    PutU16(chars, g.id);
    PutU16(chars, g.x);
    PutU16(chars, g.y);
    PutU16(chars, g.width);
    PutU16(chars, g.height);
    PutU16(chars, uint16_t(g.xOffset));
    PutU16(chars, uint16_t(g.yOffset));
    PutU16(chars, uint16_t(g.xAdvance));
    PutU8(chars, g.page);
    PutU8(chars, 15);
  }
  PutBlock(out, 4, chars);
  return true;
}

bool RasteriseFont(const FontFace& face, std::vector<PackFile>& files, std::string& error) {
  FreeTypeFace ft;
  if (FT_Init_FreeType(&ft.library) != 0) {
    error = "cannot start FreeType";
    return false;
  }
  if (FT_New_Face(ft.library, face.ttf.c_str(), 0, &ft.face) != 0 ||
      FT_Set_Pixel_Sizes(ft.face, 0, FT_UInt(face.pixelSize)) != 0) {
    error = "cannot load the outline font " + face.ttf + " for " + face.name;
    return false;
  }
  const FT_Size_Metrics& metrics = ft.face->size->metrics;
  const int ascender = int((metrics.ascender + 63) >> 6);

  // Space first: the first record is what a missing character draws.
  std::vector<uint16_t> codes;
  for (uint16_t c = 32; c <= 126; ++c) codes.push_back(c);
  for (uint16_t c = 160; c <= 255; ++c) codes.push_back(c);

  std::vector<Bitmap> bitmaps;
  for (uint16_t code : codes) {
    if (FT_Load_Char(ft.face, code, FT_LOAD_RENDER) != 0) {
      error = "cannot rasterise character " + std::to_string(code) + " of " + face.name;
      return false;
    }
    const FT_GlyphSlot slot = ft.face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    Bitmap b{code,
             int(bm.width),
             int(bm.rows),
             slot->bitmap_left,
             slot->bitmap_top,
             int((slot->advance.x + 32) >> 6),
             {}};
    if (b.width + 2 * kGlyphPadding > kPageSize || b.height + 2 * kGlyphPadding > kPageSize) {
      error = "a glyph of " + face.name + " does not fit a page";
      return false;
    }
    b.coverage.resize(size_t(b.width) * size_t(b.height));
    for (int y = 0; y < b.height; ++y) {
      const unsigned char* row = bm.buffer + std::ptrdiff_t(y) * bm.pitch;
      std::copy(row, row + b.width, b.coverage.begin() + std::ptrdiff_t(y) * b.width);
    }
    bitmaps.push_back(std::move(b));
  }

  // Rows of glyphs across each page, a new page when one is full. Clear
  // pixels keep the glyph colour so filtered edges do not darken.
  FontFileData font;
  font.lineHeight = uint16_t((metrics.height + 32) >> 6);
  font.base = uint16_t(ascender);
  font.pageWidth = kPageSize;
  font.pageHeight = kPageSize;
  std::vector<std::vector<uint32_t>> pages;
  int penX = kGlyphPadding, penY = kGlyphPadding, rowHeight = 0;
  for (const Bitmap& b : bitmaps) {
    FontGlyph g;
    g.id = b.id;
    g.xOffset = int16_t(b.left);
    g.yOffset = int16_t(ascender - b.top);
    g.xAdvance = int16_t(b.advance);
    if (b.width > 0 && b.height > 0) {
      if (penX + b.width + kGlyphPadding > kPageSize) {
        penX = kGlyphPadding;
        penY += rowHeight + kGlyphPadding;
        rowHeight = 0;
      }
      if (pages.empty() || penY + b.height + kGlyphPadding > kPageSize) {
        pages.emplace_back(size_t(kPageSize) * kPageSize, face.colour & 0xFFFFFFu);
        penX = penY = kGlyphPadding;
        rowHeight = 0;
      }
      std::vector<uint32_t>& page = pages.back();
      for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
          const uint32_t alpha = b.coverage[size_t(y) * size_t(b.width) + size_t(x)];
          page[size_t(penY + y) * kPageSize + size_t(penX + x)] =
              alpha << 24 | (face.colour & 0xFFFFFFu);
        }
      }
      g.x = uint16_t(penX);
      g.y = uint16_t(penY);
      g.width = uint16_t(b.width);
      g.height = uint16_t(b.height);
      g.page = uint8_t(pages.size() - 1);
      penX += b.width + kGlyphPadding;
      rowHeight = std::max(rowHeight, b.height);
    }
    font.glyphs.push_back(g);
  }
  if (pages.empty()) pages.emplace_back(size_t(kPageSize) * kPageSize, 0u);
  if (pages.size() > 10) {
    error = face.name + " needs over ten pages";  // names would differ in length
    return false;
  }

  const std::string stem = StemOf(BaseName(face.name));
  const std::string folder = FolderOf(face.name);
  for (size_t i = 0; i < pages.size(); ++i) {
    const std::string pageName = stem + "_" + std::to_string(i) + ".dds";
    PackFile file{folder + pageName, {}};
    if (!WriteDds(pages[i], kPageSize, kPageSize, DdsFormat::A8R8G8B8, file.data)) {
      error = "cannot write " + file.name;
      return false;
    }
    font.pages.push_back(pageName);
    files.push_back(std::move(file));
  }
  PackFile fnt{face.name, {}};
  if (!WriteFontFile(font, fnt.data)) {
    error = "cannot write " + face.name;
    return false;
  }
  files.push_back(std::move(fnt));
  return true;
}

bool RasteriseFonts(std::vector<PackFile>& files, std::string& error) {
  for (const FontFace& face : RegisteredFonts()) {
    if (!RasteriseFont(face, files, error)) return false;
  }
  return true;
}
