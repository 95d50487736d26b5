/*
 * Has the engine read an effect file, kaParticleEffect parse it, and wraps the resulting emitter
 * descriptions in an effect tied to this library. Shutdown only sets a flag that LoadFile checks;
 * effects already handed out are left alone.
 */
#include "particles/kaParticleLibrary.h"

#include "Utf8.h"
#include "kaEngine.h"
#include "particles/kaParticleEffect.h"

kaParticleLibrary::~kaParticleLibrary() {
  HGE* hge = GetEngine();
  if (mLiveEffects != 0 && hge) {
    hge->System_Log(L"Particle library destroyed with %d effect files loaded.", mLiveEffects);
  }
}

std::unique_ptr<kaParticleEffect> kaParticleLibrary::LoadFile(const std::string& fileName) {
  HGE* hge = GetEngine();
  if (!hge || mShutDown) return nullptr;
  const std::wstring wide = Utf8ToWide(fileName);
  uint32_t size = 0;
  void* data = hge->Resource_Load(wide.c_str(), &size);
  if (!data) {
    hge->System_Log(L"Particle effect %ls is missing.", wide.c_str());
    return nullptr;
  }
  std::vector<kaParticleEmitterParams> emitters;
  std::string error;
  // The view points straight into the engine's buffer, so parsing has to finish before the buffer
  // is freed.
  const bool ok = kaParticleEffect::Parse(std::string_view(static_cast<const char*>(data), size),
                                          emitters, error);
  // Freed before ok is looked at, so a failed parse gives the buffer back as well.
  hge->Resource_Free(data);
  if (!ok) {
    hge->System_Log(L"Particle effect %ls is unreadable: %s", wide.c_str(), error.c_str());
    return nullptr;
  }
  return std::make_unique<kaParticleEffect>(this, fileName, std::move(emitters));
}

void kaParticleLibrary::Shutdown() { mShutDown = true; }

std::unique_ptr<kaParticleLibrary> CreateParticleLibrary(uint32_t version) {
  if (version != kParticleLibraryVersion) return nullptr;
  return std::make_unique<kaParticleLibrary>();
}

void DestroyParticleLibrary(std::unique_ptr<kaParticleLibrary> library) { library.reset(); }
