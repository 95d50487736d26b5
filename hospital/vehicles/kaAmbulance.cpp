#include "vehicles/kaAmbulance.h"

#include "patients/kaPatient.h"

namespace {
std::unique_ptr<kaAmbulance>& AmbulanceSlot() {
  static std::unique_ptr<kaAmbulance> ambulance;
  return ambulance;
}
}  // namespace

kaAmbulance::kaAmbulance() = default;
kaAmbulance::~kaAmbulance() = default;

void kaAmbulance::SetPatient(std::unique_ptr<kaPatient> patient) { mPatient = std::move(patient); }

std::unique_ptr<kaPatient> kaAmbulance::TakePatient() { return std::move(mPatient); }

void kaAmbulance::Arrive() {
  if (mState == kAway) mState = kArriving;
}

void kaAmbulance::Depart() {
  if (mState == kParked) mState = kLeaving;
}

void kaAmbulance::Reset() {
  mState = kAway;
  mPatient.reset();
}

void kaAmbulance::Update(float /*dt*/) {
  switch (mState) {
    case kLeaving:
      mState = kAway;
      break;
    case kArriving:
      mState = kParked;
      break;
    case kAway:
      if (mPatient) Arrive();
      break;
    default:
      break;
  }
}

kaAmbulance* GetAmbulance() {
  auto& ambulance = AmbulanceSlot();
  if (!ambulance) ambulance = std::make_unique<kaAmbulance>();
  return ambulance.get();
}

kaAmbulance* FindAmbulance() { return AmbulanceSlot().get(); }

void DeleteAmbulance() { AmbulanceSlot().reset(); }
