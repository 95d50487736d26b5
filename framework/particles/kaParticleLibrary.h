// The particle-effect library: loads effect files (their emitters drawn
// through a graphics adapter) and gives their emitters the particle
// variation of its own generator. One instance per effect object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "particles/kaSpreadRandom.h"

class kaParticleEffect;
class kaParticleGraphics;

constexpr uint32_t kParticleLibraryVersion = 0x10109;

class kaParticleLibrary {
 public:
  kaParticleLibrary() = default;
  kaParticleLibrary(const kaParticleLibrary&) = delete;
  kaParticleLibrary& operator=(const kaParticleLibrary&) = delete;
  // Logs any effect file still loaded.
  ~kaParticleLibrary();

  // The adapter all drawing goes through (not owned; null draws nothing).
  void SetDevice(kaParticleGraphics* device) { mDevice = device; }
  kaParticleGraphics* GetDevice() const { return mDevice; }

  // Loads an effect file through the engine (UTF-8 name, "\" or "/"); null
  // and one log line when it is missing or malformed, or after Shutdown.
  std::unique_ptr<kaParticleEffect> LoadFile(const std::string& fileName);
  // No more files load.
  void Shutdown();
  bool IsShutDown() const { return mShutDown; }

  int GetLiveEffects() const { return mLiveEffects; }
  kaSpreadRandom& GetRandom() { return mRandom; }

 private:
  friend class kaParticleEffect;

  kaParticleGraphics* mDevice = nullptr;
  kaSpreadRandom mRandom;
  int mLiveEffects = 0;
  bool mShutDown = false;
};

// A library for that interface version; null for any other.
std::unique_ptr<kaParticleLibrary> CreateParticleLibrary(uint32_t version);
void DestroyParticleLibrary(std::unique_ptr<kaParticleLibrary> library);
