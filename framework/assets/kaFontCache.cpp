#include "assets/kaFontCache.h"

namespace {
// A plain pointer, never a static object: the service is deleted by the
// shutdown sequence alone, not by a destructor at exit whose order against
// the other services' would be the linker's.
kaFontCache* gFontCache = nullptr;

// The fonts every screen uses, made at start-up so no screen waits for them.
constexpr const wchar_t* kPreloadedFonts[] = {
    L"Media\\fonts\\20_pink.fnt", L"Media\\fonts\\24_pink.fnt", L"Media\\fonts\\28_pink.fnt",
    L"Media\\fonts\\20_blue.fnt", L"Media\\fonts\\24_blue.fnt", L"Media\\fonts\\28_blue.fnt",
    L"Media\\fonts\\20_grey.fnt", L"Media\\fonts\\24_grey.fnt", L"Media\\fonts\\28_grey.fnt",
};
constexpr uint32_t kPreloadColour = 0xFFFFFFFFu;
constexpr float kPreloadTracking = 2.0f;
}  // namespace

kaFont* kaFontCache::GetFont(const std::wstring& fileName, uint32_t colour) {
  auto key = std::make_pair(fileName, colour);
  auto it = mFonts.find(key);
  if (it == mFonts.end()) {
    auto font = std::make_unique<kaFont>(fileName, false);
    font->SetColor(colour);
    it = mFonts.emplace(std::move(key), std::move(font)).first;
  }
  return it->second.get();
}

void kaFontCache::Preload() {
  for (const wchar_t* name : kPreloadedFonts) {
    GetFont(name, kPreloadColour)->SetTracking(kPreloadTracking);
  }
}

kaFontCache* GetFontCache() {
  if (!gFontCache) gFontCache = new kaFontCache();
  return gFontCache;
}

void DeleteFontCache() {
  delete gFontCache;
  gFontCache = nullptr;
}
