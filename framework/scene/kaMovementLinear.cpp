#include "scene/kaMovementLinear.h"

#include "scene/kaStepToward.h"

kaMovementLinear::kaMovementLinear(float destX, float destY, float speed) : mSpeed(speed) {
  mDest[0] = destX;
  mDest[1] = destY;
}

void kaMovementLinear::Update(float dt) {
  if (IsDone()) return;
  // Done once the target sits on the destination (see kaMovement::IsDone).
  hgeVector pos(mTarget->GetX(), mTarget->GetY());
  StepToward(pos, hgeVector(mDest[0], mDest[1]), mSpeed, dt);
  mTarget->SetPosition(pos.x, pos.y);
}
