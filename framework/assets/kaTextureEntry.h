// One shared texture file: loaded on the first reference, freed with the
// last, with a 1-bit alpha mask for pixel-exact hit tests (cached in a .bit
// file of the user's cache folder).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hge.h"

class kaTextureEntry {
 public:
  explicit kaTextureEntry(std::wstring fileName);
  ~kaTextureEntry();
  kaTextureEntry(const kaTextureEntry&) = delete;
  kaTextureEntry& operator=(const kaTextureEntry&) = delete;

  // Loads the texture when none is loaded, then adds a reference. 0 when the
  // file could not be loaded (the reference counts all the same).
  HTEXTURE Acquire();
  // Drops a reference (nothing with none); the last one frees the texture
  // and the mask. The references left.
  int Release();
  // Bit (x, y) of the alpha mask: the pixel's alpha is not 0. False when no
  // texture is loaded or the point lies outside the image.
  bool TestPixel(int x, int y);
  void LoadAlphaMask();
  void FreeAlphaMask();

  const std::wstring& GetFileName() const { return mFileName; }
  HTEXTURE GetTexture() const { return mTexture; }
  int GetReferenceCount() const { return mRefCount; }
  int GetWidth() const { return mWidth; }
  int GetHeight() const { return mHeight; }
  int GetAllocatedWidth() const { return mAllocWidth; }
  int GetAllocatedHeight() const { return mAllocHeight; }

 private:
  std::wstring mFileName;
  HTEXTURE mTexture = 0;
  int mRefCount = 0;
  std::vector<uint8_t> mMask;  // empty while not loaded
  int mWidth = 0;
  int mHeight = 0;
  int mAllocWidth = 0;
  int mAllocHeight = 0;
};

// Bytes of one mask row for an image w pixels wide: w / 8 + 1.
int AlphaMaskRowBytes(int width);
// The whole .bit file for an image: height rows, then a 10-byte zero tail.
size_t AlphaMaskFileSize(int width, int height);
// Computes a mask from ARGB pixels whose rows are stride pixels apart.
std::vector<uint8_t> BuildAlphaMaskFromPixels(const uint32_t* pixels, int width, int height,
                                              int stride);
