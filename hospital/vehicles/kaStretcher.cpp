#include "vehicles/kaStretcher.h"

#include "patients/kaPatient.h"

namespace {
std::unique_ptr<kaStretcher>& StretcherSlot() {
  static std::unique_ptr<kaStretcher> stretcher;
  return stretcher;
}
}  // namespace

kaStretcher::kaStretcher() = default;
kaStretcher::~kaStretcher() = default;

void kaStretcher::LoadPatient(std::unique_ptr<kaPatient> patient) {
  if (!patient) return;
  mPatient = std::move(patient);
  mState = kCarrying;
}

std::unique_ptr<kaPatient> kaStretcher::TakePatient() { return std::move(mPatient); }

void kaStretcher::Return() {
  if (mState == kCarrying || mState == kParked) mState = kReturning;
}

void kaStretcher::Reset() {
  mState = kIdle;
  mPatient.reset();
}

void kaStretcher::Update(float /*dt*/) {
  if (mState == kCarrying) {
    mState = kParked;
  } else if (mState == kReturning) {
    mState = kIdle;
  }
}

kaStretcher* GetStretcher() {
  auto& stretcher = StretcherSlot();
  if (!stretcher) stretcher = std::make_unique<kaStretcher>();
  return stretcher.get();
}

kaStretcher* FindStretcher() { return StretcherSlot().get(); }

void DeleteStretcher() { StretcherSlot().reset(); }
