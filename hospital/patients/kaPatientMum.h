// A mother carrying her sick child. While she carries it she stands in for it:
// health, bill, balloon and the done test are the child's. She never shows
// health, never loses it and never pays.
#pragma once

#include <memory>

#include "patients/kaPatient.h"

class kaPatientChild;

class kaPatientMum : public kaPatient {
 public:
  // Same arguments as kaPatient; the child offset comes from frame 6 of
  // animation 176 in the animation table.
  kaPatientMum(int number, const kaPatientKind* kindRecord, int kind, float x, float y,
               const kaPatientHead* headRecord, const float balloonOffsets[4],
               const int* machineIconTable, kaObjectAnimation* machineIcons);
  ~kaPatientMum() override;

  void RenderAt(float offsetX, float offsetY) override;
  bool HitTest(float x, float y) override;
  void UpdateIndicators(float dt) override;
  float GetHealth() const override;
  float GetBill() const override;
  bool IsDone() const override;
  void ShowBalloon() override;
  void SettleBill() override;
  void SetFloor(int floor) override;
  void UpdateHealth(float dt) override;
  void Update(float dt) override;

  // Takes the child (deleting a previous one she owned) and holds it.
  void SetChild(kaPatientChild* child);
  // The finished child is back in her arms.
  void TakeChildBack();
  // The child left with a vehicle: she walks to that exit alone, with the
  // look of kind 7 and head 5. False (nothing changes) when the factory has
  // no such kind or head.
  bool SetExit(int node, int floor, int pointId);
  // The chair hands the child out: she keeps the link but no longer holds it.
  void HandOutChild() { mHasChild = false; }

  kaPatientChild* GetChild() const { return mChild; }
  bool HasChild() const { return mHasChild; }
  bool IsChildTakenAway() const { return mChildTakenAway; }
  float GetChildOffsetX() const { return mChildOffset[0]; }
  float GetChildOffsetY() const { return mChildOffset[1]; }
  int GetExitNode() const { return mExitNode; }
  int GetExitFloor() const { return mExitFloor; }
  int GetExitPointId() const { return mExitPointId; }

  // Her child; owned while she carries it (mHasChild), else on a floor.
  kaPatientChild* mChild = nullptr;
  bool mHasChild = false;
  bool mChildTakenAway = false;

 private:
  void HoldChild();

  float mChildOffset[2] = {0.0f, 0.0f};
  int mExitNode = 0;
  int mExitFloor = 0;
  int mExitPointId = 0;
};
