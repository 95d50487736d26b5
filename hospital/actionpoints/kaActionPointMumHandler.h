// A point a mother walks to after a vehicle took her child away there (the
// ambulance bay, the helicopter pad): told when she has arrived, so the
// vehicle may leave.
#pragma once

class kaActionPointMumHandler {
 public:
  virtual ~kaActionPointMumHandler() = default;

  virtual void OnMumArrived() = 0;
};
