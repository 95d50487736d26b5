// One placed instance of an effect file's emitter: its own particles, aged
// and moved by Move, created by Emit at the place given, drawn by Render.
// Every instance comes from kaParticleEffect::GetEmitter and must be
// destroyed (released) before that effect file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "hge.h"

class kaParticleEffect;

// An emitter as an effect file describes it (see kaParticleEffect.cpp).
struct kaParticleEmitterParams {
  std::string name;                          // UTF-8, as looked up
  std::wstring texture;                      // empty: solid squares in the particle colour
  float rect[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // x, y, w, h in pixels; w or h 0: whole texture
  int blend = BLEND_ADD;
  float duration = 0.5f;                   // seconds of emission after the time origin; 0: for ever
  float rate = 0.0f;                       // particles per second while emitting
  int burst = 0;                           // particles made by the first emission
  float lifeMin = 1.0f, lifeMax = 1.0f;    // seconds
  float speedMin = 0.0f, speedMax = 0.0f;  // pixels per second
  float direction = -1.5707964f;           // radians; 0 is +x, -pi/2 up the screen
  float spread = 6.2831855f;               // radians, the whole width of the cone
  float gravity[2] = {0.0f, 0.0f};         // pixels per second squared
  float drag = 0.0f;                       // share of the speed lost per second, 0..10
  float area[2] = {0.0f, 0.0f};            // width and height of the box about the emit point
  float sizeStart = 8.0f, sizeEnd = 8.0f;  // drawn width in pixels (height keeps the aspect)
  float sizeVar = 0.0f;                    // 0..1: both sizes times a random 1 +- sizeVar
  float spinMin = 0.0f, spinMax = 0.0f;    // radians per second
  uint32_t colourStart = 0xFFFFFFFFu, colourEnd = 0x00FFFFFFu;  // ARGB over the life
  int cap = 200;  // particles alive at most until uncapped
};

class kaParticleEmitter {
 public:
  struct Particle {
    float x, y, vx, vy;
    float angle, spin;
    float sizeStart, sizeEnd;
    float age, life;
  };

  kaParticleEmitter(const kaParticleEmitter&) = delete;
  kaParticleEmitter& operator=(const kaParticleEmitter&) = delete;
  // Releases the instance: its effect file counts it gone.
  ~kaParticleEmitter();

  // Makes the particles of one step at (x, y); time is seconds since the
  // instance's origin. With interpolate they are spread along the way from
  // the previous emit point. No particles once the duration has passed.
  void Emit(float time, float step, float x, float y, float z, bool interpolate);
  // Ages and moves the particles; those past their life go.
  void Move(float time, float step);
  // Still emitting, or particles still shown.
  bool IsActive() const;
  // Lifts the file's particle cap (a hard limit stays).
  void Uncap() { mCapped = false; }
  void Render(float offsetX, float offsetY, float z);

  const kaParticleEmitterParams& GetParams() const { return *mParams; }
  const std::vector<Particle>& GetParticles() const { return mParticles; }
  size_t GetParticleCount() const { return mParticles.size(); }
  bool IsCapped() const { return mCapped; }

  // Never more particles than this, capped or not.
  static constexpr size_t kHardLimit = 4000;

 private:
  friend class kaParticleEffect;
  kaParticleEmitter(kaParticleEffect* effect, const kaParticleEmitterParams* params);

  kaParticleEffect* mEffect;
  const kaParticleEmitterParams* mParams;
  std::vector<Particle> mParticles;
  float mResidue = 0.0f;  // particles owed to the next emission
  float mLastTime = 0.0f;
  float mPrevX = 0.0f, mPrevY = 0.0f;
  bool mEmitted = false;
  bool mCapped = true;
};
