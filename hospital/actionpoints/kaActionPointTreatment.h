// The base of the treatment machines. A machine holds one patient at a time
// and runs six states: free (0) takes a patient whose course step names this
// machine's type; waiting (1) until the nurse brings the matching
// prescription; in use (2) while the treatment timer runs; done (3) until the
// treated patient has been taken away (and, for beds and couches, the nurse
// has taken the dirty sheets); broken (4) until the nurse brings a toolbox;
// repairing (5) while she stands in her repair pose.
//
// The treatment lasts InUseTime plus the salary step the session's salary
// slider chooses; the patient heals by Damage x InUseTime / time per health
// tick meanwhile. When it ends the course moves on and the prescription of
// the next machine is queued at the ground floor's pharmacy.
//
// Each machine reads its own tuning section (named after its class) and adds
// its looks and sounds through the virtual operations after Reset.
#pragma once

#include <memory>
#include <vector>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaCallback.h"
#include "actionpoints/kaPharmacyUser.h"

class kaActionPointPharmacy;
class kaPyroParticles;

class kaActionPointTreatment : public kaActionPoint, public kaPharmacyUser, public kaCallback {
 public:
  enum State {
    kFree = 0,
    kWaitingForPrescription = 1,
    kInUse = 2,
    kDone = 3,
    kBroken = 4,
    kRepairing = 5
  };
  // Played when the nurse hands over a prescription.
  static constexpr const wchar_t* kDeliverySoundName = L"Media\\Audio\\PrescriptionDelivery.ogg";
  // The postures a point puts its patient in, with their body animations.
  enum { kBodyStanding = 8, kBodySeated = 4, kBodyLying = 5 };

  // Reads InUseTime, Damage, Bill, Price, Energy, Salary, Maintenance, then
  // RepairTime when readsRepairTime, then MinHospitalLevel from section.
  kaActionPointTreatment(int type, const wchar_t* section, bool readsRepairTime);
  // State 0, no repair, no effect, no sounds; the configuration, the
  // pharmacy and the two flags copied.
  kaActionPointTreatment(const kaActionPointTreatment& prototype, int instanceId);
  // Deletes the breakdown effect, releases the three sounds.
  ~kaActionPointTreatment() override;

  // --- kaActionPoint
  void Update(float dt) override;
  // Taken only once the treatment is over (state 3).
  kaPatient* PickPatient(float x, float y, bool take) override;
  // State 0 and the patient's current course step is this type.
  bool CanAcceptPatient(kaPatient* patient) override;
  void OnPatientAccepted(kaPatient* patient) override;
  void OnPatientReturned(kaPatient* patient) override;
  // In states 1 and 2 the treatment ends without moving the course on.
  void OnPatientRemoved() override;
  void OnNurseArrived(kaNurse* nurse) override;
  bool IsBusy() const override;
  void ConfirmPick(kaPatient* patient) override;
  void Reset() override;
  bool IsFree() const override;
  bool IsBroken() const override;
  // Only a free machine breaks: false, changing nothing, otherwise.
  bool Break() override;
  void StopSounds() override;

  // --- the machines' own operations
  // The machine's own particle effect, if it has one.
  virtual void CreateParticles();
  // Ends the treatment at once (state 3).
  virtual void ForceDone();
  // The nurse has taken the dirty sheets.
  virtual void StartCleaning();
  // A repair starts.
  virtual void OnRepairStart();
  // The machine has just broken down.
  virtual void OnBroken();
  // The treatment starts: the machine's sound, animation or overlay.
  virtual void StartTreatmentEffects() = 0;
  // The treatment timer ran out.
  virtual void FinishTreatment() = 0;
  // The breakdown effect, if any; drawn right after the machine's sprite.
  virtual void RenderParticles(float offsetX, float offsetY);
  // The patient in slot 0, or null.
  using kaActionPoint::GetPatient;
  virtual kaPatient* GetPatient() const;
  // Ends what StartTreatmentEffects started (the looping sound, the
  // overlay); the end of a treatment and a patient taken away in the middle
  // of one both call it.
  virtual void StopTreatmentEffects();

  // --- kaPharmacyUser, kaCallback
  void SetPharmacy(kaActionPointPharmacy* pharmacy) override;
  // The cleaning pose has ended: the machine becomes free in its next Update.
  void OnActionDone(kaNurse* nurse) override;

  // Puts a patient that a point takes in into a posture: out of its drawing
  // layer (the point draws it from now on), and posture and body animation
  // set, stepped once with dt 0, when it is not in that posture yet.
  static void PlacePatient(kaPatient* patient, int posture, int bodyIndex);
  // The seconds the salary slider adds to a treatment: step i of the steps,
  // i = (n - 1) x slider truncated, the slider taken in 0..1 and i inside the
  // steps; 0 without steps.
  static float SalaryTime(const std::vector<float>& steps, float slider);

  int GetState() const { return mState; }
  float GetInUseTime() const { return mInUseTime; }
  float GetRepairTime() const { return mRepairTime; }
  float GetRepairTimer() const { return mRepairTimer; }
  kaActionPointPharmacy* GetPharmacy() const { return mPharmacy; }
  bool HasPatientLeft() const { return mPatientLeft; }
  kaPyroParticles* GetBreakEffect() const { return mBreakEffect.get(); }

 protected:
  // The standard end of a treatment: the course moves on, the next machine's
  // prescription is queued (none when the plan is finished), state 3, the
  // treatment effects stopped.
  void FinishStandardTreatment();
  // One more toolbox at the pharmacy, for a machine that broke down.
  void RequestToolbox();
  // The machine's animation by state: busy while the treatment timer runs
  // (-1 keeps the current one), broken in states 4 and 5, highlighted while a
  // patient it would take hovers over it, otherwise idle.
  void PlayStateAnimation(int idle, int busy, int broken, int highlighted);
  // The base drawing, then the breakdown effect.
  void RenderWithParticles(float offsetX, float offsetY);

  kaActionPointPharmacy* mPharmacy = nullptr;
  bool mNeedsCleaning = false;
  bool mPatientLeft = false;
  float mInUseTime = 0.0f;
  float mRepairTime = 0.0f;
  float mRepairTimer = 0.0f;
  kaNurse* mRepairNurse = nullptr;
  std::unique_ptr<kaPyroParticles> mBreakEffect;
  int mState = kFree;
  unsigned int mDeliverySound = 0;
  unsigned int mFixSound = 0;
  unsigned int mBreakSound = 0;

  // The prescription has arrived: the timer set, the heal bonus given, the
  // effects started, state 2.
  void StartTreatment();
};
