// The one shared store of fonts by (file, colour). It owns them; callers keep
// the pointers for the life of the program and never delete a font. A font's
// properties are shared by everyone who asked for that pair.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "assets/kaFont.h"

class kaFontCache {
 public:
  // The font of that exact pair, made on the first request (an empty font
  // when its file is missing, cached all the same). Never null.
  kaFont* GetFont(const std::wstring& fileName, uint32_t colour);
  // The nine 20/24/28 pink/blue/grey fonts in white with tracking 2.0.
  void Preload();
  size_t GetFontCount() const { return mFonts.size(); }

 private:
  std::map<std::pair<std::wstring, uint32_t>, std::unique_ptr<kaFont>> mFonts;
};

// Created empty on the first call. Deleted by the shutdown sequence before
// the texture manager (the fonts hold references to their page textures).
kaFontCache* GetFontCache();
void DeleteFontCache();
