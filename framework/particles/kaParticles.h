// A .psi particle system placed in the scene: drawn with one sprite cut from
// a texture, optionally following another object at an offset. Its owner
// fires and stops the system and decides when it is active; only an active
// object moves with its target and ages its particles. The particles' alpha
// comes from the .psi file alone: a layer's alpha leaves them as they are.
#pragma once

#include <memory>
#include <string>

#include "hgeParticleSystem.h"
#include "hgeSprite.h"
#include "scene/kaRenderable.h"
#include "scene/kaUpdateable.h"

class kaTextureEntry;

class kaParticles : public kaRenderable, public kaUpdateable {
 public:
  // Takes one reference on texture (may be null: solid squares), cuts the
  // sprite from the rectangle with its hot spot at the centre and the blend
  // mode, loads the system and puts the emitter and its particles at (x, y).
  // Not active, not fired.
  kaParticles(kaTextureEntry* texture, float x, float y, const std::wstring& psiFile, float srcX,
              float srcY, float srcWidth, float srcHeight, int blend);
  kaParticles(const kaParticles&) = delete;
  kaParticles& operator=(const kaParticles&) = delete;
  ~kaParticles() override;

  // Draws the particles shifted by the offset.
  void RenderAt(float offsetX, float offsetY) override;
  void SetAlpha(float /*alpha*/) override {}
  float GetAlpha() const override { return 0.0f; }
  // Only while active: follows the target, moves the emitter without moving
  // the particles in flight, then steps the system.
  void Update(float dt) override;

  // With a target, moves there (plus the offset) at once; null stops following.
  void Follow(kaMovable* target, float offsetX, float offsetY);
  // Moves to the target's position plus the offset (a target must be set).
  void SnapToTarget();

  hgeParticleSystem* GetParticleSystem() { return mSystem.get(); }
  bool IsActive() const { return mActive; }
  void SetActive(bool active) { mActive = active; }
  kaMovable* GetTarget() const { return mTarget; }

 private:
  std::unique_ptr<hgeSprite> mSprite;
  std::unique_ptr<hgeParticleSystem> mSystem;
  kaMovable* mTarget = nullptr;
  kaTextureEntry* mTexture = nullptr;
  bool mActive = false;
  float mOffsetX = 0.0f;
  float mOffsetY = 0.0f;
};
