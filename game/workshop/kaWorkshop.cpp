#include "workshop/kaWorkshop.h"

bool kaWorkshop::Init() {
  mState = kClosed;
  mMoneyTarget = 0.0f;
  return true;
}

void kaWorkshop::Enter(float funds) {
  mMoneyTarget = funds;
  mState = kDone;
}

void kaWorkshop::Update(float /*dt*/) {}

void kaWorkshop::Render() {}

void kaWorkshop::MouseClick(float /*x*/, float /*y*/) {}
