#include "assets/kaTextureManager.h"

namespace {
std::unique_ptr<kaTextureManager> gTextureManager;
}  // namespace

kaTextureEntry* kaTextureManager::GetTexture(const std::wstring& fileName) {
  auto it = mEntries.find(fileName);
  if (it == mEntries.end()) {
    it = mEntries.emplace(fileName, std::make_unique<kaTextureEntry>(fileName)).first;
  }
  return it->second.get();
}

kaTextureManager* GetTextureManager() {
  if (!gTextureManager) gTextureManager = std::make_unique<kaTextureManager>();
  return gTextureManager.get();
}

void DeleteTextureManager() { gTextureManager.reset(); }
