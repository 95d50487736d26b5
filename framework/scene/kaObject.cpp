/*
 * Draws a textured frame through an hgeSprite and keeps a texture reference in step with
 * visibility. There is no separate record of that reference: mVisible together with a non-null
 * mTexture means one is held, so code that changes either must acquire or release to match. Frame
 * size comes from the texture when it is first bound, display size and scale turn into the
 * sprite's scale at render time, and the hot spot is recomputed from pivot and frame size when
 * either changes. Effects attach to this object and write back through its setters as Update steps
 * them.
 */
#include "scene/kaObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "assets/kaTextureEntry.h"

kaObject::kaObject(kaTextureEntry* texture, float x, float y, bool visible)
    : mSprite(std::make_unique<hgeSprite>(0, 0.0f, 0.0f, 0.0f, 0.0f)), mTexture(texture) {
  mPos[0] = x;
  mPos[1] = y;
  // Must be false before the call below: SetVisible acts on a change only, so starting from true
  // would acquire no reference and read no size.
  mVisible = false;
  // Showing binds the texture and takes the frame size from it.
  if (visible) SetVisible(true);
  mVisible = visible;
}

kaObject::kaObject(float x, float y, float width, float height)
    : mSprite(std::make_unique<hgeSprite>(0, 0.0f, 0.0f, width, height)),
      mFrameWidth(width),
      mFrameHeight(height),
      mDisplayWidth(width),
      mDisplayHeight(height) {
  mPos[0] = x;
  mPos[1] = y;
  // Rectangles are placed by their corner (full-screen overlays at (0, 0)).
  mPivot[0] = mPivot[1] = 0.0f;
  PlaceHotSpot();
}

kaObject::kaObject() : mSprite(std::make_unique<hgeSprite>(0, 0.0f, 0.0f, 0.0f, 0.0f)) {}

kaObject::kaObject(const kaObject& other)
    : kaRenderable(other),
      kaRotatable(other),
      kaScalable(),
      mSprite(std::make_unique<hgeSprite>(*other.mSprite)),
      mTexture(other.mTexture),
      mFrameWidth(other.mFrameWidth),
      mFrameHeight(other.mFrameHeight),
      mDisplayWidth(other.mFrameWidth),
      mDisplayHeight(other.mFrameHeight),
      mRotation(other.mRotation),
      mTextureBound(other.mTextureBound) {
  mPivot[0] = other.mPivot[0];
  mPivot[1] = other.mPivot[1];
  // mVisible was copied by the base, so the destructor will release once for this copy as well; it
  // needs a reference of its own.
  if (mVisible && mTexture) mTexture->Acquire();
}

kaObject::~kaObject() { ReleaseTexture(); }

// Leaves mTexture and mVisible as they are, so a second call would release again. Callers replace
// mTexture straight afterwards or are being destroyed.
void kaObject::ReleaseTexture() {
  if (mVisible && mTexture) mTexture->Release();
}

void kaObject::SetTexture(kaTextureEntry* texture) {
  const HTEXTURE tex = mVisible && texture ? texture->Acquire() : 0;
  ReleaseTexture();
  mTexture = texture;
  mTextureBound = false;
  // A display size of zero on both axes tells SetVisible to adopt the new frame size later; a size
  // set while hidden is kept instead.
  mDisplayWidth = mDisplayHeight = 0.0f;
  mSprite->SetTexture(tex);
  if (!mVisible || !texture) return;  // bound when shown
  mFrameWidth = mDisplayWidth = float(texture->GetWidth());
  mFrameHeight = mDisplayHeight = float(texture->GetHeight());
  mSprite->SetTextureRect(0.0f, 0.0f, mFrameWidth, mFrameHeight);
  PlaceHotSpot();
  mTextureBound = true;
}

void kaObject::PlaceHotSpot() {
  mSprite->SetHotSpot(mPivot[0] * mFrameWidth, mPivot[1] * mFrameHeight);
}

void kaObject::RenderAt(float offsetX, float offsetY) {
  if (!mVisible) return;
  // A frame of no size (no texture, or not filled yet) has nothing to draw.
  if (!(mFrameWidth > 0.0f) || !(mFrameHeight > 0.0f)) return;
  // Display size is folded into the scale: a frame 64 wide with display width 128 and scale 0.5
  // gives 128 * 0.5 / 64 = 1.
  const float hscale = mDisplayWidth * mScale[0] / mFrameWidth;
  const float vscale = mDisplayHeight * mScale[1] / mFrameHeight;
  // Squashed flat on either axis: nothing shows. The sprite would read a
  // vertical scale of 0 as "the same as the horizontal one".
  if (hscale == 0.0f || vscale == 0.0f) return;
  if (mRotation == 0.0f) {
    mSprite->RenderEx(offsetX + mPos[0], offsetY + mPos[1], 0.0f, hscale, vscale);
    return;
  }
  // Turn about the centre while the unrotated pivot stays on the position
  // (the distance between them is drawn scaled like the picture).
  mSprite->SetHotSpot(mRotationCentre[0] * mFrameWidth, mRotationCentre[1] * mFrameHeight);
  // With a frame 100 wide, pivot 0.5, centre 0 and hscale 2, the hot spot is the left edge and is
  // drawn 100 left of the position, which puts the unrotated middle on the position.
  mSprite->RenderEx(offsetX + mPos[0] - (mPivot[0] - mRotationCentre[0]) * mFrameWidth * hscale,
                    offsetY + mPos[1] - (mPivot[1] - mRotationCentre[1]) * mFrameHeight * vscale,
                    mRotation, hscale, vscale);
  // The unrotated path and RenderPart rely on the pivot hot spot, so it is put back after each
  // turned draw.
  PlaceHotSpot();
}

void kaObject::RenderPart(float offsetX, float offsetY, float width, float height) {
  if (!mVisible) return;
  if (mScale[0] == 0.0f || mScale[1] == 0.0f) return;
  float x, y, w, h;
  // The sprite's rectangle is borrowed for this draw and restored at the end; otherwise the next
  // draw would show only the part.
  mSprite->GetTextureRect(&x, &y, &w, &h);
  // Texture units, never more than the rectangle holds.
  const float partW = std::min(std::fabs(width / mScale[0]), w);
  const float partH = std::min(std::fabs(height / mScale[1]), h);
  if (!(partW > 0.0f) || !(partH > 0.0f)) return;
  // For a rectangle at x = 10, 100 wide, scale 2 and width -60, partW is 30 and partX is 10 + 100
  // - 30 = 80, the right end.
  const float partX = width >= 0.0f ? x : x + w - partW;
  const float partY = height >= 0.0f ? y : y + h - partH;
  mSprite->SetTextureRect(partX, partY, partW, partH);
  mSprite->RenderEx(offsetX + mPos[0], offsetY + mPos[1], 0.0f, mScale[0], mScale[1]);
  mSprite->SetTextureRect(x, y, w, h);
}

void kaObject::SetAlpha(float alpha) {
  mAlpha = alpha;
  // Out-of-range values (and NaN) must not overflow the byte.
  const float clamped = alpha > 0.0f ? std::min(alpha, 1.0f) : 0.0f;
  // The product is truncated: 0.5 gives 127. The loop replaces only the top byte of each corner,
  // so the corners keep their own colours.
  const uint32_t byte = uint32_t(clamped * 255.0f);
  for (int corner = 0; corner < 4; ++corner) {
    mSprite->SetColor((mSprite->GetColor(corner) & 0x00FFFFFFu) | (byte << 24), corner);
  }
}

void kaObject::SetVisible(bool visible) {
  // Repeating the current state skips this block, so the reference count moves only on a real
  // change.
  if (mTexture && visible != mVisible) {
    if (visible) {
      const HTEXTURE tex = mTexture->Acquire();
      if (!mTextureBound) {
        mFrameWidth = float(mTexture->GetWidth());
        mFrameHeight = float(mTexture->GetHeight());
        if (mDisplayWidth == 0.0f && mDisplayHeight == 0.0f) {
          mDisplayWidth = mFrameWidth;
          mDisplayHeight = mFrameHeight;
        }
        mSprite->SetTexture(tex);
        mSprite->SetTextureRect(0.0f, 0.0f, mFrameWidth, mFrameHeight);
        PlaceHotSpot();
        mTextureBound = true;
      } else {
        // Already bound: only the handle is given back. The texture rectangle stays, which lets an
        // animation reappear on its current cell instead of the whole sheet.
        mSprite->SetTexture(tex);
      }
    } else {
      mTexture->Release();
      mSprite->SetTexture(0);
    }
  }
  mVisible = visible;
}

bool kaObject::FramePixelAt(float px, float py, int cellWidth, int cellHeight, int* tx,
                            int* ty) const {
  if (cellWidth <= 0 || cellHeight <= 0) return false;
  // A zero or negative scale makes the range below empty, so the point misses before any division
  // by the scale. For position 100, pivot 0.5, frame 64 and scale 2, left is 36 and px = 100 gives
  // pixel 32.
  const float w = mFrameWidth * mScale[0];
  const float left = mPos[0] - mPivot[0] * w;
  if (!(left <= px && px < left + w)) return false;
  const float h = mFrameHeight * mScale[1];
  const float top = mPos[1] - mPivot[1] * h;
  if (!(top <= py && py < top + h)) return false;
  // Rounding may land on the far edge: keep the pixel inside the cell.
  int x = std::clamp(int((px - left) / mScale[0]), 0, cellWidth - 1);
  int y = std::clamp(int((py - top) / mScale[1]), 0, cellHeight - 1);
  bool flipX = false, flipY = false;
  mSprite->GetFlip(&flipX, &flipY);
  // In a cell 64 wide, pixel 10 of a mirrored picture is pixel 53 of the texture.
  if (flipX) x = cellWidth - 1 - x;
  if (flipY) y = cellHeight - 1 - y;
  *tx = x;
  *ty = y;
  return true;
}

bool kaObject::HitTest(float x, float y) {
  // Hiding sets the sprite's texture to 0, so a hidden object is never hit.
  if (!mSprite || !mSprite->GetTexture() || !mTexture) return false;
  int tx = 0, ty = 0;
  if (!FramePixelAt(x, y, int(mFrameWidth), int(mFrameHeight), &tx, &ty)) return false;
  return mTexture->TestPixel(tx, ty);
}

void kaObject::Update(float dt) {
  if (mRotateEffect) mRotateEffect->Update(dt);
  if (mMovement) mMovement->Update(dt);
  if (mFade) mFade->Update(dt);
  if (mScaleEffect) mScaleEffect->Update(dt);
}

void kaObject::SetRotation(float radians) {
  // A centre chosen with SetRotationCentre is lost here, so it has to be set after the angle. A
  // rotate effect that calls this on each step moves the centre back to the pivot each time.
  mRotation = radians;
  mRotationCentre[0] = mPivot[0];
  mRotationCentre[1] = mPivot[1];
}

void kaObject::SetMovement(std::unique_ptr<kaMovement> movement) {
  mMovement = std::move(movement);
  // Attaching may read the object's state at once, as kaMovementFade does with the start position,
  // so place the object before giving it a movement.
  if (mMovement) mMovement->Attach(static_cast<kaMovable*>(this));
}

void kaObject::SetFade(std::unique_ptr<kaFade> fade) {
  mFade = std::move(fade);
  if (mFade) mFade->Attach(static_cast<kaRenderable*>(this));
}

void kaObject::SetScaleEffect(std::unique_ptr<kaScale> scale) {
  mScaleEffect = std::move(scale);
  if (mScaleEffect) mScaleEffect->Attach(static_cast<kaScalable*>(this));
}

void kaObject::SetRotateEffect(std::unique_ptr<kaRotate> rotate) {
  mRotateEffect = std::move(rotate);
  if (mRotateEffect) mRotateEffect->Attach(static_cast<kaRotatable*>(this));
}

bool kaObject::AreEffectsDone() const {
  return IsMovementDone() && IsFadeDone() && IsScaleDone() && IsRotateDone();
}

bool kaObject::IsMovementDone() const { return !mMovement || mMovement->IsDone(); }
bool kaObject::IsFadeDone() const { return !mFade || mFade->IsDone(); }
bool kaObject::IsScaleDone() const { return !mScaleEffect || mScaleEffect->IsDone(); }
bool kaObject::IsRotateDone() const { return !mRotateEffect || mRotateEffect->IsDone(); }

void kaObject::SetDisplaySize(float width, float height) {
  mDisplayWidth = width;
  mDisplayHeight = height;
}

void kaObject::SetPivot(float x, float y) {
  mPivot[0] = x;
  mPivot[1] = y;
  PlaceHotSpot();
}

void kaObject::SetRotationCentre(float x, float y) {
  mRotationCentre[0] = x;
  mRotationCentre[1] = y;
}
