// The shared textures by file name (exact, case-sensitive), owning their entries.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "assets/kaTextureEntry.h"

class kaTextureManager {
 public:
  // The entry of that name; the first request makes an unloaded one. Never null.
  kaTextureEntry* GetTexture(const std::wstring& fileName);

 private:
  std::map<std::wstring, std::unique_ptr<kaTextureEntry>> mEntries;
};

// Created empty on the first call; deleted by the shutdown sequence.
kaTextureManager* GetTextureManager();
void DeleteTextureManager();
