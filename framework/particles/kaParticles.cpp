#include "particles/kaParticles.h"

#include <map>

#include "assets/kaTextureEntry.h"

namespace {

// A system of psiFile, its file read and parsed once per run: every patient
// makes several of the same few. Only files that parse are kept, so a
// missing or broken one is tried (and logged) each time as before.
std::unique_ptr<hgeParticleSystem> MakeSystem(const std::wstring& psiFile, hgeSprite* sprite) {
  static std::map<std::wstring, hgeParticleSystemInfo> parsed;
  if (auto known = parsed.find(psiFile); known != parsed.end()) {
    return std::make_unique<hgeParticleSystem>(known->second, sprite);
  }
  auto system = std::make_unique<hgeParticleSystem>(psiFile.c_str(), sprite);
  if (!system->IsInert()) parsed.emplace(psiFile, system->GetInfo());
  return system;
}

}  // namespace

kaParticles::kaParticles(kaTextureEntry* texture, float x, float y, const std::wstring& psiFile,
                         float srcX, float srcY, float srcWidth, float srcHeight, int blend)
    : mTexture(texture) {
  const HTEXTURE tex = mTexture ? mTexture->Acquire() : 0;
  mSprite = std::make_unique<hgeSprite>(tex, srcX, srcY, srcWidth, srcHeight);
  mSprite->SetHotSpot(srcWidth / 2.0f, srcHeight / 2.0f);
  mSprite->SetBlendMode(blend);
  mSystem = MakeSystem(psiFile, mSprite.get());
  mSystem->MoveTo(x, y, true);
  SetPosition(x, y);
}

kaParticles::~kaParticles() {
  mSystem.reset();
  mSprite.reset();
  if (mTexture) mTexture->Release();
}

void kaParticles::RenderAt(float offsetX, float offsetY) {
  mSystem->Transpose(offsetX, offsetY);
  mSystem->Render();
}

void kaParticles::Update(float dt) {
  if (!mActive) return;
  if (mTarget) SetPosition(mTarget->GetX() + mOffsetX, mTarget->GetY() + mOffsetY);
  mSystem->MoveTo(GetX(), GetY(), false);
  mSystem->Update(dt);
}

void kaParticles::Follow(kaMovable* target, float offsetX, float offsetY) {
  mTarget = target;
  mOffsetX = offsetX;
  mOffsetY = offsetY;
  if (mTarget) SnapToTarget();
}

void kaParticles::SnapToTarget() {
  if (!mTarget) return;
  SetPosition(mTarget->GetX() + mOffsetX, mTarget->GetY() + mOffsetY);
}
