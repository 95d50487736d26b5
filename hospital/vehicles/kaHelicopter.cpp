#include "vehicles/kaHelicopter.h"

#include "data/kaTokenReader.h"
#include "vehicles/kaTransportInfo.h"

namespace {
// Made on first use, deleted by DeleteHelicopter (the session).
kaHelicopter* gHelicopter = nullptr;

int PathIndex(int index) { return index >= 0 && index < kaHelicopter::kPathPoints ? index : 0; }
}  // namespace

bool kaHelicopter::LoadTransportInfo(const char* buffer) {
  return ForEachTransportEntry(buffer, [this](const std::wstring& name, const wchar_t* text) {
    if (name == L"helicopterPath") {
      ReadPathPoint(text, mPath, kPathPoints);
    } else if (name == L"HelicopterIds") {
      kaTokenReader reader(text);
      int ids[kAnimations];
      for (int& id : ids) {
        if (!reader.Int(id)) return;
      }
      for (int i = 0; i < kAnimations; ++i) mAnimationIds[i] = ids[i];
    }
  });
}

float kaHelicopter::GetPathX(int index) const { return mPath[PathIndex(index)][0]; }
float kaHelicopter::GetPathY(int index) const { return mPath[PathIndex(index)][1]; }

int kaHelicopter::GetAnimationId(int index) const {
  return index >= 0 && index < kAnimations ? mAnimationIds[index] : 0;
}

void kaHelicopter::Reset() {
  mState = kAway;
  SetPosition(mPath[0][0], mPath[0][1]);
}

void kaHelicopter::Land() {
  if (mState == kAway) mState = kLanding;
}

void kaHelicopter::TakeOff() {
  if (mState == kTakingOff || mState == kAway) return;
  mState = kTakingOff;
}

void kaHelicopter::Update(float /*dt*/) {
  if (mState == kLanding) {
    mState = kLanded;
    SetPosition(mPath[1][0], mPath[1][1]);
  } else if (mState == kTakingOff) {
    mState = kAway;
    SetPosition(mPath[0][0], mPath[0][1]);
  }
}

kaHelicopter* GetHelicopter() {
  if (!gHelicopter) gHelicopter = new kaHelicopter();
  return gHelicopter;
}

kaHelicopter* FindHelicopter() { return gHelicopter; }

void DeleteHelicopter() {
  kaHelicopter* helicopter = gHelicopter;
  gHelicopter = nullptr;
  delete helicopter;
}
