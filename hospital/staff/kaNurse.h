// The nurse, Lumra: where she stands (position, floor, walk-graph node).
//
// She has no figure, hands or poses yet: nothing is drawn and she carries
// nothing, so there is nothing of a patient's to drop.
#pragma once

#include "scene/kaRenderable.h"
#include "scene/kaUpdateable.h"

class kaNurse : public kaRenderable, public kaUpdateable {
 public:
  kaNurse(float x, float y);

  void RenderAt(float, float) override {}
  void Update(float) override {}

  // Stores the floor index she is on.
  void SetFloor(int floor) { mFloor = floor; }
  int GetFloor() const { return mFloor; }
  // Walk-graph node she stands on; -1 at creation.
  void SetWalkNode(int node) { mWalkNode = node; }
  int GetWalkNode() const { return mWalkNode; }

  // A patient left: the items she carries for it are dropped.
  void DropItemsForPatient(int patientNumber);
  // Back to her start of a stage (nothing carried).
  void Reset() {}

 private:
  int mFloor = 0;
  int mWalkNode = -1;
};
