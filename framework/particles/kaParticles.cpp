#include "particles/kaParticles.h"

#include "assets/kaTextureEntry.h"

kaParticles::kaParticles(kaTextureEntry* texture, float x, float y, const std::wstring& psiFile,
                         float srcX, float srcY, float srcWidth, float srcHeight, int blend)
    : mTexture(texture) {
  const HTEXTURE tex = mTexture ? mTexture->Acquire() : 0;
  mSprite = std::make_unique<hgeSprite>(tex, srcX, srcY, srcWidth, srcHeight);
  mSprite->SetHotSpot(srcWidth / 2.0f, srcHeight / 2.0f);
  mSprite->SetBlendMode(blend);
  mSystem = std::make_unique<hgeParticleSystem>(psiFile.c_str(), mSprite.get());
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
