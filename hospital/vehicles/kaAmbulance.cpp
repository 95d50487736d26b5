#include "vehicles/kaAmbulance.h"

#include "patients/kaPatient.h"
#include "vehicles/kaTransportInfo.h"

namespace {
// Made on first use, deleted by DeleteAmbulance (the session).
kaAmbulance* gAmbulance = nullptr;

int PathIndex(int index) { return index >= 0 && index < kaAmbulance::kPathPoints ? index : 0; }
}  // namespace

kaAmbulance::kaAmbulance() = default;
kaAmbulance::~kaAmbulance() = default;

bool kaAmbulance::LoadTransportInfo(const char* buffer) {
  return ForEachTransportEntry(buffer, [this](const std::wstring& name, const wchar_t* text) {
    if (name == L"ambulancePath") ReadPathPoint(text, mPath, kPathPoints);
  });
}

float kaAmbulance::GetPathX(int index) const { return mPath[PathIndex(index)][0]; }
float kaAmbulance::GetPathY(int index) const { return mPath[PathIndex(index)][1]; }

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
  if (!gAmbulance) gAmbulance = new kaAmbulance();
  return gAmbulance;
}

kaAmbulance* FindAmbulance() { return gAmbulance; }

void DeleteAmbulance() {
  kaAmbulance* ambulance = gAmbulance;
  gAmbulance = nullptr;
  delete ambulance;
}
