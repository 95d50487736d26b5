#include "staff/kaCarriable.h"

int GetCarriablePatient(const kaCarriable* item) {
  // The kind bit alone is not trusted for the cast.
  const auto* treatment = dynamic_cast<const kaCarriableTreatment*>(item);
  return treatment ? treatment->GetPatient() : -1;
}
