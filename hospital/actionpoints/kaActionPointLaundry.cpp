/*
 * Empties the nurse's hands of items of this point's type and answers with a sound and dust.
 * OnNurseArrived creates the particle object, so mDust is null until the first drop, and drawing,
 * updating and Reset have to test for it.
 */
#include "actionpoints/kaActionPointLaundry.h"

#include "audio/kaSound.h"
#include "particles/kaPyroParticles.h"
#include "staff/kaNurse.h"

kaActionPointLaundry::kaActionPointLaundry(int type) : kaActionPoint(type) {}

kaActionPointLaundry::kaActionPointLaundry(const kaActionPointLaundry& prototype, int instanceId)
    : kaActionPoint(prototype, instanceId) {}

kaActionPointLaundry::~kaActionPointLaundry() { GetSound()->Release(mDropSound); }

std::unique_ptr<kaActionPoint> kaActionPointLaundry::Clone(int instanceId) const {
  return std::make_unique<kaActionPointLaundry>(*this, instanceId);
}

void kaActionPointLaundry::RenderAt(float dx, float dy) {
  kaActionPoint::RenderAt(dx, dy);
  if (mDust) mDust->RenderAt(dx, dy);
}

void kaActionPointLaundry::Update(float dt) {
  kaActionPoint::Update(dt);
  if (mDust) mDust->Update(dt);
}

void kaActionPointLaundry::OnNurseArrived(kaNurse* nurse) {
  if (!nurse) return;
  // The loop removes one item at a time until none of this type is left. Three sheets give one
  // sound and one puff, not three; without sheets nothing happens.
  int dropped = 0;
  while (nurse->RemoveCarriableIf(GetType())) ++dropped;
  if (dropped == 0) return;
  GetSound()->PlaySound(mDropSound, L"Media\\Audio\\BedSheetsDrop.ogg", false, false);
  // A new object replaces the one before, so a puff still in the air from an earlier drop ends
  // here.
  mDust = std::make_unique<kaPyroParticles>(L"Media\\Particles\\ClothesDust.pyro");
  // Cleared first, so that the burst consists of just the emitter added next, which starts at the
  // effect's present clock.
  mDust->ClearEmitters();
  mDust->AddEmitter(L"ClothesDust", mDust->GetClock(), 0.0f, GetX(), GetY(), 0.0f, 0.0f);
}

void kaActionPointLaundry::Reset() {
  StopSounds();
  // The particle object itself is kept; only its emitters go.
  if (mDust) mDust->ClearEmitters();
}

void kaActionPointLaundry::StopSounds() {
  kaActionPoint::StopSounds();
  GetSound()->Release(mDropSound);
}
