// The bitmap fonts of the pack: DejaVu rasterised with FreeType into font
// files of block format version 2 with A8R8G8B8 DDS page textures, and the
// writer of that format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PackFile.h"

// One font the pack holds.
struct FontFace {
  std::string name;  // the font file in the pack, e.g. "Media/fonts/20_pink.fnt"
  std::string ttf;   // the outline font it is rasterised from
  int pixelSize;     // em size in pixels
  uint32_t colour;   // glyph colour, 0xRRGGBB; coverage goes to alpha
};

const std::vector<FontFace>& RegisteredFonts();

// One glyph record of a font file.
struct FontGlyph {
  uint16_t id = 0;
  uint16_t x = 0, y = 0, width = 0, height = 0;  // rectangle on its page
  int16_t xOffset = 0, yOffset = 0, xAdvance = 0;
  uint8_t page = 0;
};

// What a font file holds; glyphs in file order (the first is the fallback).
struct FontFileData {
  uint16_t lineHeight = 0;
  uint16_t base = 0;  // baseline below the line top
  uint16_t pageWidth = 0;
  uint16_t pageHeight = 0;
  std::vector<std::string> pages;  // plain file names, all of one length
  std::vector<FontGlyph> glyphs;
};

// The version 2 file (layout in kaFont.h and beside the writer). False when
// the page names differ in length, are empty, or there are over 255 of them.
bool WriteFontFile(const FontFileData& font, std::vector<uint8_t>& out);

// Rasterises characters 32-126 and 160-255 (space first) onto as many
// pages as they need; appends the font file and its pages to files. False
// with error set when the outline font does not load.
bool RasteriseFont(const FontFace& face, std::vector<PackFile>& files, std::string& error);

// Every registered font with its pages.
bool RasteriseFonts(std::vector<PackFile>& files, std::string& error);
