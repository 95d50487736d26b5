// The hospital's sliding glass door (type 5). It shows one of four frames, 0
// open to 3 closed, and steps one frame every FrameSeconds towards where it is
// heading. The floor decides the heading every frame: open while a patient is
// within GlassDoorMinDistance, shut otherwise.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointGlassDoor final : public kaActionPoint {
 public:
  static constexpr int kOpenFrame = 0;
  static constexpr int kClosedFrame = 3;

  explicit kaActionPointGlassDoor(int type);
  kaActionPointGlassDoor(const kaActionPointGlassDoor& prototype, int instanceId);
  // Releases its sounds.
  ~kaActionPointGlassDoor() override;

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
  // A little below the door's centre, so it covers the patients walking
  // through it; the position without a picture.
  float GetSortKeyY() const override;
  // The base step, then at most one frame towards the heading.
  void Update(float dt) override;
  // Shown closed at once; the heading stays as it was.
  void Reset() override;
  void StopSounds() override;

  // Heading: shut (towards frame 3) or open (towards frame 0). A change plays
  // the door's open or close sound.
  void SetShut(bool shut);
  bool IsShut() const { return mShut; }
  // How near someone must be for the door to open.
  float GetMinDistance() const { return mMinDistance; }
  float GetFrameSeconds() const { return mFrameSeconds; }

 private:
  bool mShut = true;
  float mFrameTime = 0.0f;
  unsigned int mOpenSound = 0;
  unsigned int mCloseSound = 0;
  float mMinDistance = 0.0f;
  float mFrameSeconds = 0.0f;
};
