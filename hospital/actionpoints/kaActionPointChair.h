// The waiting chairs (type 2): patients sit here until the player drags them
// on. A mother sits holding her child: pressing her hands out the child, who
// can be dropped elsewhere or goes back to her arms; a child dropped on the
// chair where its own mother sits rejoins her, even when the chair is full.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaPatientChild;
class kaPatientMum;

class kaActionPointChair final : public kaActionPoint {
 public:
  explicit kaActionPointChair(int type);
  kaActionPointChair(const kaActionPointChair& prototype, int instanceId);
  ~kaActionPointChair() override;

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
  // Only the frame: 1 while highlighted, else 0 (no timer, no boxes).
  void Update(float dt) override;
  bool AcceptPatient(kaPatient* patient) override;
  void ReturnPatient(kaPatient* patient) override;
  void OnPatientAccepted(kaPatient* patient) override;
  void OnPatientReturned(kaPatient* patient) override;
  void ConfirmPick(kaPatient* patient) override;
  // A mother hands out her child (false: her slot stays as it is); anyone
  // else is picked as usual.
  bool GetPatientToPick(int slot, kaPatient*& patient) override;

  // The mother whose child is being dragged off this chair, or null.
  kaPatientMum* GetPickedMum() const { return mPickedMum; }

  // The point that holds the patient draws it: out of its layer; seated
  // (posture 3, body animation 4) unless it already is.
  static void SeatPatient(kaPatient* patient);
  // The child leaves its layer and its floor's list and is back in its
  // mother's arms.
  static void ReuniteChild(kaPatientChild* child, kaPatientMum* mother);

 private:
  // The mother seated here who carries this child, or null.
  kaPatientMum* SeatedMotherOf(const kaPatient* child) const;

  kaPatientMum* mPickedMum = nullptr;
};
