// The laundry basket (type 10): the nurse drops the dirty bed sheets she
// carries here, with a thump and a puff of dust.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaPyroParticles;

class kaActionPointLaundry final : public kaActionPoint {
 public:
  explicit kaActionPointLaundry(int type);
  // A copy starts without particles or a sound of its own.
  kaActionPointLaundry(const kaActionPointLaundry& prototype, int instanceId);
  ~kaActionPointLaundry() override;

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
  // The base picture, then the dust.
  void RenderAt(float dx, float dy) override;
  void Update(float dt) override;
  // Every carried item of this point's type (the sheets) leaves her hands;
  // when any did, the drop sound and a new dust burst.
  void OnNurseArrived(kaNurse* nurse) override;
  // Sounds stopped, the dust (if any) cleared.
  void Reset() override;
  void StopSounds() override;

  kaPyroParticles* GetDust() const { return mDust.get(); }

 private:
  unsigned int mDropSound = 0;
  std::unique_ptr<kaPyroParticles> mDust;
};
