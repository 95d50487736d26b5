#include "assets/kaTextureManager.h"

namespace {
// A plain pointer, never a static object: the service is deleted by the
// shutdown sequence alone, not by a destructor at exit whose order against
// the other services' would be the linker's.
kaTextureManager* gTextureManager = nullptr;
}  // namespace

kaTextureEntry* kaTextureManager::GetTexture(const std::wstring& fileName) {
  auto it = mEntries.find(fileName);
  if (it == mEntries.end()) {
    it = mEntries.emplace(fileName, std::make_unique<kaTextureEntry>(fileName)).first;
  }
  return it->second.get();
}

kaTextureManager* GetTextureManager() {
  if (!gTextureManager) gTextureManager = new kaTextureManager();
  return gTextureManager;
}

void DeleteTextureManager() {
  delete gTextureManager;
  gTextureManager = nullptr;
}
