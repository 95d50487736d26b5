#include "staff/kaNurse.h"

kaNurse::kaNurse(float x, float y) {
  float position[2] = {x, y};
  SetPosition(position);
}

// She carries nothing yet, so no item can belong to the patient.
void kaNurse::DropItemsForPatient(int /*patientNumber*/) {}
