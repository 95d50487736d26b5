/*
 * Seats patients and lets a mother and the child she carries be parted and rejoined. A pick on a
 * mother's slot sends her child off as a patient of its own while she keeps the slot; mPickedMum
 * remembers her until ReturnPatient or ConfirmPick ends the drag. Other patients go through the
 * base class, with SeatPatient posing them once accepted or returned.
 */
#include "actionpoints/kaActionPointChair.h"

#include <algorithm>

#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "patients/kaPatientChild.h"
#include "patients/kaPatientMum.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"

namespace {

kaLevel* SessionFloor(int index) {
  kaGame* game = FindGame();
  return game ? game->GetFloor(index) : nullptr;
}

}  // namespace

kaActionPointChair::kaActionPointChair(int type) : kaActionPoint(type) {
  mAcceptsDrops = true;
  mBill = GetGlobalFloat(L"kaActionPointChair", L"Bill");
  ReadRunningCosts(L"kaActionPointChair");
}

kaActionPointChair::kaActionPointChair(const kaActionPointChair& prototype, int instanceId)
    : kaActionPoint(prototype, instanceId) {}

kaActionPointChair::~kaActionPointChair() = default;

std::unique_ptr<kaActionPoint> kaActionPointChair::Clone(int instanceId) const {
  return std::make_unique<kaActionPointChair>(*this, instanceId);
}

void kaActionPointChair::Update(float /*dt*/) {
  if (!IsPlaying()) SetFrame(mHighlight ? 1 : 0);
}

kaPatientMum* kaActionPointChair::SeatedMotherOf(const kaPatient* child) const {
  if (!child || child->GetPatientKind() != kaPatient::kKindChild) return nullptr;
  for (kaPatient* occupant : mPatients) {
    if (!occupant || occupant->GetPatientKind() != kaPatient::kKindMother) continue;
    auto* mother = dynamic_cast<kaPatientMum*>(occupant);
    // Only a live link names her child: a deleted child has cleared it.
    if (mother && mother->GetChild() == child) return mother;
  }
  return nullptr;
}

bool kaActionPointChair::AcceptPatient(kaPatient* patient) {
  // Tested before the base class is asked, so the child takes no slot and a full chair does not
  // matter.
  if (kaPatientMum* mother = SeatedMotherOf(patient)) {
    ReuniteChild(mother->GetChild(), mother);
    return true;
  }
  return kaActionPoint::AcceptPatient(patient);
}

void kaActionPointChair::OnPatientAccepted(kaPatient* patient) { SeatPatient(patient); }
void kaActionPointChair::OnPatientReturned(kaPatient* patient) { SeatPatient(patient); }

bool kaActionPointChair::GetPatientToPick(int slot, kaPatient*& patient) {
  kaPatient* occupant = GetPatient(slot);
  auto* mother = occupant && occupant->GetPatientKind() == kaPatient::kKindMother
                     ? dynamic_cast<kaPatientMum*>(occupant)
                     : nullptr;
  // Forgetting the last mother here keeps a later ReturnPatient from treating this patient as her
  // child.
  if (!mother) {
    mPickedMum = nullptr;
    patient = occupant;
    return true;
  }
  kaPatientChild* child = mother->GetChild();
  // A mother without her child in her arms hands out nobody.
  if (!child || !mother->HasChild()) {
    patient = nullptr;
    return false;
  }
  mPickedMum = mother;
  if (kaObjectAnimation* body = child->GetBodyAnimation()) body->GetSprite()->SetFlip(false, false);
  mother->HandOutChild();
  // Once out of her arms the child must be in the floor's list like any other patient;
  // ReuniteChild takes it out again.
  if (kaLevel* floor = SessionFloor(mFloor)) floor->AddPatient(child);
  child->SetCurrentActionPoint(this);
  patient = child;
  // False although a patient is handed over: the slot belongs to the mother, who stays seated.
  return false;
}

void kaActionPointChair::ReturnPatient(kaPatient* patient) {
  // The mother must still sit here and the dragged one be her child.
  const bool motherHere =
      mPickedMum && std::find(mPatients.begin(), mPatients.end(), mPickedMum) != mPatients.end();
  // The order of the tests matters: the search compares pointers only, so mPickedMum is not
  // dereferenced unless she is still in a slot.
  if (!motherHere || !patient || mPickedMum->GetChild() != patient) {
    mPickedMum = nullptr;
    kaActionPoint::ReturnPatient(patient);
    return;
  }
  ReuniteChild(mPickedMum->GetChild(), mPickedMum);
  mPickedMum = nullptr;
  GetSound()->PlaySound(mSound, L"Media\\Audio\\MenuWindowFlyIn.ogg", false, false);
}

void kaActionPointChair::ConfirmPick(kaPatient* patient) {
  kaActionPoint::ConfirmPick(patient);
  mPickedMum = nullptr;
}

void kaActionPointChair::SeatPatient(kaPatient* patient) {
  if (!patient) return;
  // Done before the posture test, so a patient who is already held leaves its layer too; only the
  // pose is skipped for it.
  patient->SetLayer(nullptr);
  if (patient->GetPosture() == kaPatient::kPostureHeld) return;
  patient->SetPosture(kaPatient::kPostureHeld);
  patient->SetBodyAnimation(4);
  patient->Update(0.0f);
}

// The reverse of the hand-out in GetPatientToPick. The floor comes from the child's own number, as
// this static function knows no chair.
void kaActionPointChair::ReuniteChild(kaPatientChild* child, kaPatientMum* mother) {
  if (!child || !mother) return;
  child->SetLayer(nullptr);
  mother->TakeChildBack();
  if (kaLevel* floor = SessionFloor(child->GetFloor())) floor->RemovePatient(child);
}
