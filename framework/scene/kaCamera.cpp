/*
 * Movements write the position and the zoom holder in Update, and Apply turns both into the engine
 * transform. ScreenToWorld reads the same state to map mouse points back. A step made by Update
 * shows only once Apply has run after it.
 */
#include "scene/kaCamera.h"

#include <algorithm>
#include <cmath>

#include "kaEngine.h"

kaCamera::kaCamera(float x, float y) : mStart{x, y} {
  mPos[0] = x;
  mPos[1] = y;
  // The y stays 0 because a movement's default arrival test compares both coordinates, and a zoom
  // movement's destination y is 0 unless set.
  mZoomHolder.SetPosition(1.0f, 0.0f);
}

kaCamera::~kaCamera() = default;

float kaCamera::ClampZoom(float zoom) { return std::clamp(zoom, kMinZoom, kMaxZoom); }

void kaCamera::SetMovement(std::unique_ptr<kaMovement> movement) {
  mMovement = std::move(movement);
  if (mMovement) mMovement->Attach(this);
}

bool kaCamera::IsMoving() const { return mMovement && !mMovement->IsDone(); }

void kaCamera::SetZoom(float zoom) { mZoomHolder.SetX(ClampZoom(zoom)); }

void kaCamera::SetZoomMovement(std::unique_ptr<kaMovement> movement) {
  mZoomMovement = std::move(movement);
  if (!mZoomMovement) return;
  mZoomMovement->SetDestinationX(ClampZoom(mZoomMovement->GetDestinationX()));
  mZoomMovement->Attach(&mZoomHolder);
}

void kaCamera::Update(float dt) {
  if (mMovement) mMovement->Update(dt);
  if (mZoomMovement) mZoomMovement->Update(dt);
}

void kaCamera::Apply() {
  // A zoom movement writes the holder directly, past the clamp in SetZoom, so the range is
  // enforced again here.
  const float zoom = ClampZoom(mZoomHolder.GetX());
  mZoomHolder.SetX(zoom);
  HGE* engine = GetEngine();
  if (!engine) return;
  const float w = GetScreenWidth();
  const float h = GetScreenHeight();
  engine->Gfx_SetTransform(std::floor(w / 2), std::floor(h / 2), zoom * GetX(), zoom * GetY(), 0.0f,
                           zoom, zoom);
}

void kaCamera::ScreenToWorld(float out[2], float sx, float sy) const {
  // The zoom Apply draws with: a zoom movement may step past its end for a
  // frame before it settles.
  const float zoom = ClampZoom(mZoomHolder.GetX());
  const float w = GetScreenWidth();
  const float h = GetScreenHeight();
  // With w = 800, zoom 0.5 and an unmoved camera, sx = 400 gives 800 - 400 = 400, so the centre
  // stays put, while sx = 0 gives -400.
  out[0] = sx / zoom - (w / zoom - w) / 2 + (GetX() - mStart[0]);
  out[1] = sy / zoom - (h / zoom - h) / 2 + (GetY() - mStart[1]);
}

kaCamera* GetGlobalCamera() {
  static kaCamera camera(0.0f, 0.0f);
  return &camera;
}
