/*
 * Moves a patient on a stretcher between a start node and an action point. LoadPatient takes the
 * patient over and starts the roll in, Update parks the stretcher on arrival, and Return sends it
 * back until Update hides it. The action point decides both the floor that supplies the start node
 * and who owns the patient, so it should be set before LoadPatient. mPatient is a plain pointer
 * for placing, drawing and hit tests, while mOwnPatient is filled only when there is no floor to
 * take the patient.
 */
#include "vehicles/kaStretcher.h"

#include "actionpoints/kaActionPoint.h"
#include "assets/kaAnimationTable.h"
#include "data/kaGlobals.h"
#include "data/kaTokenReader.h"
#include "kaEngine.h"
#include "patients/kaPatient.h"
#include "scene/kaMovementLinear.h"
#include "scene/kaObjectAnimation.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "vehicles/kaTransportInfo.h"

namespace {
// Made on first use, deleted by DeleteStretcher (the session).
kaStretcher* gStretcher = nullptr;

// The patient's body animation lying down.
constexpr int kBodyLying = 5;

// Null without a point or a game; callers treat that as having no floor.
kaLevel* FloorOf(const kaActionPoint* point) {
  kaGame* game = FindGame();
  return point && game ? game->GetFloor(point->GetFloor()) : nullptr;
}
}  // namespace

kaStretcher::kaStretcher() { SetVisible(false); }
kaStretcher::~kaStretcher() = default;

bool kaStretcher::LoadTransportInfo(const char* buffer) {
  return ForEachTransportEntry(buffer, [this](const std::wstring& name, const wchar_t* text) {
    kaTokenReader reader(text);
    if (name == L"StretcherLinkPoint") {
      float v[4];
      for (float& value : v) {
        if (!reader.Float(value, true)) return;
      }
      mLinkPoint[0] = v[0] * GetScreenScale();
      mLinkPoint[1] = v[1] * GetScreenScale();
      mLinkUnused[0] = v[2] * GetScreenScale();
      mLinkUnused[1] = v[3] * GetScreenScale();
    } else if (name == L"StretcherIds") {
      int ids[kPoses];
      for (int& id : ids) {
        if (!reader.Int(id)) return;
      }
      // The file gives the parked pose first, then the four moving ones.
      mAnimationIds[kParkedPose] = ids[0];
      // A line "9 1 2 3 4" gives the parked pose id 9 and poses 0 to 3 the ids 1 to 4.
      for (int pose = 0; pose < 4; ++pose) mAnimationIds[pose] = ids[pose + 1];
    }
  });
}

int kaStretcher::GetAnimationId(int pose) const {
  return pose >= 0 && pose < kPoses ? mAnimationIds[pose] : 0;
}

int kaStretcher::PoseTowards(float x, float y, float targetX, float targetY) {
  // From (100, 100) to (50, 200) only the second test holds, giving pose 2, down-left.
  return (x < targetX ? 1 : 0) | (y < targetY ? 2 : 0);
}

bool kaStretcher::StartNode(float& x, float& y) const {
  kaLevel* floor = FloorOf(mActionPoint);
  return floor && floor->GetNodePosition(GetGlobalInt(L"kaPatient", L"PatientStartNode"), x, y);
}

void kaStretcher::SnapToStart() {
  float x = 0.0f, y = 0.0f;
  // Without a start node the stretcher stays where it is.
  if (StartNode(x, y)) SetPosition(x, y);
}

void kaStretcher::SetAnimation(int pose) {
  if (pose == mPose) return;
  mPose = pose;
  mAnimation = GetAnimationTable()->CreateAnimation(GetX(), GetY(), GetAnimationId(pose));
  if (mAnimation) {
    GetAnimationTable()->ApplyAnimation(GetAnimationId(pose), mAnimation.get());
    mAnimation->Play();
    mAnimation->SetPosition(GetX(), GetY());
  }
  // GetSortKeyY depends on the animation's frame height, so a new pose can change the drawing
  // order.
  Resort();
}

void kaStretcher::MoveTowards(float x, float y) {
  mMovement =
      std::make_unique<kaMovementLinear>(x, y, GetGlobalFloat(L"kaStretcher", L"StretcherSpeed"));
  mMovement->Attach(this);
  // The pose comes from the current position, so a caller that also moves the stretcher must do
  // that first, as GoToActionPoint does with SnapToStart.
  SetAnimation(PoseTowards(GetX(), GetY(), x, y));
}

void kaStretcher::GoToActionPoint() {
  mState = kCarrying;
  SnapToStart();
  SetVisible(true);
  if (mActionPoint) {
    MoveTowards(mActionPoint->GetX(), mActionPoint->GetY());
  } else {
    // With no movement the next Update takes the stretcher as arrived and parks it where it
    // stands.
    mMovement.reset();
  }
}

void kaStretcher::LayDown(kaPatient* patient) {
  if (patient->GetPosture() == kaPatient::kPostureInPoint) return;
  patient->SetPosture(kaPatient::kPostureInPoint);
  patient->SetBodyAnimation(kBodyLying);
  patient->Update(0.0f);
}

// Reads mActionPoint unchecked: call it only after FloorOf gave a floor, which implies a point.
void kaStretcher::LinkToSpot(kaPatient* patient) {
  patient->SetCurrentActionPoint(mActionPoint);
  patient->SetWalkNode(mActionPoint->GetPatientNode());
}

void kaStretcher::PlacePatient() {
  if (mPatient) mPatient->SetPosition(GetX() + mLinkPoint[0], GetY() + mLinkPoint[1]);
}

void kaStretcher::LoadPatient(std::unique_ptr<kaPatient> patient) {
  if (!patient) return;
  // Drops the former load before the new one is stored. A former patient on a floor is only
  // forgotten, one in mOwnPatient is deleted.
  Clear();
  // Taken before ownership moves on, since the unique_ptr is empty after either branch below.
  mPatient = patient.get();
  LayDown(mPatient);
  mPatient->SetLayer(nullptr);
  PlacePatient();
  mPatient->Update(0.0f);
  kaLevel* floor = FloorOf(mActionPoint);
  if (floor) {
    // From here on the floor's list owns it.
    floor->AddPatient(patient.release());
    LinkToSpot(mPatient);
  } else {
    mOwnPatient = std::move(patient);
  }
  GoToActionPoint();
}

// Takes no ownership: without a floor just the pointer is kept. The patient is sent to the link
// point with MoveTo, where LoadPatient places it there at once.
void kaStretcher::PutPatient(kaPatient* patient) {
  if (!patient) return;
  mPatient = patient;
  LayDown(patient);
  patient->SetLayer(nullptr);
  patient->MoveTo(GetX() + mLinkPoint[0], GetY() + mLinkPoint[1]);
  if (kaLevel* floor = FloorOf(mActionPoint)) {
    floor->AddPatient(patient);
    LinkToSpot(patient);
  }
}

kaPatient* kaStretcher::ReleasePatient() {
  kaPatient* patient = mPatient;
  // A patient held in mOwnPatient stays linked, and the returned pointer still belongs to the
  // stretcher, so the caller must not delete it.
  if (!mOwnPatient) mPatient = nullptr;
  return patient;
}

void kaStretcher::Return() {
  if (mState != kCarrying && mState != kParked) return;
  mState = kReturning;
  float x = 0.0f, y = 0.0f;
  if (StartNode(x, y)) {
    MoveTowards(x, y);
  } else {
    // Without a start node there is nowhere to roll to; the next Update hides the stretcher and
    // makes it idle.
    mMovement.reset();
  }
}

void kaStretcher::Clear() {
  mState = kIdle;
  mMovement.reset();
  mPatient = nullptr;
  mOwnPatient.reset();
  SetVisible(false);
}

// This and the two setters below call the base version first, then bring the animation and the
// patient along to the new place.
void kaStretcher::SetPosition(const float pos[2]) {
  kaRenderable::SetPosition(pos);
  PlaceParts();
}

void kaStretcher::SetX(float x) {
  kaRenderable::SetX(x);
  PlaceParts();
}

void kaStretcher::SetY(float y) {
  kaRenderable::SetY(y);
  PlaceParts();
}

void kaStretcher::PlaceParts() {
  if (mAnimation) mAnimation->SetPosition(GetX(), GetY());
  PlacePatient();
}

void kaStretcher::Update(float dt) {
  if (mMovement) mMovement->Update(dt);
  if (mAnimation) mAnimation->Update(dt);
  // No movement counts as arrived, which is how the cases without a target end.
  const bool moving = mMovement && !mMovement->IsDone();
  if (mState == kCarrying && !moving) {
    mState = kParked;
    mMovement.reset();
    SetAnimation(kParkedPose);
  } else if (mState == kReturning && !moving) {
    mState = kIdle;
    mMovement.reset();
    SetVisible(false);
  }
}

void kaStretcher::RenderAt(float dx, float dy) {
  if (!IsVisible()) return;
  RenderAtAlpha(mAnimation.get(), GetAlpha(), dx, dy);
  // The patient is drawn here only while parked, between the stretcher and its cover frame.
  if (mState != kParked || !mPatient) return;
  mPatient->RenderAt(dx, dy);
  // The blanket and the front of the parked stretcher over the patient,
  // when its sheet has that frame.
  if (mAnimation && kCoverFrame < mAnimation->GetFrameCount()) {
    const int frame = mAnimation->GetCurrentFrame();
    mAnimation->SetFrame(kCoverFrame);
    RenderAtAlpha(mAnimation.get(), GetAlpha(), dx, dy);
    // The current frame is put back so that drawing the cover does not disturb the running
    // animation.
    mAnimation->SetFrame(frame);
  }
}

bool kaStretcher::HitTest(float x, float y) {
  return mState == kParked && mPatient && mPatient->HitTest(x, y);
}

float kaStretcher::GetSortKeyY() const {
  if (!mAnimation) return GetY();
  // With a frame 100 high and scale 1 the key lies 35 below the position.
  return GetY() + 0.35f * mAnimation->GetFrameHeight() * mAnimation->GetScaleY();
}

kaStretcher* GetStretcher() {
  if (!gStretcher) gStretcher = new kaStretcher();
  return gStretcher;
}

kaStretcher* FindStretcher() { return gStretcher; }

void DeleteStretcher() {
  kaStretcher* stretcher = gStretcher;
  // Cleared first, so FindStretcher gives null during the delete.
  gStretcher = nullptr;
  delete stretcher;
}
