/*
 * Lets a mother stand in for the child she carries. While mHasChild is set and mChild is not null,
 * questions about health, bill and completion go to the child, and ticking and floor changes reach
 * it after her own. The link and the flag are separate state: after HandOutChild the link remains,
 * but the child belongs to a floor and she answers with her own values. SetChild begins the
 * carrying and TakeChildBack resumes it over the same link.
 */
#include "patients/kaPatientMum.h"

#include "assets/kaAnimationTable.h"
#include "patients/kaHealthIndicator.h"
#include "patients/kaPatientChild.h"
#include "patients/kaPatientFactory.h"
#include "scene/kaObjectAnimation.h"

namespace {
constexpr int kChildLinkAnimation = 176;
constexpr int kChildLinkFrame = 6;
constexpr int kLoneHead = 5;
}  // namespace

kaPatientMum::kaPatientMum(int number, const kaPatientKind* kindRecord, int kind, float x, float y,
                           const kaPatientHead* headRecord, const float balloonOffsets[4],
                           const int* machineIconTable, kaObjectAnimation* machineIcons)
    : kaPatient(number, kindRecord, kind, x, y, headRecord, balloonOffsets, machineIconTable,
                machineIcons) {
  GetAnimationTable()->GetFrameLinkOffset(kChildLinkAnimation, kChildLinkFrame, mChildOffset[0],
                                          mChildOffset[1]);
  GetHearts()->SetVisible(false);
}

kaPatientMum::~kaPatientMum() {
  if (!mChild) return;
  if (mHasChild) {
    // Cleared before the delete, so that nothing the child's destructor does can reach a mother
    // who is already being destroyed.
    mChild->mMum = nullptr;
    delete mChild;
  } else {
    // The child is out on a floor, which owns it.
    mChild->mMum = nullptr;
  }
  mChild = nullptr;
}

void kaPatientMum::RenderAt(float offsetX, float offsetY) {
  if (kaObjectAnimation* head = GetHeadAnimation()) {
    const int index = GetHeadAnimationIndex();
    const bool hasHead = GetHeadRecord() && index >= 0 && index < 14 &&
                         GetHeadRecord()->mHeadIds[index] != kaPatientHead::kNoHead;
    head->SetVisible(hasHead && GetPosture() != kPostureStanding);
  }
  kaPatient::RenderAt(offsetX, offsetY);
  // Drawn after her so that the child lies on top, and only in body animation 4.
  if (mHasChild && mChild && GetBodyAnimationIndex() == 4) {
    mChild->SetMirrored(true, false);
    mChild->RenderAt(offsetX, offsetY);
  }
}

bool kaPatientMum::HitTest(float x, float y) {
  if (!mHasChild || !mChild) return false;
  return kaPatient::HitTest(x, y) || mChild->HitTest(x, y);
}

void kaPatientMum::UpdateIndicators(float /*dt*/) {}

float kaPatientMum::GetHealth() const {
  return mHasChild && mChild ? mChild->GetHealth() : kaPatient::GetHealth();
}

float kaPatientMum::GetBill() const {
  return mHasChild && mChild ? mChild->GetBill() : kaPatient::GetBill();
}

bool kaPatientMum::IsDone() const {
  // A child taken away makes her done for good. While the child is merely handed out she is not
  // done, whatever its own state.
  return mChildTakenAway || (mHasChild && mChild && mChild->IsDone());
}

void kaPatientMum::ShowBalloon() {
  if (mHasChild && mChild) mChild->ShowBalloon();
}

void kaPatientMum::SettleBill() {}

void kaPatientMum::SetFloor(int floor) {
  kaPatient::SetFloor(floor);
  if (mHasChild && mChild) mChild->SetFloor(floor);
}

void kaPatientMum::UpdateHealth(float /*dt*/) {}

void kaPatientMum::Update(float dt) {
  kaPatient::Update(dt);
  if (mHasChild && mChild) {
    // The child is placed after her own update, so it follows the position she reached in this
    // frame.
    mChild->SetPosition(GetX() + mChildOffset[0], GetY() + mChildOffset[1]);
    mChild->Update(dt);
  }
}

void kaPatientMum::HoldChild() {
  // A child already held keeps its running body animation; otherwise the zero-length update
  // applies the new one without advancing time.
  if (mChild->GetPosture() != kPostureHeld) {
    mChild->SetPosture(kPostureHeld);
    mChild->SetBodyAnimation(4);
    mChild->Update(0.0f);
  }
  mChild->SetLifecycle(kLifeInHospital);
  mChild->SetHeadAnimation(8);
}

void kaPatientMum::SetChild(kaPatientChild* child) {
  if (mChild && mChild != child) {
    // Only a child she holds is hers to delete; one out on a floor is the floor's.
    mChild->mMum = nullptr;
    if (mHasChild) delete mChild;
  }
  mChild = child;
  mHasChild = child != nullptr;
  if (!child) return;
  child->mMum = this;
  child->SetPosition(GetX() + mChildOffset[0], GetY() + mChildOffset[1]);
  HoldChild();
}

void kaPatientMum::TakeChildBack() {
  if (!mChild) return;
  mHasChild = true;
  HoldChild();
  mChild->MoveTo(GetX() + mChildOffset[0], GetY() + mChildOffset[1]);
}

bool kaPatientMum::SetExit(int node, int floor, int pointId) {
  kaPatientFactory* factory = GetPatientFactory();
  const kaPatientKind* kind = factory ? factory->GetKind(kKindLoneMother) : nullptr;
  const kaPatientHead* head = factory ? factory->GetHead(kLoneHead) : nullptr;
  if (!kind || !head) return false;
  mChildTakenAway = true;
  mExitNode = node;
  mExitFloor = floor;
  mExitPointId = pointId;
  SetRecords(kind, head);
  return true;
}
