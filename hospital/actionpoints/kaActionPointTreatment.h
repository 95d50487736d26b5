// The base of the treatment machines: the configuration every machine reads
// from its own section, named after its class.
// Stand-in of the class: the configuration and its copy; the machine states
// come with the machines' own issue.
#pragma once

#include "actionpoints/kaActionPoint.h"

class kaActionPointTreatment : public kaActionPoint {
 public:
  // Reads InUseTime, Damage, Bill, Price, Energy, Salary, Maintenance, then
  // RepairTime when readsRepairTime, then MinHospitalLevel from section.
  kaActionPointTreatment(int type, const wchar_t* section, bool readsRepairTime);
  kaActionPointTreatment(const kaActionPointTreatment& prototype, int instanceId);

  float GetInUseTime() const { return mInUseTime; }
  float GetRepairTime() const { return mRepairTime; }

 protected:
  float mInUseTime = 0.0f;
  float mRepairTime = 0.0f;
};
