/*
 * Plays the emitters of one loaded effect file on a clock that advances in whole steps only.
 * Update banks the frame time and spends it step by step, moving and then emitting, and afterwards
 * drops idle emitters; RenderAt only draws and uncaps. A file must be loaded before an emitter can
 * be placed, and loading another one clears those already placed.
 */
#include "particles/kaPyroParticles.h"

#include <cmath>

#include "Utf8.h"
#include "kaEngine.h"
#include "particles/kaParticleEffect.h"
#include "particles/kaParticleEmitter.h"
#include "particles/kaParticleGraphics.h"
#include "particles/kaParticleLibrary.h"

namespace {

// Frame times are sums of float steps: 0.05 - 0.02 - 0.02 + 0.01 falls a
// hair short of 0.02, and that step must still run.
constexpr float kStepTolerance = 1.0e-5f;

}  // namespace

kaPyroParticles::kaPyroParticles()
    : mLibrary(CreateParticleLibrary(kParticleLibraryVersion)),
      mDevice(std::make_unique<kaParticleGraphics>(GetEngine())) {
  mLibrary->SetDevice(mDevice.get());
}

kaPyroParticles::kaPyroParticles(const std::wstring& fileName) : kaPyroParticles() {
  LoadFile(fileName);
}

// The emitters belong to the file, and the file to the library: they go
// first, then the file's textures and the file, then the library, and the
// drawing adapter last.
kaPyroParticles::~kaPyroParticles() {
  ClearEmitters();
  if (mFile) mFile->ReleaseTextures();
  mFile.reset();
  mLibrary->Shutdown();
  DestroyParticleLibrary(std::move(mLibrary));
  mDevice.reset();
}

bool kaPyroParticles::LoadFile(const std::wstring& fileName) {
  // The emitters came from the old file and go before it. A failed load does not bring the old
  // file back.
  ClearEmitters();
  if (mFile) mFile->ReleaseTextures();
  mFile.reset();
  mFile = mLibrary->LoadFile(WideToUtf8(fileName));
  if (!mFile) return false;
  mFile->CreateTextures();
  return true;
}

bool kaPyroParticles::FireAt(const std::wstring& name, float spreadX, float spreadY, float angle,
                             float x, float y) {
  mAutoExpire = true;
  return AddEmitter(name, mClock, angle, x, y, spreadX, spreadY);
}

bool kaPyroParticles::AddEmitter(const std::wstring& name, float startTime, float angle, float x,
                                 float y, float spreadX, float spreadY) {
  if (!mFile) return false;
  std::unique_ptr<kaParticleEmitter> emitter = mFile->GetEmitter(WideToUtf8(name));
  if (!emitter) {
    if (HGE* hge = GetEngine()) {
      hge->System_Log(L"Particle effect %ls has no emitter %ls.",
                      Utf8ToWide(mFile->GetFileName()).c_str(), name.c_str());
    }
    return false;
  }
  EmitterRecord record;
  record.x = x;
  record.y = y;
  record.z = 0.0f;
  // Counting from startTime gives a new emitter the whole expiry time to show something.
  record.lastActive = startTime;
  record.origin = startTime;
  record.emitter = std::move(emitter);
  record.spreadX = spreadX;
  record.spreadY = spreadY;
  record.angle = angle;
  mEmitters.push_back(std::move(record));
  return true;
}

void kaPyroParticles::ClearEmitters() { mEmitters.clear(); }

void kaPyroParticles::Update(float dt) {
  // An infinite dt would keep the loop below running for ever, and a not-a-number would stick in
  // mRemainder and stop all later steps.
  if (!std::isfinite(dt) || dt <= 0.0f) return;
  mRemainder += dt;
  // From an empty remainder, a dt of 0.05 runs two steps and leaves about 0.01 for the next call.
  while (mRemainder + kStepTolerance >= kStep) {
    // Moving comes first, so particles emitted in this step are not passed to Move until the next
    // one.
    MoveStep(kStep);
    EmitStep(kStep);
    mRemainder -= kStep;
    // Advanced last, so an emitter fired at the current clock gets time 0 in its first step.
    mClock += kStep;
  }
  // A step let through by the tolerance can leave the remainder a hair below zero.
  if (mRemainder < 0.0f) mRemainder = 0.0f;
  if (mAutoExpire) RemoveExpiredEmitters(kExpireAfter);
}

void kaPyroParticles::MoveStep(float step) {
  for (EmitterRecord& record : mEmitters) record.emitter->Move(mClock - record.origin, step);
}

void kaPyroParticles::EmitStep(float step) {
  for (EmitterRecord& record : mEmitters) {
    // Both numbers are drawn even for a spread of 0, so the sequence depends on how many emitters
    // there are and not on their spreads.
    const float ox = mSpread.NextSigned() * record.spreadX;
    const float oy = mSpread.NextSigned() * record.spreadY;
    const float c = std::cos(record.angle);
    const float s = std::sin(record.angle);
    // The angle turns only this offset. With spreadX 10, spreadY 0 and angle pi/2, a draw of 0.5
    // puts the emit point 5 pixels below record.y.
    const float x = record.x + ox * c - oy * s;
    const float y = record.y + ox * s + oy * c;
    record.emitter->Emit(mClock - record.origin, step, x, y, record.z, true);
    if (record.emitter->IsActive()) record.lastActive = mClock;
  }
}

void kaPyroParticles::RemoveExpiredEmitters(float after) {
  std::erase_if(mEmitters, [this, after](const EmitterRecord& record) {
    // An emitter last active at clock 1.00 is still kept at 1.20 and goes at 1.22.
    return mClock - record.lastActive > after + kStepTolerance;
  });
}

void kaPyroParticles::RenderAt(float offsetX, float offsetY) {
  for (EmitterRecord& record : mEmitters) record.emitter->Render(offsetX, offsetY, 0.0f);
  for (EmitterRecord& record : mEmitters) record.emitter->Uncap();
}

void kaPyroParticles::MoveEmitters() {
  for (EmitterRecord& record : mEmitters) {
    // This replaces the place given to FireAt or AddEmitter, so all emitters gather at the object.
    record.x = GetX();
    record.y = GetY();
  }
}

void kaPyroParticles::SetPosition(const float pos[2]) {
  // The base class takes the position first, because MoveEmitters reads it back through GetX and
  // GetY.
  kaRenderable::SetPosition(pos);
  MoveEmitters();
}

void kaPyroParticles::SetX(float x) {
  kaRenderable::SetX(x);
  MoveEmitters();
}

void kaPyroParticles::SetY(float y) {
  kaRenderable::SetY(y);
  MoveEmitters();
}
