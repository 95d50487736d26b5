// The end of a hospital as the stage controller asks for it, narrow until the
// shell slides: it covers the building at once.
#include "data/kaStringTable.h"
#include "scene/kaObject.h"
#include "session/kaGame.h"

void kaGame::CoverHospital() {
  ResetToGroundFloor();
  // Without a shell there is nothing to cover: the hospital is left at once.
  mState = mShell ? kCovering : kIdle;
  if (mShell) mShell->SetMovement(nullptr);
}

void kaGame::ShowFinalLetter() {
  ShowLetter(GetStringTable()->GetString(L"PresidentLetter"), nullptr, kFinalDeparture);
}
