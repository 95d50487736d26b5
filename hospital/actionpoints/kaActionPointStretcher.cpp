/*
 * Passes hit tests, picks, returns and removals on to the stretcher and keeps no patient of its
 * own. AttachStretcher makes this spot the one the stretcher points back to, and the destructor
 * undoes that link. FindStretcher may give null, so its result is tested before each use, while
 * GetStretcher's result is used directly.
 */
#include "actionpoints/kaActionPointStretcher.h"

#include "audio/kaSound.h"
#include "patients/kaPatient.h"
#include "vehicles/kaStretcher.h"

kaActionPointStretcher::kaActionPointStretcher(int type) : kaActionPoint(type) {}

kaActionPointStretcher::kaActionPointStretcher(const kaActionPointStretcher& prototype,
                                               int instanceId)
    : kaActionPoint(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointStretcher::Clone(int instanceId) const {
  return std::make_unique<kaActionPointStretcher>(*this, instanceId);
}

kaActionPointStretcher::~kaActionPointStretcher() {
  kaStretcher* stretcher = FindStretcher();
  // The stretcher may serve another spot by now, and that link must survive this one's end.
  if (stretcher && stretcher->GetActionPoint() == this) stretcher->SetActionPoint(nullptr);
}

void kaActionPointStretcher::AttachStretcher() {
  kaStretcher* stretcher = GetStretcher();
  stretcher->SetActionPoint(this);
  if (stretcher->IsIdle()) stretcher->SnapToStart();
}

// A stretcher already deleted (the session ending) is not made again.
void kaActionPointStretcher::Update(float dt) {
  if (kaStretcher* stretcher = FindStretcher()) stretcher->Update(dt);
}

bool kaActionPointStretcher::HitTest(float x, float y) {
  kaStretcher* stretcher = FindStretcher();
  return stretcher && stretcher->HitTest(x, y);
}

kaPatient* kaActionPointStretcher::PickPatient(float x, float y, bool /*take*/) {
  kaStretcher* stretcher = FindStretcher();
  if (!stretcher || !stretcher->HitTest(x, y)) return nullptr;
  // The patient leaves the stretcher whatever take says, so a drag that fails has to end in
  // ReturnPatient to put it back.
  kaPatient* patient = stretcher->ReleasePatient();
  if (patient) patient->SetCurrentActionPoint(nullptr);
  return patient;
}

void kaActionPointStretcher::ReturnPatient(kaPatient* patient) {
  if (!patient) return;
  patient->SetCurrentActionPoint(this);
  patient->SetLayer(nullptr);
  // The first link point shifts the patient from the spot's position; a spot without link points
  // uses a default one.
  const LinkPoint link = GetLinkCount() > 0 ? GetLinkPoint(0) : LinkPoint{};
  patient->MoveTo(GetX() - link.x, GetY() - link.y);
  GetStretcher()->PutPatient(patient);
  GetSound()->PlaySound(mSound, L"Media\\Audio\\MenuWindowFlyIn.ogg", false, false);
}

void kaActionPointStretcher::ConfirmPick(kaPatient* /*patient*/) {
  if (kaStretcher* stretcher = FindStretcher()) stretcher->Return();
}

void kaActionPointStretcher::RemovePatient(kaPatient* patient) {
  if (patient && patient->GetCurrentActionPoint() == this) patient->SetCurrentActionPoint(nullptr);
  kaStretcher* stretcher = FindStretcher();
  if (!stretcher) return;
  // Only the patient actually lying there is let go. Another patient's removal leaves the load
  // alone, but the stretcher is still told to return.
  if (patient && stretcher->GetPatient() == patient) stretcher->ReleasePatient();
  stretcher->Return();
}

bool kaActionPointStretcher::CanAcceptPatient(kaPatient* /*patient*/) { return false; }

void kaActionPointStretcher::Reset() {
  StopSounds();
  if (kaStretcher* stretcher = FindStretcher()) stretcher->Clear();
}
