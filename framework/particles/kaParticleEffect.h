// A loaded effect file: named emitter descriptions, their textures, and the
// count of emitter instances handed out and not yet released.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hge.h"
#include "particles/kaParticleEmitter.h"

class kaParticleLibrary;

class kaParticleEffect {
 public:
  kaParticleEffect(kaParticleLibrary* library, std::string fileName,
                   std::vector<kaParticleEmitterParams> emitters);
  kaParticleEffect(const kaParticleEffect&) = delete;
  kaParticleEffect& operator=(const kaParticleEffect&) = delete;
  // Deletes the file; its textures must be released and its emitters gone
  // (a leftover is logged).
  ~kaParticleEffect();

  // Takes one reference on each emitter's texture (once until released).
  void CreateTextures();
  void ReleaseTextures();
  bool HasTextures() const { return mTexturesCreated; }

  // A new, independent instance of the named emitter; null when the file has
  // none of that name.
  std::unique_ptr<kaParticleEmitter> GetEmitter(const std::string& name);
  int GetLiveEmitters() const { return mLiveEmitters; }

  const std::string& GetFileName() const { return mFileName; }
  const std::vector<kaParticleEmitterParams>& GetEmitterParams() const { return mEmitters; }
  kaParticleLibrary* GetLibrary() const { return mLibrary; }
  // The texture of emitter description i (0 before CreateTextures).
  HTEXTURE GetTexture(size_t index) const;

  // Reads an effect file's text; false with error (naming the line) when it
  // is malformed, has no emitter or repeats a name.
  static bool Parse(std::string_view text, std::vector<kaParticleEmitterParams>& emitters,
                    std::string& error);

 private:
  friend class kaParticleEmitter;

  kaParticleLibrary* mLibrary;
  std::string mFileName;
  std::vector<kaParticleEmitterParams> mEmitters;
  std::vector<HTEXTURE> mTextures;
  bool mTexturesCreated = false;
  int mLiveEmitters = 0;
};
