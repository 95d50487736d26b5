// An interactive spot of a floor: a chair, a desk, a machine, a counter, a
// door, an exit, a vehicle point, an amenity or an empty place. It holds
// patients in a fixed number of slots (each with a link point where its
// patient stands), queues nurse actions as check boxes beside it, and answers
// the floor's drag-and-drop calls: a patient is picked out of a point,
// hovered over points, dropped on one that accepts it, or returned to the
// point it came from. A point never reads the mouse itself.
//
// Points are prototypes of the catalogue or clones of them (Clone); each
// concrete class reads its tuning section "kaActionPoint<Kind>" in its
// constructor and extends the hooks below.
#pragma once

#include <memory>
#include <vector>

#include "hgeRect.h"
#include "scene/kaMouseDriven.h"
#include "scene/kaObjectAnimation.h"

class kaPatient;
class kaNurse;
class kaTextureEntry;

class kaActionPoint : public kaObjectAnimation, public kaMouseDriven {
 public:
  // Where a slot's patient stands: it is placed at position - offset.
  struct LinkPoint {
    float x = 0.0f;
    float y = 0.0f;
  };

  // Number of hospitals of the campaign (entries of the availability table).
  static constexpr int kHospitalCount = 7;

  // A prototype of that type id: no texture yet, no slots, not accepting
  // drops, check-box capacity from kaActionPoint/CheckBoxMaxCount (0..3).
  explicit kaActionPoint(int type);
  // A clone of a prototype with an instance id: the same animation and
  // fields, fresh slots (empty, same link points), no check-box sprites, no
  // sound, no drag in progress, availability all -1.
  kaActionPoint(const kaActionPoint& prototype, int instanceId);
  kaActionPoint(const kaActionPoint&) = delete;
  kaActionPoint& operator=(const kaActionPoint&) = delete;
  // Deletes the patients still in a slot when the point owns them.
  ~kaActionPoint() override;

  // Position = floor point + floor offset.
  using kaMovable::SetPosition;
  void SetPosition(const float floorPoint[2]) override;
  // When visible: the sprite, the slot patients, the check boxes.
  void RenderAt(float dx, float dy) override;
  void Render() override;
  // Also on every slot patient.
  void SetAlpha(float alpha) override;
  void SetVisible(bool visible) override;
  // With a sprite pixel-exact; without one the hit rectangle (never while
  // it is unset). Never while invisible.
  bool HitTest(float x, float y) override;
  // Busy timer, check boxes, animation and effects, then the blink swing.
  void Update(float dt) override;

  virtual std::unique_ptr<kaActionPoint> Clone(int instanceId) const = 0;
  // Hands this point's place on the floor to a replacement point.
  virtual void CopyPlacementTo(kaActionPoint* other) const;
  virtual int GetId() const;
  // Cuts the texture into columns x rows frames and shows startFrame (a
  // frame outside the sheet shows frame 0). False, changing nothing, when
  // texture is null or frameCount, columns or rows is not positive.
  virtual bool SetImage(kaTextureEntry* texture, int frameCount, int columns, int rows,
                        int startFrame);
  virtual void SetNurseNode(int node);
  virtual int GetNurseNode() const;
  virtual void SetPatientNode(int node);
  virtual int GetPatientNode() const;
  virtual int GetType() const;
  // The index, or -1 (nothing stored) when it is not a slot of this point.
  virtual int SetLinkPoint(int index, float x, float y);
  // n empty slots with zero link points. False, changing nothing, for a
  // negative n or while a slot holds or reserves a patient.
  virtual bool SetLinkCount(int n);
  virtual void SetCheckBoxOffset(float x, float y);
  virtual void SetFloorOffset(float x, float y);
  // A dragged patient is dropped here; false when it is refused.
  virtual bool AcceptPatient(kaPatient* patient);
  // The drag that started here was cancelled: the patient goes back to its
  // reserved slot. Nothing when no slot is reserved.
  virtual void ReturnPatient(kaPatient* patient);
  virtual int GetPatientCount() const;
  virtual int GetLinkCount() const;
  // The patient under (x, y), highest slot first; with take the slot is
  // reserved for its return and the patient unlinked. Null: no hit.
  virtual kaPatient* PickPatient(float x, float y, bool take);
  // The simulation takes a patient out of its slot.
  virtual void RemovePatient(kaPatient* patient);
  // Hooks of the drag-and-drop protocol, in the order it calls them.
  virtual bool CanAcceptPatient(kaPatient* patient);
  virtual void OnPatientAccepted(kaPatient* patient);
  virtual void OnPatientPlaced(kaPatient* patient);
  virtual void OnPatientReturned(kaPatient* patient);
  virtual void OnPatientRemoved();
  // A patient left the hospital: drop whatever refers to its number.
  virtual void OnPatientGone(int patientNumber);
  // The nurse reached the point for a queued action.
  virtual void OnNurseArrived(kaNurse* nurse);
  virtual void SetHitRect(float x1, float y1, float x2, float y2);
  virtual bool AcceptsDrops() const;
  virtual bool IsBusy() const;
  // The patient picked here was accepted elsewhere: the slot stays empty.
  virtual void ConfirmPick(kaPatient* patient);

  // The check-box queue: the sprites appear on first use.
  virtual void CreateCheckBoxes();
  // Queues one nurse action; false when the queue is full.
  virtual bool AddCheckBox(float x, float y);
  // The action queued last is done or cancelled.
  virtual void RemoveCheckBox();
  virtual void UpdateCheckBoxes(float dt);
  virtual void RenderCheckBoxes(float dx, float dy);
  // Sets the highlight when the point would accept the patient.
  virtual void DragOver(kaPatient* patient);
  virtual void ClearHighlight();
  // The workshop's candidate-place blink.
  virtual void SetBlink(bool on);
  // A new stage begins.
  virtual void Reset();

  virtual float GetPrice() const;
  virtual void SetPrice(float price);
  virtual float GetEnergy() const;
  virtual void SetEnergy(float energy);
  virtual float GetSalary() const;
  virtual void SetSalary(float salary);
  virtual float GetMaintenance() const;
  virtual void SetMaintenance(float maintenance);
  virtual bool IsFree() const;
  virtual bool IsBroken() const;
  virtual bool Break();
  virtual bool NeedsCleaning() const;
  virtual bool IsPurchasable() const;
  virtual void SetFloor(int floor);
  virtual int GetFloor() const;
  // Applies an animation-table record without starting it; the same id
  // does nothing.
  virtual void SetAnimation(int id);
  // As SetAnimation, then started; the same id restarts only a stopped
  // looping animation.
  virtual void PlayAnimation(int id);
  virtual int GetAnimation() const;
  // "%d %d %d %d %d %d %d", one entry per hospital: -1 never, m from stage
  // m + 1 on. Entries the text does not supply keep their value.
  virtual void ReadMinHospitalLevel(const wchar_t* text);
  // hospital 0..6, stage from 1; false for a hospital outside the table.
  virtual bool IsAvailable(int hospital, int stage) const;
  virtual float GetDamage() const;
  virtual void StopSounds();
  // What a press on the slot's patient hands out; true: the base takes it
  // out of the slot and reserves the slot.
  virtual bool GetPatientToPick(int slot, kaPatient*& patient);
  virtual bool IsPatientMirrored() const;

  // Read access for the floor, the workshop and tests.
  kaPatient* GetPatient(int slot) const;
  const LinkPoint& GetLinkPoint(int slot) const;
  int GetPickedSlot() const { return mPickedSlot; }
  int GetPickedNumber() const { return mPickedNumber; }
  int GetLastPatient() const { return mLastPatient; }
  bool IsHighlighted() const { return mHighlight; }
  bool IsBlinking() const { return mBlink; }
  float GetBill() const { return mBill; }
  float GetTimer() const { return mTimer; }
  int GetCheckBoxCount() const { return mCheckBoxCount; }
  int GetCheckBoxCapacity() const { return mCheckBoxCapacity; }
  // Null before the boxes are made or outside the queue.
  kaObjectAnimation* GetCheckBox(int index) const;
  const hgeRect& GetHitRect() const { return mHitRect; }
  bool IsHitRectSet() const { return mHitRectSet; }
  float GetFloorOffsetX() const { return mFloorOffset.x; }
  float GetFloorOffsetY() const { return mFloorOffset.y; }
  int GetMinHospitalLevel(int hospital) const;
  unsigned int GetSoundHandle() const { return mSound; }
  bool OwnsPatients() const { return mOwnsPatients; }

 protected:
  // Refusal test shared by AcceptPatient and DragOver.
  bool WouldAccept(kaPatient* patient);
  // Slots in use, a slot reserved by a drag counted as taken.
  int TakenSlotCount() const;
  // Price, Energy, Salary and Maintenance from a tuning section.
  void ReadRunningCosts(const wchar_t* section);
  // A point the workshop sells: purchasable, available by the section's
  // MinHospitalLevel.
  void ReadPurchase(const wchar_t* section);

  int mCheckBoxCapacity = 0;
  int mId = 0;
  int mLastPatient = -1;
  bool mOwnsPatients = true;
  int mNurseNode = -1;
  int mPatientNode = -1;
  int mType = 0;
  hgeRect mHitRect;
  bool mHitRectSet = false;
  std::vector<kaPatient*> mPatients;
  int mPickedSlot = -1;
  int mPickedNumber = -1;
  // One per slot, as many as mPatients: their count is the slot count.
  std::vector<LinkPoint> mLinkPoints;
  LinkPoint mCheckBoxOffset;
  LinkPoint mFloorOffset;
  bool mAcceptsDrops = false;
  float mTimer = 0.0f;
  float mDamage = 0.0f;
  float mBill = 0.0f;
  std::vector<std::unique_ptr<kaObjectAnimation>> mCheckBoxes;
  bool mCheckBoxesCreated = false;
  int mCheckBoxCount = 0;
  bool mHighlight = false;
  float mPrice = 0.0f;
  float mEnergy = 0.0f;
  float mSalary = 0.0f;
  float mMaintenance = 0.0f;
  int mMinHospitalLevel[kHospitalCount] = {-1, -1, -1, -1, -1, -1, -1};
  bool mBlink = false;
  bool mPurchasable = false;
  int mFloor = 0;
  int mAnimationId = -1;
  unsigned int mSound = 0;
};
