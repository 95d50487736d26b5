/*
 * Plays a fixed list of pictures over a black backdrop. Build fills the list and rewinds it; each
 * Update then moves the current picture through fade-in, hold and fade-out, starting the next one
 * when the phase is kBetween. mPhase and mNextIndex together tell the caller how far the run has
 * come.
 */
#include "app/kaLogoSequence.h"

#include "assets/kaTextureManager.h"
#include "hgeSprite.h"
#include "kaEngine.h"
#include "scene/kaCamera.h"
#include "scene/kaFadeLinear.h"
#include "scene/kaObject.h"

namespace {
const wchar_t* const kPictures[] = {
    L"Media\\Textures\\gui\\portal.dds", L"Media\\Textures\\gui\\logoPalvex.dds",
    L"Media\\Textures\\gui\\logoKA.dds", L"Media\\Textures\\gui\\logoCorvo.dds"};
}  // namespace

kaLogoSequence::kaLogoSequence() = default;

// Defaulted here and not in the header, because deleting the unique_ptr members needs the full
// kaCamera and kaObject types, which the header only forward-declares.
kaLogoSequence::~kaLogoSequence() = default;

bool kaLogoSequence::Build() {
  mCamera = std::make_unique<kaCamera>(0.0f, 0.0f);
  mBackdrop = std::make_unique<kaObject>(0.0f, 0.0f, GetScreenWidth(), GetScreenHeight());
  mBackdrop->GetSprite()->SetColor(0xFF000000u);
  mPictures.clear();
  for (const wchar_t* name : kPictures) mPictures.push_back(GetTextureManager()->GetTexture(name));
  mNextIndex = 0;
  mPhase = kBetween;
  return true;
}

void kaLogoSequence::ShowNextLogo() {
  if (!HasPictureLeft()) return;
  mCurrentLogo = std::make_unique<kaObject>(mPictures[mNextIndex], GetScreenWidth() / 2.0f,
                                            GetScreenHeight() / 2.0f);
  mCurrentLogo->SetAlpha(0.0f);
  mCurrentLogo->SetFade(std::make_unique<kaFadeLinear>(1.0f, kFadeSpeed));
  // Moves on at once, so HasPictureLeft speaks of the pictures after the one on screen: with four,
  // it turns false when the fourth appears.
  ++mNextIndex;
  mPhase = kFadingIn;
}

bool kaLogoSequence::Update(float dt) {
  if (mPhase == kBetween) {
    if (!HasPictureLeft()) return false;
    ShowNextLogo();
    // The new picture starts fading in on the frame it appears, so it is
    // on screen from that frame on.
  }
  switch (mPhase) {
    case kFadingIn:
      mCurrentLogo->Update(dt);
      if (mCurrentLogo->AreEffectsDone()) {
        mHoldTimer = 0.0f;
        mPhase = kHolding;
      }
      break;
    case kHolding:
      mCurrentLogo->Update(dt);
      mHoldTimer += dt;
      if (mHoldTimer >= kHoldTime) {
        mCurrentLogo->SetFade(std::make_unique<kaFadeLinear>(0.0f, kFadeSpeed));
        mPhase = kFadingOut;
      }
      break;
    case kFadingOut:
      mCurrentLogo->Update(dt);
      // The last picture takes the black with it.
      if (!HasPictureLeft()) mBackdrop->SetAlpha(mCurrentLogo->GetAlpha());
      // After the last picture this frame still returns true though IsDone already holds; the next
      // Update returns false.
      if (mCurrentLogo->IsFadeDone()) mPhase = kBetween;
      break;
    default:
      break;
  }
  return true;
}

void kaLogoSequence::Render() {
  if (mCamera) mCamera->Apply();
  if (mBackdrop) mBackdrop->Render();
  if (mCurrentLogo) mCurrentLogo->Render();
}

bool kaLogoSequence::IsLastLogoFadingOut() const {
  return mPhase == kFadingOut && !HasPictureLeft();
}

bool kaLogoSequence::IsDone() const { return mPhase == kBetween && !HasPictureLeft(); }
