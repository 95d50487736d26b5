// Tuning, a ground floor with a pharmacy, a nurse and patients for the tests
// of the treatment machines and the triage desk.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../staff/StaffTestUtil.h"
#include "actionpoints/kaActionPointPharmacy.h"
#include "assets/kaAnimationTable.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientData.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "staff/kaNurse.h"
#include "tutorial/kaTutorial.h"

namespace machine_test {

// The machines' sections: every machine treats for 4 s (healing 2 a tick)
// and is repaired in 2 s; the desk diagnoses in 3 s, healing 1.5. The salary
// slider adds 0, 1, 2, 4 or 8 s, chosen by the slider (0 by default).
inline std::string Tuning(const std::string& sliders = "") {
  std::string machines;
  for (const char* name :
       {"XRay", "CAT", "Physiotherapy", "Ophthalmology", "Psychiatry", "Chemotherapy", "Babyscan",
        "Dentist", "Cardiology", "Operation", "UltraScan", "Bed", "QuickTreat"}) {
    const std::string section = std::string("kaActionPoint") + name;
    machines += "<" + section +
                "><InUseTime>4</InUseTime><Damage>2</Damage><Bill>10</Bill>"
                "<RepairTime>2</RepairTime><MinHospitalLevel>0 0 0 0 0 0 0</MinHospitalLevel></" +
                section + ">";
  }
  const std::string defaultSliders =
      "<Sliders><SalarySliderDiv>5</SalarySliderDiv><SalarySlider0>0</SalarySlider0>"
      "<SalarySlider1>1</SalarySlider1><SalarySlider2>2</SalarySlider2>"
      "<SalarySlider3>4</SalarySlider3><SalarySlider4>8</SalarySlider4></Sliders>";
  std::string xml = staff_test::Tuning();
  const std::string tail = "</Globals>";
  xml.erase(xml.size() - tail.size());
  return xml + machines +
         "<kaActionPointTriage><InUseTime>3</InUseTime><Damage>1.5</Damage><Bill>5</Bill>"
         "</kaActionPointTriage>" +
         (sliders.empty() ? defaultSliders : sliders) +
         "<kaGame><DefaultSalarySliderValue>0</DefaultSalarySliderValue></kaGame>" + tail;
}

// The pack's tables (animations, the patients' sheets) and a session whose
// ground floor holds a pharmacy, points the test adds and a nurse.
class MachineTest : public staff_test::StaffTest {
 public:
  void SetUp() override {
    StaffTest::SetUp();
    staff_test::InstallTuning(Tuning());
    ASSERT_TRUE(GetAnimationTable()->Load());
    GetGame()->CreateFloors(1);
    GetGame()->ReadSalarySteps();
    floor_ = GetGame()->GetFloor(0);
    ASSERT_TRUE(floor_->AddActionPoint(kaActionPointPharmacy(11).Clone(1)));
    nurse_ = std::make_unique<kaNurse>(100.0f, 300.0f);
    // The pack's man: body and head sheets that can be hit.
    for (int i = 0; i < 9; ++i) kind_.mBodyIds[i] = 1000 + i;
    for (int i = 0; i < 14; ++i) head_.mHeadIds[i] = 1200 + i;
    kind_.mWalkSpeed = 60.0f;
  }
  void TearDown() override {
    nurse_.reset();
    StaffTest::TearDown();
  }

  // A clone of point on the floor under id, visible at (x, y) with slots
  // link points; then the floor is classified (pharmacy users linked).
  template <typename T>
  T* Place(const T& prototype, int id, int slots = 1, float x = 400.0f, float y = 300.0f) {
    std::unique_ptr<kaActionPoint> point = prototype.Clone(id);
    T* placed = static_cast<T*>(point.get());
    point->SetVisible(true);
    point->SetPosition(x, y);
    EXPECT_TRUE(point->SetLinkCount(slots));
    for (int i = 0; i < slots; ++i) point->SetLinkPoint(i, 40.0f * i, 0.0f);
    EXPECT_TRUE(floor_->AddActionPoint(std::move(point)));
    floor_->ClassifyActionPoints();
    return placed;
  }
  kaActionPointPharmacy* Pharmacy() const {
    return static_cast<kaActionPointPharmacy*>(floor_->GetPharmacy());
  }
  // A patient of the floor (which owns it) with that course, or without one
  // (a pending one in its place, revealed at the desk).
  kaPatient* Patient(int number, std::vector<int> machines, bool pending = false) {
    auto* patient =
        new kaPatient(number, &kind_, 0, 400.0f, 300.0f, &head_, balloon_, icons_, nullptr);
    floor_->AddPatient(patient);
    if (!machines.empty()) {
      auto course = std::make_unique<kaPatientCourse>();
      course->mMachines = std::move(machines);
      if (pending) {
        patient->SetPendingCourse(std::move(course));
      } else {
        patient->SetCourse(std::move(course));
      }
    }
    return patient;
  }
  // The prescriptions queued at the pharmacy, as (machine, patient) pairs.
  std::vector<std::pair<int, int>> Queued() const {
    std::vector<std::pair<int, int>> out;
    for (const auto& item : Pharmacy()->GetProduction()) {
      out.emplace_back(item->GetId(), GetCarriablePatient(item.get()));
    }
    return out;
  }
  // Gives the nurse a prescription for that machine and patient.
  void GivePrescription(int machine, int patient) {
    std::unique_ptr<kaCarriable> item = std::make_unique<kaCarriableTreatment>(machine, patient);
    ASSERT_TRUE(nurse_->AddCarriable(item));
  }
  void GiveItem(int kind) {
    std::unique_ptr<kaCarriable> item = std::make_unique<kaCarriable>(0, kind);
    ASSERT_TRUE(nurse_->AddCarriable(item));
  }
  // A point of the patient where it is hit, searched around its position.
  static bool FindHit(kaPatient* patient, float& x, float& y) {
    for (float dy = -120.0f; dy <= 40.0f; dy += 2.0f) {
      for (float dx = -40.0f; dx <= 40.0f; dx += 2.0f) {
        if (patient->HitTest(patient->GetX() + dx, patient->GetY() + dy)) {
          x = patient->GetX() + dx;
          y = patient->GetY() + dy;
          return true;
        }
      }
    }
    return false;
  }

  kaLevel* floor_ = nullptr;
  std::unique_ptr<kaNurse> nurse_;
  kaPatientKind kind_;
  kaPatientHead head_;
  float balloon_[4] = {10.0f, 40.0f, 0.0f, -6.0f};
  int icons_[36] = {};
};

}  // namespace machine_test
