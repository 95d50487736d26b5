/*
 * Shows the hand cursor and moves it between its three states. The left button only records a
 * wanted state in mRequestedState, and Update switches to it when the current frames have played;
 * SetCursor and the start of holding switch at once. The mouse and its sheet are positioned and
 * faded separately, so the setters pass each change on to both.
 */
#include "input/kaMouse.h"

#include <utility>
#include <vector>

#include "kaEngine.h"
#include "scene/kaCamera.h"

namespace {

// A plain pointer, never a static object: the service is deleted by the
// shutdown sequence alone, not by a destructor at exit whose order against
// the other services' would be the linker's.
kaMouse* gMouse = nullptr;

constexpr float kCursorFps = 15.0f;
constexpr int kCursorFrames = 3;

// The frames of each state, played once forwards.
const std::vector<int>& StateFrames(int state) {
  // Static because callers receive a reference. The index is not checked here; SetState turns away
  // states outside 0..2 before asking. A two-frame state lasts about 2/15 s.
  static const std::vector<int> frames[3] = {{0}, {0, 1}, {1, 2}};
  return frames[state];
}

}  // namespace

kaMouse::kaMouse() = default;

kaMouse::~kaMouse() = default;

void kaMouse::SetPosition(const float pos[2]) {
  kaRenderable::SetPosition(pos);
  if (mCursor) mCursor->SetPosition(pos);
}

void kaMouse::SetX(float x) {
  kaRenderable::SetX(x);
  if (mCursor) mCursor->SetX(x);
}

void kaMouse::SetY(float y) {
  kaRenderable::SetY(y);
  if (mCursor) mCursor->SetY(y);
}

void kaMouse::SetAlpha(float alpha) {
  kaRenderable::SetAlpha(alpha);
  if (mCursor) mCursor->SetAlpha(alpha);
}

void kaMouse::RenderAt(float offsetX, float offsetY) {
  if (!mVisible || !mCursor) return;
  GetGlobalCamera()->Apply();
  mCursor->RenderAt(offsetX, offsetY);
}

void kaMouse::Update(float dt) {
  HGE* engine = GetEngine();
  if (engine && engine->Input_GetKeyState(hgeKey::LButton)) {
    // Asked for from idle alone, so a press while holding keeps the holding frames. A very short
    // click still shows: the request outlives the release until mState has become kPressed, and
    // only then does the branch below ask for idle.
    if (mState == kIdle) mRequestedState = kPressed;
  } else if (mState == kPressed) {
    mRequestedState = kIdle;
  }
  if (mMovement) {
    mMovement->Update(dt);
    if (mMovement->IsDone()) mMovement.reset();
  }
  if (!mCursor) return;
  // SetState ignores the state already shown, so a button kept down does not replay the frames on
  // each update.
  if (!mCursor->IsPlaying()) SetState(mRequestedState);
  mCursor->Update(dt);
}

void kaMouse::SetCursor(kaTextureEntry* texture, float hotX, float hotY, float holdingX,
                        float holdingY) {
  mCursor = std::make_unique<kaObjectAnimation>(texture, mPos[0], mPos[1], kCursorFps,
                                                kCursorFrames, kCursorFrames, 1);
  mCursor->SetAlpha(mAlpha);
  mHotSpot[0] = hotX;
  mHotSpot[1] = hotY;
  mHoldingHotSpot[0] = holdingX;
  mHoldingHotSpot[1] = holdingY;
  PlacePivot(mHotSpot);
  mRequestedState = kIdle;
  if (mState != kIdle) SetState(kIdle);
}

void kaMouse::SetState(int state) {
  if (state == mState || state < kIdle || state > kHolding) return;
  mState = state;
  if (!mCursor) return;
  mCursor->SetSequence(StateFrames(state));
  mCursor->SetSequenceIndex(0);
  mCursor->SetFlags(kaObjectAnimation::kForwardOnce);
  mCursor->Play();
}

// The pivot changes at once in both directions, even though the holding frames may still be
// playing after a release.
void kaMouse::SetHolding(bool holding) {
  if (holding) {
    mRequestedState = kHolding;
    if (mState != kHolding) SetState(kHolding);
    PlacePivot(mHoldingHotSpot);
  } else {
    if (mState == kHolding) mRequestedState = kIdle;
    PlacePivot(mHotSpot);
  }
}

void kaMouse::UpdatePosition() {
  HGE* engine = GetEngine();
  if (!engine) return;
  float x = 0.0f, y = 0.0f;
  engine->Input_GetMousePos(&x, &y);
  SetPosition(x, y);
}

void kaMouse::SetMovement(std::unique_ptr<kaMovement> movement) {
  mMovement = std::move(movement);
  if (mMovement) mMovement->Attach(this);
}

// Turns a hot spot in frame pixels into a fraction of the frame: 16 in a frame 64 pixels wide
// gives 0.25.
void kaMouse::PlacePivot(const float hot[2]) {
  // A sheet that failed to load has no frame size and draws nothing.
  if (!mCursor || !(mCursor->GetFrameWidth() > 0.0f) || !(mCursor->GetFrameHeight() > 0.0f)) return;
  mCursor->SetPivot(hot[0] / mCursor->GetFrameWidth(), hot[1] / mCursor->GetFrameHeight());
}

kaMouse* GetMouse() {
  if (!gMouse) gMouse = new kaMouse();
  return gMouse;
}

void DeleteMouse() {
  delete gMouse;
  gMouse = nullptr;
}
