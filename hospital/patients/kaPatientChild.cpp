#include "patients/kaPatientChild.h"

#include "patients/kaPatientMum.h"

kaPatientChild::~kaPatientChild() {
  // A mother must not keep a link to a child that is gone.
  if (mMum && mMum->mChild == this) {
    mMum->mChild = nullptr;
    mMum->mHasChild = false;
  }
}
