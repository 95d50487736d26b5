// The pharmacy counter of the ground floor (type 11): it makes the items the
// nurse carries (prescriptions, bed prescriptions, coffee, the repair
// toolbox) one at a time from its production queue, lays them on its shelf
// and calls when something waits. The player clicks a shelf item (or the
// counter) to send the nurse: she takes that item, or puts back what she
// carries. Upper floors have a counter that only shows a shelf
// (kaActionPointUpperPharmacy).
//
// A full shelf destroys nothing: production waits for a free slot, a put-back
// stops (the nurse keeps the rest) and a transfer leaves items where they are.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaLinkedPicture.h"
#include "staff/kaCarriable.h"
#include "staff/kaCarriableContainer.h"

class kaTextureEntry;

class kaActionPointPharmacy : public kaActionPoint {
 public:
  // Counter parts by object-file index: 0 back part, 1 pharmacist, 2 back
  // part that takes the hospital's own picture, 3 front part (the sign).
  static constexpr int kPartCount = 4;
  enum Part { kBackPart = 0, kPharmacist = 1, kHospitalPart = 2, kFrontPart = 3 };
  // Animation-table ids: the counter idle and searching, the pharmacist idle
  // and handing over.
  enum Animation {
    kCounterIdle = 16,
    kCounterSearching = 17,
    kPharmacistIdle = 79,
    kPharmacistHandingOver = 80
  };
  // mPickups entry of a click beside the shelf: put back what she carries.
  static constexpr int kPutBack = -1;

  explicit kaActionPointPharmacy(int type);
  kaActionPointPharmacy(const kaActionPointPharmacy& prototype, int instanceId);
  ~kaActionPointPharmacy() override;

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;

  // False for an index outside 0..3.
  bool SetPart(int index, std::unique_ptr<kaObjectAnimation> picture, float x, float y);
  const kaLinkedPicture& GetPart(int index) const { return mParts[index]; }

  // --- Production (the null pharmacy of a hospital without one does nothing)
  // A prescription for that machine and patient, unless the type is 0 or no
  // floor of the hospital has such a point.
  static void QueuePrescription(int machineType, kaActionPointPharmacy* pharmacy,
                                int patientNumber);
  static void QueueBedPrescription(int machineType, kaActionPointPharmacy* pharmacy,
                                   int patientNumber, int bedKind);
  // A coffee, unless some counter already holds one.
  static void QueueCoffee(kaActionPointPharmacy* pharmacy);
  // A broken machine asks for a toolbox.
  void RequestToolbox() { ++mToolboxRequests; }

  // --- Shelf
  // The item goes into the first empty slot (taken from item); false, the
  // caller keeping the item, when no slot is empty.
  bool ShelveItem(std::unique_ptr<kaCarriable>& item);
  // The receiver takes every item of the other counter's shelf that no
  // pick-up waits for, while it has room; its pharmacist hands them over.
  static void TakeShelfFrom(kaActionPointPharmacy* receiver, kaActionPointPharmacy* other);
  // The texture of part 2 (the hospital's counter picture), of part 3 (the
  // sign) and of the counter sprite; a missing part or a null texture
  // changes nothing.
  void SetHospitalImage(kaTextureEntry* texture);
  void SetSignImage(kaTextureEntry* texture);
  void SetCounterImage(kaTextureEntry* texture);

  // --- Overrides
  using kaActionPoint::SetPosition;
  void SetPosition(const float floorPoint[2]) override;
  void SetX(float x) override;
  void SetY(float y) override;
  void RenderAt(float dx, float dy) override;
  void SetAlpha(float alpha) override;
  void SetVisible(bool visible) override;
  // The counter sprite, part 0, the pharmacist or part 2.
  bool HitTest(float x, float y) override;
  void Update(float dt) override;
  bool SetLinkCount(int n) override;
  void OnPatientGone(int patientNumber) override;
  void OnNurseArrived(kaNurse* nurse) override;
  void CreateCheckBoxes() override;
  bool AddCheckBox(float x, float y) override;
  void RemoveCheckBox() override;
  void UpdateCheckBoxes(float dt) override;
  void RenderCheckBoxes(float dx, float dy) override;
  void Reset() override;
  void StopSounds() override;

  // --- Read access
  int GetShelfCount() const { return mShelfCount; }
  // Null before the shelf is made or outside it.
  kaCarriableContainer* GetShelfSlot(int slot) const;
  kaObjectAnimation* GetShelfBox(int slot) const;
  int GetShelfBoxCount() const { return mShelfBoxCount; }
  const std::deque<int>& GetPickups() const { return mPickups; }
  const std::deque<std::unique_ptr<kaCarriable>>& GetProduction() const { return mProduction; }
  int GetToolboxRequests() const { return mToolboxRequests; }
  bool IsSearching() const { return mSearching; }
  bool IsCallPending() const { return mCallPending; }
  float GetCallTimer() const { return mCallTimer; }
  int GetLastShelvedKind() const { return mLastShelvedKind; }
  int GetPharmacistAnimation() const { return mPharmacistAnimation; }
  // An item of that kind lies on the shelf or waits in the production queue.
  bool HoldsKind(int kind) const;

 protected:
  // Steps 3 of the frame: the pharmacist, back to idle after a hand-over.
  void UpdatePharmacist(float dt);
  void RenderPart(int index, float dx, float dy);

 private:
  // This counter and every floor's counter of the session.
  std::vector<kaActionPointPharmacy*> AllCounters();
  bool AnyCounterHolds(int kind);
  void UpdateToolbox();
  void UpdateProduction();
  void StartPharmacist(int animation);
  void PlaceParts();
  void PlaceShelf();
  // Slots (and their boxes) up to the shelf count, all placed.
  void FillShelf();
  bool HasFreeSlot();
  void SetPartImage(int index, kaTextureEntry* texture);

  std::deque<int> mPickups;
  kaLinkedPicture mParts[kPartCount];
  bool mShelfMade = false;
  std::vector<std::unique_ptr<kaCarriableContainer>> mShelf;
  std::vector<std::unique_ptr<kaObjectAnimation>> mShelfBoxes;
  int mLastShelvedKind = 0;
  int mShelfCount = 0;
  int mShelfBoxCount = 0;
  bool mSearching = false;
  std::deque<std::unique_ptr<kaCarriable>> mProduction;
  int mToolboxRequests = 0;
  unsigned int mNewSound = 0;
  unsigned int mCallSound = 0;
  unsigned int mFindSound = 0;
  unsigned int mPutBackSound = 0;
  bool mCallPending = false;
  float mCallTimer = 0.0f;
  int mPharmacistAnimation = -1;
  float mTimeBetweenNewAndCall = 0.0f;
};
