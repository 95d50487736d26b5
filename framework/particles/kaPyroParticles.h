// An effect file placed in the scene: its own library instance, one loaded
// file and a list of placed emitters, stepped in fixed 0.02 s steps whatever
// the frame rate. Emitters that have shown nothing for 0.2 s are dropped
// while auto-expire is on (it is from the start).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "particles/kaSpreadRandom.h"
#include "scene/kaRenderable.h"

class kaParticleEffect;
class kaParticleEmitter;
class kaParticleGraphics;
class kaParticleLibrary;

class kaPyroParticles : public kaRenderable {
 public:
  struct EmitterRecord {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float lastActive = 0.0f;  // clock of the last step it was active
    float origin = 0.0f;      // clock its time counts from
    std::unique_ptr<kaParticleEmitter> emitter;
    float spreadX = 0.0f, spreadY = 0.0f;
    float angle = 0.0f;  // radians
  };

  static constexpr float kStep = 0.02f;
  static constexpr float kExpireAfter = 0.2f;

  // At (0, 0), visible, alpha 1, no file.
  kaPyroParticles();
  explicit kaPyroParticles(const std::wstring& fileName);
  kaPyroParticles(const kaPyroParticles&) = delete;
  kaPyroParticles& operator=(const kaPyroParticles&) = delete;
  ~kaPyroParticles() override;

  // Releases the emitters and any previous file, then loads this one and
  // its textures. False (no file) when it cannot be loaded.
  bool LoadFile(const std::wstring& fileName);
  bool HasFile() const { return mFile != nullptr; }

  // Sets auto-expire and places the named emitter at (x, y) from now on,
  // offset at random within +-spread on each axis, turned by angle.
  bool FireAt(const std::wstring& name, float spreadX, float spreadY, float angle, float x,
              float y);
  // Places the named emitter with its time counted from startTime. False
  // when there is no file or no emitter of that name.
  bool AddEmitter(const std::wstring& name, float startTime, float angle, float x, float y,
                  float spreadX, float spreadY);
  void ClearEmitters();

  void Update(float dt);
  // Every emitter draws at the offset, in the order added, then is uncapped.
  void RenderAt(float offsetX, float offsetY) override;

  // Move the object, then every emitter to its new position.
  using kaRenderable::SetPosition;
  void SetPosition(const float pos[2]) override;
  void SetX(float x) override;
  void SetY(float y) override;

  void SetAutoExpire(bool on) { mAutoExpire = on; }
  bool IsAutoExpire() const { return mAutoExpire; }
  float GetClock() const { return mClock; }
  float GetStepRemainder() const { return mRemainder; }
  const std::vector<EmitterRecord>& GetEmitters() const { return mEmitters; }
  kaParticleEffect* GetFile() const { return mFile.get(); }

 private:
  void MoveEmitters();
  void MoveStep(float step);
  void EmitStep(float step);
  void RemoveExpiredEmitters(float after);

  std::unique_ptr<kaParticleLibrary> mLibrary;
  std::unique_ptr<kaParticleEffect> mFile;
  std::unique_ptr<kaParticleGraphics> mDevice;
  std::vector<EmitterRecord> mEmitters;
  bool mAutoExpire = true;
  float mClock = 0.0f;
  float mRemainder = 0.0f;
  kaSpreadRandom mSpread;  // the emit offsets
};
