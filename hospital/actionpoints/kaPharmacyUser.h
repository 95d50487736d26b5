// A point that queues prescriptions for its patients (the triage desk, the
// machines). The floor links every such point to the ground floor's pharmacy,
// where all production happens; a null link (a hospital without a pharmacy)
// queues nothing.
#pragma once

class kaActionPointPharmacy;

class kaPharmacyUser {
 public:
  virtual ~kaPharmacyUser() = default;
  // The counter that makes this point's prescriptions (not owned), or null.
  virtual void SetPharmacy(kaActionPointPharmacy* pharmacy) = 0;
};
