// A child patient; the real patient when it arrives carried by its mother.
#pragma once

#include "patients/kaPatient.h"

class kaPatientMum;

class kaPatientChild : public kaPatient {
 public:
  using kaPatient::kaPatient;
  ~kaPatientChild() override;

  // Not owned; null for a child that came alone (or whose mother was deleted).
  kaPatientMum* mMum = nullptr;
};
