// The patient and course files over any pair of buffers (the input split at
// its first zero byte: patient file, then course file). Data the factory
// accepts draws, on every stage of every hospital and endless difficulty,
// only courses of known machines and patients of known kinds with numbers in
// range, and never hangs.
#include <cstring>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "assets/kaAnimationTable.h"
#include "assets/kaTextureManager.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientFactory.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  // The patients' body and head animations come from the demo file.
  FUZZ_CHECK(GetAnimationTable()->Load());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint8_t* split = static_cast<const uint8_t*>(std::memchr(data, 0, size));
  if (!split) return 0;
  const std::string patients = FuzzText(data, size_t(split - data));
  const std::string courses = FuzzText(split + 1, size - size_t(split - data) - 1);
  {
    kaPatientFactory factory;
    if (!factory.LoadFromBuffers(patients.data(), patients.size(), courses.data(),
                                 courses.size())) {
      FUZZ_CHECK(factory.GetCourses().empty());
      return 0;
    }
    for (const kaCourseEntry& course : factory.GetCourses()) {
      for (int machine : course.machines) {
        FUZZ_CHECK(machine >= 0 && machine < kaPatientFactory::kMachineTypes);
      }
    }
    for (int row = 0; row < kaCourseEntry::kRows; ++row) {
      for (int column = 0; column < kaCourseEntry::kColumns; ++column) {
        factory.ResetForStage(row, column);
        for (int draw = 0; draw < 12; ++draw) {
          std::unique_ptr<kaPatient> patient(factory.CreatePatient());
          if (!patient) continue;
          FUZZ_CHECK(patient->GetKindRecord() != nullptr);
          FUZZ_CHECK(factory.GetKind(patient->GetKindRecord()->mKindId) != nullptr);
          patient->Update(0.05f);
        }
      }
    }
  }
  DeleteTextureManager();
  return 0;
}
