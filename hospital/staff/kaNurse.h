// The nurse, Lumra: the figure that walks between points when the player
// clicks them (the click queue moves her), carries items in her hands, drinks
// coffee for a burst of speed with a ghost trail behind her, plays a short
// action pose (picking up, cleaning) and a looping hand pose (repairing), and
// wears the outfit colour the player chose.
//
// Her 21 animations come from Media\nurseInfo.xml: 0-15 walking (index
// 4 c + 2 down + right, c = slot 0 full + 2 x slot 1 full), 16/17 the action
// pose facing left/right, 18/19 the hand pose, 20 standing. Each has an
// outfit overlay on the "_gray" twin of its sheet, tinted when drawn. An index
// the file leaves out is simply not drawn.
#pragma once

#include <memory>
#include <vector>

#include "scene/kaMovement.h"
#include "scene/kaObjectAnimation.h"
#include "scene/kaRenderable.h"
#include "scene/kaUpdateable.h"
#include "staff/kaCarriable.h"
#include "staff/kaCarriableContainer.h"

class kaCallback;
class kaPyroParticles;

class kaNurse : public kaRenderable, public kaUpdateable {
 public:
  static constexpr int kAnimationCount = 21;
  enum Index {
    kActionLeft = 16,
    kActionRight = 17,
    kHandLeft = 18,
    kHandRight = 19,
    kStanding = 20,
  };
  // Hand slots drawn and counted in the walking index; a smaller carry
  // limit from the tuning is raised to it.
  static constexpr int kDrawnHands = 2;
  static constexpr int kMaxCarryLimit = 8;

  // A figure she is drawn with: the current one, or a ghost of the trail.
  struct Figure {
    int index = kStanding;
    int frame = 0;
    float x = 0.0f;
    float y = 0.0f;
    float timeLeft = 0.0f;
    float alpha = 1.0f;
  };
  // One step of drawing a figure: the body (slot -1) or a hand slot at an
  // offset in design units from the figure's position.
  struct DrawStep {
    int slot;
    float dx;
    float dy;
    bool operator==(const DrawStep&) const = default;
  };

  // Standing at (x, y), empty hands, walk node -1, the default outfit
  // colour; tuning of section kaNurse read here.
  kaNurse(float x, float y);
  kaNurse(const kaNurse&) = delete;
  kaNurse& operator=(const kaNurse&) = delete;
  ~kaNurse() override;

  // The hand effect, the ghost trail oldest first, then her figure.
  void RenderAt(float dx, float dy) override;
  void Update(float dt) override;

  // Reads Media\nurseInfo.xml into her tables; false when it cannot be read.
  bool LoadNurseInfo();
  // The same from a file's contents.
  bool LoadNurseInfo(const char* buffer, size_t size);
  // One animation line; false (nothing changes) when the line is unusable or
  // its index is not one of hers.
  bool ApplyAnimationLine(const wchar_t* text);

  // Takes a walk segment: the old one deleted; the destination turned by 0.1
  // radian about her; the walking figure chosen by direction and hands.
  // Null only ends the old one.
  void StartWalk(std::unique_ptr<kaMovement> movement);
  kaMovement* GetMovement() const { return mMovement.get(); }
  // A movement that has not finished.
  bool IsWalking() const { return mMovement && !mMovement->IsDone(); }

  // A coffee is drunk at once (item taken and deleted); any other item goes
  // into the first empty hand (taken). False, the caller keeping the item,
  // when every hand is full or there is no item.
  bool AddCarriable(std::unique_ptr<kaCarriable>& item);
  // Deletes the first carried item that matches the id; false when none.
  bool RemoveCarriableIf(int id);
  // Takes out the first prescription of that machine and patient; null when
  // none.
  std::unique_ptr<kaCarriable> TakeCarriableFor(int id, int patientNumber);
  // Takes out the first item whose kind is in mask; null when none.
  std::unique_ptr<kaCarriable> TakeCarriableOfKind(int mask);
  // Deletes every prescription of that patient (it left).
  void DropItemsForPatient(int patientNumber);
  // A toolbox is carried.
  bool CarriesKind4() const;
  // Some hand is empty.
  bool HasFreeHand() const;
  int GetCarriedCount() const;
  int GetCarryLimit() const { return int(mHands.size()); }
  // Null outside the hands.
  kaCarriableContainer* GetHand(int slot) const;

  // The action pose facing point, played once; callback (not owned) is told
  // when it ends. A null point counts as standing where she stands.
  void PlayActionPose(const kaMovable* point, kaCallback* callback);
  // The hand pose facing point, looping, until EndPose. Any stored callback
  // is dropped.
  void PlayHandPose(const kaMovable* point);
  // The pose's owner ends it (a repair is over); the callback is dropped.
  void EndPose();
  bool IsPoseRunning() const { return mPoseRunning; }
  kaCallback* GetPoseCallback() const { return mPoseCallback; }

  // Another floor empties the trail.
  void SetFloor(int floor);
  int GetFloor() const { return mFloor; }
  // Walk-graph node she stands on or walks to; -1 at creation.
  void SetWalkNode(int node) { mWalkNode = node; }
  int GetWalkNode() const { return mWalkNode; }

  // A new stage: no items, no movement, no coffee, no pose, no trail.
  void Reset();

  // The outfit colour; also written packed as ARGB ("%d") to the default
  // profile's nurseColor.
  void SetColor(float r, float g, float b, float a);
  const float* GetColor() const { return mColor; }
  // The colour as the profile stores it.
  static int PackColor(float r, float g, float b, float a);

  float GetCoffeeTimeLeft() const { return mCoffeeTimeLeft; }
  // NurseSpeed (screen-scaled) and its coffee multiplier, for the click queue.
  float GetSpeed() const { return mSpeed; }
  float GetSpeedMultiplier() const { return mSpeedMultiplier; }
  const Figure& GetFigure() const { return mFigure; }
  const std::vector<Figure>& GetTrail() const { return mTrail; }
  // Null when the file had no such index.
  kaObjectAnimation* GetBodyAnimation(int index) const;
  kaObjectAnimation* GetOverlay(int index) const;
  kaPyroParticles* GetHandEffect() const { return mHandEffect.get(); }

  // The drawing order of a figure of that index (hand offsets unscaled).
  static std::vector<DrawStep> GetDrawSteps(int index);

 private:
  // 4 c + 2 down + right for the two drawn hands.
  int WalkingIndex(bool down, bool right) const;
  // Facing point: leftIndex, or the next index when she stands left of it.
  void StartPose(const kaMovable* point, int leftIndex, int flags, kaCallback* callback);
  void UpdateTrail(float dt);
  void UpdateHandEffect();
  void RenderFigure(const Figure& figure, float dx, float dy);
  void ClearHands();

  std::unique_ptr<kaPyroParticles> mHandEffect;
  bool mHandEffectArmed = true;
  unsigned int mCoffeeSound = 0;
  std::unique_ptr<kaObjectAnimation> mBody[kAnimationCount];
  std::unique_ptr<kaObjectAnimation> mOverlay[kAnimationCount];
  std::unique_ptr<kaMovement> mMovement;
  int mWalkNode = -1;
  std::vector<std::unique_ptr<kaCarriableContainer>> mHands;
  kaCallback* mPoseCallback = nullptr;
  bool mPoseRunning = false;
  int mFloor = 0;
  float mCoffeeTimeLeft = 0.0f;
  float mTrailTimer = 0.0f;
  std::vector<Figure> mTrail;
  Figure mFigure;
  float mColor[4] = {152.0f / 255.0f, 1.0f, 1.0f, 1.0f};

  // Tuning of section kaNurse.
  float mSpeed = 0.0f;
  float mSpeedTimeout = 0.0f;
  float mSpeedMultiplier = 0.0f;
  float mTrailStartAlpha = 0.0f;
  float mTrailLifeTime = 0.0f;
  float mTrailUpdateTime = 0.0f;
};
