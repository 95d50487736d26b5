// A place where a machine can be bought (type 0). Its slot kind says what:
// 1 only a bed, 0 any other machine; a fresh clone holds 2 until the floor
// file or the floor's clearing of bought machines sets it.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointEmpty final : public kaActionPoint {
 public:
  enum SlotKind { kAnyMachine = 0, kBedOnly = 1, kUnset = 2 };

  explicit kaActionPointEmpty(int type);
  kaActionPointEmpty(const kaActionPointEmpty& prototype, int instanceId);
  ~kaActionPointEmpty() override;

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;

  void SetSlotKind(int kind) { mSlotKind = kind; }
  int GetSlotKind() const { return mSlotKind; }

 private:
  int mSlotKind = kUnset;
};
