// The ambulance that brings patients to the ambulance bay and takes others
// away. States: 0 parked at the bay, 1 leaving, 2 arriving, 3 away.
//
// It drives along three path points with eased drives, opens and closes its
// rear doors at the bay, shows a highlighted look while a dragged patient
// would be taken, and hands the patient it brings to the stretcher. Its
// animations and path come from Media\transportInfo.xml.
#pragma once

#include <memory>

#include "scene/kaRenderable.h"
#include "scene/kaUpdateable.h"

class kaMovementFade;
class kaObjectAnimation;
class kaPatient;

class kaAmbulance : public kaRenderable, public kaUpdateable {
 public:
  // Path points: 0 the start (away, out of view), 1 the bay, 2 where it
  // drives off to.
  static constexpr int kPathPoints = 3;
  // Animation slots: 0 driving, 1 doors (opening and closing), 2 parked and
  // highlighted.
  static constexpr int kSlots = 3;
  static constexpr int kDriving = 0;
  static constexpr int kDoors = 1;
  static constexpr int kHighlighted = 2;

  static constexpr int kParked = 0;
  static constexpr int kLeaving = 1;
  static constexpr int kArriving = 2;
  static constexpr int kAway = 3;

  kaAmbulance();
  kaAmbulance(const kaAmbulance&) = delete;
  kaAmbulance& operator=(const kaAmbulance&) = delete;
  ~kaAmbulance() override;

  // Reads its animations (ambulanceAnimation) and path points
  // (ambulancePath) from Media\transportInfo.xml, or from buffer when given.
  // False when the file cannot be read, does not parse, has no TransportInfo
  // root or gives no doors animation. Lines it cannot use are skipped; an
  // animation line replaces the one of its slot.
  bool LoadTransportInfo(const char* buffer = nullptr);
  // Path point index (0..2; others read as point 0).
  float GetPathX(int index) const;
  float GetPathY(int index) const;

  int GetState() const { return mState; }
  int GetCurrent() const { return mCurrent; }
  // The animation of a slot, or null.
  kaObjectAnimation* GetAnimation(int slot) const;
  const kaMovementFade* GetMovement() const { return mMovement.get(); }
  // Copied from the bay every frame: a dragged patient would be taken.
  void SetHighlight(bool highlight) { mHighlight = highlight; }

  // The patient it brings (owned), or null.
  kaPatient* GetPatient() const { return mPatient.get(); }
  // Takes the patient to bring; one it already carried is deleted.
  void SetPatient(std::unique_ptr<kaPatient> patient);
  // Gives its patient up; null when it carries none.
  std::unique_ptr<kaPatient> TakePatient();

  // Only when away: drives in to the bay (arriving).
  void Arrive();
  // Only when parked: closes its doors and drives off (leaving).
  void Depart();
  // Away at path point 0, the drive under way dropped, doors closed, its
  // patient deleted, sounds released.
  void Reset();
  // Releases its five sounds.
  void StopSounds();
  unsigned int GetBrakeSound() const { return mBrakeSound; }

  void Update(float dt) override;
  // The current animation at the ambulance's alpha; nothing without one.
  void RenderAt(float dx, float dy) override;
  bool HitTest(float x, float y) override;
  float GetSortKeyY() const override;

 private:
  kaObjectAnimation* Current() const { return GetAnimation(mCurrent); }
  // A new eased drive to a path point.
  void DriveTo(int point, float fade);

  std::unique_ptr<kaObjectAnimation> mAnimations[kSlots];
  int mCurrent = kDriving;
  std::unique_ptr<kaMovementFade> mMovement;
  float mPath[kPathPoints][2] = {};
  int mState = kAway;
  unsigned int mArriveSound = 0;
  unsigned int mLeaveSound = 0;
  unsigned int mDoorOpenSound = 0;
  unsigned int mDoorCloseSound = 0;
  unsigned int mBrakeSound = 0;
  bool mHighlight = false;
  std::unique_ptr<kaPatient> mPatient;
};

// Created on first use; deleted by the session.
kaAmbulance* GetAmbulance();
kaAmbulance* FindAmbulance();
void DeleteAmbulance();
