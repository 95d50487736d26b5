// The triage desk (type 7), where every new patient is diagnosed before a
// machine takes it. A patient dropped on it stands at the desk for the
// diagnosis time while the desk plays its diagnosis animation and sound and
// the patient heals a little; then the patient's course is revealed, its
// symptom balloon shows and the prescription for its first machine is queued
// at the ground floor's pharmacy. A decorative desk picture, one per
// hospital, stands in front of it.
//
// The desk may hold a diagnosed patient waiting to be taken away while it
// diagnoses the next one in another slot: every step of a diagnosis concerns
// the patient being diagnosed, whatever its slot.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaLinkedPicture.h"
#include "actionpoints/kaPharmacyUser.h"

class kaActionPointPharmacy;

class kaActionPointTriage final : public kaActionPoint, public kaPharmacyUser {
 public:
  static constexpr int kDeskCount = 7;
  // Animation-table ids of the point: waiting and diagnosing.
  enum Animation { kIdleAnimation = 13, kDiagnosingAnimation = 14 };

  explicit kaActionPointTriage(int type);
  // The configuration, the pharmacy and a copy of every desk picture; no
  // desk selected, no sound.
  kaActionPointTriage(const kaActionPointTriage& prototype, int instanceId);
  // Releases the diagnosis sound; the desk pictures go with their records.
  ~kaActionPointTriage() override;

  // When visible: the selected desk, the sprite, the patients, the boxes.
  void RenderAt(float dx, float dy) override;
  // Also where the selected desk picture shows.
  bool HitTest(float x, float y) override;
  void Update(float dt) override;
  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
  // Not taken while a diagnosis runs.
  kaPatient* PickPatient(float x, float y, bool take) override;
  // Only a patient without a course that is not a mother.
  bool CanAcceptPatient(kaPatient* patient) override;
  // The diagnosis starts.
  void OnPatientAccepted(kaPatient* patient) override;
  void OnPatientReturned(kaPatient* patient) override;
  // The patient being diagnosed has gone: the diagnosis stops, its heal
  // bonus ends. Another patient's going changes nothing.
  void OnPatientRemoved() override;
  void Reset() override;
  void StopSounds() override;

  void SetPharmacy(kaActionPointPharmacy* pharmacy) override { mPharmacy = pharmacy; }

  // Desk picture index (one per hospital) and its offset; false for an index
  // outside 0..6.
  bool SetDesk(int index, std::unique_ptr<kaObjectAnimation> picture, float x, float y);
  // The desk of that hospital, placed at the point's position minus its
  // offset and shown (the one shown before is hidden). An index outside
  // 0..6, or a record without a picture, shows no desk.
  void SelectDesk(int index);

  const kaLinkedPicture& GetDesk(int index) const { return mDesks[index]; }
  kaObjectAnimation* GetSelectedDesk() const { return mDesk; }
  float GetInUseTime() const { return mInUseTime; }
  bool IsDiagnosing() const { return mDiagnosing; }
  kaPatient* GetDiagnosedPatient() const { return mDiagnosed; }
  kaActionPointPharmacy* GetPharmacy() const { return mPharmacy; }
  unsigned int GetDiagnosisSound() const { return mDiagnosisSound; }

 private:
  // The diagnosed patient still stands in one of the slots.
  bool HoldsDiagnosed() const;
  void EndDiagnosis();

  unsigned int mDiagnosisSound = 0;
  kaActionPointPharmacy* mPharmacy = nullptr;
  float mInUseTime = 0.0f;
  bool mDiagnosing = false;
  kaLinkedPicture mDesks[kDeskCount];
  kaObjectAnimation* mDesk = nullptr;
  // The patient whose diagnosis runs (not owned; it sits in a slot).
  kaPatient* mDiagnosed = nullptr;
};
