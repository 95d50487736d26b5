#include "assets/kaTextureEntry.h"

#include <string>

#include "ResourcePack.h"
#include "UserFolders.h"
#include "Utf8.h"
#include "kaEngine.h"

namespace {

// The cache's name: the texture's with its extension replaced by "bit"
// ("x.dds" -> "x.bit"; a name without one gets ".bit" added).
std::wstring CacheName(const std::wstring& textureName) {
  const size_t slash = textureName.find_last_of(L"/\\");
  const size_t dot = textureName.rfind(L'.');
  const bool hasExtension =
      dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash);
  return (hasExtension ? textureName.substr(0, dot) : textureName) + L".bit";
}

// Where the cache lives in the user's cache folder; empty for a name that is
// absolute or climbs out with "..", which gets no cache file.
std::string UserCachePath(const std::wstring& cacheName) {
  const std::string normalised = NormaliseResourceName(WideToUtf8(cacheName));
  if (normalised.empty()) return {};
  return UserCacheFolder() + "/" + kGameFolderName + "/" + normalised;
}

// The cache file's bytes when it is exactly the expected size.
bool ReadCacheFile(const std::string& path, size_t expected, std::vector<uint8_t>& out) {
  std::vector<uint8_t> data;
  if (!ReadWholeFile(path, data) || data.size() != expected) return false;
  out = std::move(data);
  return true;
}

// Replaced whole, so a reader never sees half a cache; a lost cache is only
// built again, so it is not synced to the disk. Failures leave nothing behind.
bool WriteCacheFile(const std::string& path, const std::vector<uint8_t>& data) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || !MakeFolders(path.substr(0, slash))) return false;
  return ReplaceFile(path, data.data(), data.size(), 0666, false);
}

// Computes the mask of a texture file of the expected size from its pixels,
// loading it for the purpose, and writes it to cachePath (when not empty).
// A texture that cannot be loaded or locked, or no longer has that size,
// gives a mask with no pixel set, which is not cached.
std::vector<uint8_t> BuildAlphaMask(HGE* hge, const std::wstring& textureName,
                                    const std::string& cachePath, int width, int height) {
  HTEXTURE texture = hge->Texture_Load(textureName.c_str(), 0, false);
  const uint32_t* pixels = nullptr;
  int stride = 0;
  if (texture && hge->Texture_GetWidth(texture, true) == width &&
      hge->Texture_GetHeight(texture, true) == height) {
    stride = hge->Texture_GetWidth(texture, false);
    pixels = stride >= width ? hge->Texture_Lock(texture, true, 0, 0, 0, 0) : nullptr;
  }
  std::vector<uint8_t> mask;
  if (pixels) {
    mask = BuildAlphaMaskFromPixels(pixels, width, height, stride);
    hge->Texture_Unlock(texture);
  }
  if (texture) hge->Texture_Free(texture);
  if (!pixels) {
    hge->System_Log(L"No alpha mask for %ls: the picture did not load; nothing on it is hit.",
                    textureName.c_str());
    return std::vector<uint8_t>(AlphaMaskFileSize(width, height), 0);
  }
  if (!cachePath.empty()) WriteCacheFile(cachePath, mask);
  return mask;
}

}  // namespace

int AlphaMaskRowBytes(int width) { return width / 8 + 1; }

size_t AlphaMaskFileSize(int width, int height) {
  if (width < 0 || height < 0) return 10;
  return size_t(height) * size_t(AlphaMaskRowBytes(width)) + 10;
}

std::vector<uint8_t> BuildAlphaMaskFromPixels(const uint32_t* pixels, int width, int height,
                                              int stride) {
  std::vector<uint8_t> mask(AlphaMaskFileSize(width, height), 0);
  if (!pixels || width <= 0 || height <= 0 || stride < width) return mask;
  const size_t rowBytes = size_t(AlphaMaskRowBytes(width));
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = pixels + size_t(y) * size_t(stride);
    uint8_t* out = mask.data() + size_t(y) * rowBytes;
    for (int x = 0; x < width; ++x) {
      if (row[x] > 0x00FFFFFFu) out[x / 8] |= uint8_t(1u << (x % 8));
    }
  }
  return mask;
}

kaTextureEntry::kaTextureEntry(std::wstring fileName) : mFileName(std::move(fileName)) {}

kaTextureEntry::~kaTextureEntry() {
  if (mTexture) {
    if (HGE* hge = GetEngine()) hge->Texture_Free(mTexture);
  }
}

HTEXTURE kaTextureEntry::Acquire() {
  HGE* hge = GetEngine();
  if (!mTexture && hge) {
    mTexture = hge->Texture_Load(mFileName.c_str(), 0, false);
    if (mTexture) {
      mWidth = hge->Texture_GetWidth(mTexture, true);
      mHeight = hge->Texture_GetHeight(mTexture, true);
      mAllocWidth = hge->Texture_GetWidth(mTexture, false);
      mAllocHeight = hge->Texture_GetHeight(mTexture, false);
    }
  }
  ++mRefCount;
  return mTexture;
}

int kaTextureEntry::Release() {
  if (mRefCount <= 0) return 0;
  if (--mRefCount == 0) {
    if (mTexture) {
      if (HGE* hge = GetEngine()) hge->Texture_Free(mTexture);
    }
    mTexture = 0;
    FreeAlphaMask();
  }
  return mRefCount;
}

bool kaTextureEntry::TestPixel(int x, int y) {
  if (!mTexture || x < 0 || y < 0 || x >= mWidth || y >= mHeight) return false;
  if (mMask.empty()) LoadAlphaMask();
  const size_t at = size_t(y) * size_t(AlphaMaskRowBytes(mWidth)) + size_t(x / 8);
  if (at >= mMask.size()) return false;
  return (mMask[at] >> (x % 8)) & 1;
}

void kaTextureEntry::LoadAlphaMask() {
  HGE* hge = GetEngine();
  if (!mTexture || !hge) return;
  const size_t expected = AlphaMaskFileSize(mWidth, mHeight);
  const std::wstring cacheName = CacheName(mFileName);

  // A cache of any other size is stale or damaged: it is built again.
  uint32_t size = 0;
  if (void* data = hge->Resource_Load(cacheName.c_str(), &size)) {
    if (size == expected) {
      const auto* bytes = static_cast<const uint8_t*>(data);
      mMask.assign(bytes, bytes + size);
    }
    hge->Resource_Free(data);
    if (!mMask.empty()) return;
  }
  const std::string cachePath = UserCachePath(cacheName);
  if (!cachePath.empty() && ReadCacheFile(cachePath, expected, mMask)) return;
  mMask = BuildAlphaMask(hge, mFileName, cachePath, mWidth, mHeight);
}

void kaTextureEntry::FreeAlphaMask() {
  mMask.clear();
  mMask.shrink_to_fit();
}
