#include "vehicles/kaStretcher.h"

#include "actionpoints/kaActionPoint.h"
#include "data/kaGlobals.h"
#include "data/kaTokenReader.h"
#include "kaEngine.h"
#include "patients/kaPatient.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "vehicles/kaTransportInfo.h"

namespace {
// Made on first use, deleted by DeleteStretcher (the session).
kaStretcher* gStretcher = nullptr;
}  // namespace

kaStretcher::kaStretcher() = default;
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
      mAnimationIds[4] = ids[0];
      for (int pose = 0; pose < 4; ++pose) mAnimationIds[pose] = ids[pose + 1];
    }
  });
}

int kaStretcher::GetAnimationId(int pose) const {
  return pose >= 0 && pose < kPoses ? mAnimationIds[pose] : 0;
}

void kaStretcher::SnapToStart() {
  if (!mActionPoint) return;
  kaGame* game = FindGame();
  kaLevel* floor = game ? game->GetFloor(mActionPoint->GetFloor()) : nullptr;
  float x = 0.0f, y = 0.0f;
  if (floor && floor->GetNodePosition(GetGlobalInt(L"kaPatient", L"PatientStartNode"), x, y)) {
    SetPosition(x, y);
  }
}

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
  if (!gStretcher) gStretcher = new kaStretcher();
  return gStretcher;
}

kaStretcher* FindStretcher() { return gStretcher; }

void DeleteStretcher() {
  kaStretcher* stretcher = gStretcher;
  gStretcher = nullptr;
  delete stretcher;
}
