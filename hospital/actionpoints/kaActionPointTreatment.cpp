#include "actionpoints/kaActionPointTreatment.h"

#include "data/kaGlobals.h"

kaActionPointTreatment::kaActionPointTreatment(int type, const wchar_t* section,
                                               bool readsRepairTime)
    : kaActionPoint(type) {
  mAcceptsDrops = true;
  mInUseTime = GetGlobalFloat(section, L"InUseTime");
  mDamage = GetGlobalFloat(section, L"Damage");
  mBill = GetGlobalFloat(section, L"Bill");
  ReadRunningCosts(section);
  if (readsRepairTime) mRepairTime = GetGlobalFloat(section, L"RepairTime");
  ReadPurchase(section);
}

kaActionPointTreatment::kaActionPointTreatment(const kaActionPointTreatment& prototype,
                                               int instanceId)
    : kaActionPoint(prototype, instanceId),
      mInUseTime(prototype.mInUseTime),
      mRepairTime(prototype.mRepairTime) {}
