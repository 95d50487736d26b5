// The vehicles in a demo stage played headless through the harness: in the
// second hospital the ambulance brings a delivery on the stretcher, who is
// dragged with the pointer off the stretcher onto the parked ambulance and
// leaves with it, counted; in the last hospital the helicopter lands after
// its delay and takes one away, not counted.
#include <gtest/gtest.h>

#include "HeadlessWindow.h"
#include "StageHarness.h"
#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointHelicopter.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientFactory.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "vehicles/kaAmbulance.h"
#include "vehicles/kaHelicopter.h"
#include "vehicles/kaStretcher.h"

namespace {

class VehicleStage : public HeadlessWindow {
 protected:
  bool Start(int hospital, bool scripted) {
    StageHarnessOptions options;
    options.hospital = hospital;
    options.stage = 1;
    options.seed = 3;
    options.scripted = scripted;
    return harness_.Start(options);
  }
  template <typename Done>
  bool StepUntil(Done done, int frames) {
    for (int i = 0; i < frames && !harness_.IsOver(); ++i) {
      if (done()) return true;
      harness_.Step();
    }
    return done();
  }
  // A point of the patient where it is hit.
  static bool FindHit(kaPatient* patient, float& x, float& y) {
    for (y = patient->GetY() - 150.0f; y < patient->GetY() + 60.0f; y += 2.0f) {
      for (x = patient->GetX() - 60.0f; x < patient->GetX() + 60.0f; x += 2.0f) {
        if (patient->HitTest(x, y)) return true;
      }
    }
    return false;
  }
  // A patient waiting in the hospital (in a point, not on the stretcher).
  static kaPatient* Waiting(kaLevel* floor) {
    for (kaPatient* p : floor->GetPatientList()) {
      kaActionPoint* point = p->GetCurrentActionPoint();
      if (p->GetLifecycle() == kaPatient::kLifeInHospital && point && point->GetType() != 33 &&
          p->GetPosture() != kaPatient::kPostureInPoint && p->GetPatientKind() != 6 &&
          p->GetPatientKind() != 5) {
        return p;
      }
    }
    return nullptr;
  }

  StageHarness harness_;
};

TEST_F(VehicleStage, TheAmbulanceBringsOneAndTakesOne) {
  ASSERT_TRUE(Start(1, true));
  kaLevel* ground = harness_.GetGame()->GetFloor(0);
  // A few seconds in, the factory makes the delivery of one of the stage's
  // ambulance courses (as its draw does when it picks one).
  StepUntil([] { return false; }, 60 * 5);
  const kaCourseEntry* delivery = nullptr;
  for (const kaCourseEntry& course : GetPatientFactory()->GetCourses()) {
    if (course.behaviourId == kaPatientFactory::kAmbulanceBehaviour) delivery = &course;
  }
  ASSERT_NE(delivery, nullptr);
  EXPECT_EQ(
      GetPatientFactory()->CreatePatientOfKind(kaPatientFactory::kAmbulanceKind, *delivery, true),
      nullptr);
  ASSERT_NE(GetAmbulance()->GetPatient(), nullptr);
  // It drives up and the stretcher brings the patient to the spot.
  ASSERT_TRUE(
      StepUntil([] { return GetStretcher()->GetState() == kaStretcher::kParked; }, 60 * 60));
  kaPatient* rider = GetStretcher()->GetPatient();
  ASSERT_NE(rider, nullptr);
  EXPECT_EQ(GetAmbulance()->GetState(), kaAmbulance::kParked);
  // Dragged with the pointer off the stretcher onto the parked ambulance:
  // the empty stretcher rolls back, the patient leaves with the ambulance
  // and is counted.
  float x = 0.0f, y = 0.0f;
  ASSERT_TRUE(FindHit(rider, x, y));
  ground->MouseDown(x, y);
  EXPECT_EQ(GetStretcher()->GetPatient(), nullptr);
  const float ax = GetAmbulance()->GetX(), ay = GetAmbulance()->GetY() - 110.0f;
  for (int i = 0; i < 3; ++i) {
    ground->MouseMove(ax, ay);
    harness_.Step();
  }
  ground->MouseUp(ax, ay, kaLevel::kLeftButton);
  EXPECT_EQ(rider->GetLifecycle(), kaPatient::kLifeHandedOver);
  EXPECT_EQ(harness_.GetGame()->GetAmbulanceCount(), 1);
  EXPECT_EQ(GetStretcher()->GetState(), kaStretcher::kReturning);
  EXPECT_EQ(GetAmbulance()->GetState(), kaAmbulance::kLeaving);
  EXPECT_TRUE(StepUntil([] { return GetAmbulance()->GetState() == kaAmbulance::kAway; }, 60 * 20));
}

TEST_F(VehicleStage, TheHelicopterLandsInTheLastHospitalAndTakesOne) {
  ASSERT_TRUE(Start(6, false));
  kaGame* game = harness_.GetGame();
  ASSERT_TRUE(
      StepUntil([] { return GetHelicopter()->GetState() == kaHelicopter::kLanded; }, 60 * 240));
  kaActionPointHelicopter* pad = nullptr;
  for (int i = 0; i < game->GetFloorCount(); ++i) {
    if (auto* found = dynamic_cast<kaActionPointHelicopter*>(game->GetFloor(i)->GetHelipad())) {
      pad = found;
    }
  }
  ASSERT_NE(pad, nullptr);
  kaPatient* leaving = Waiting(game->GetFloor(0));
  ASSERT_NE(leaving, nullptr);
  // Handed over at the pad as the floor's drop does.
  leaving->GetCurrentActionPoint()->RemovePatient(leaving);
  ASSERT_TRUE(pad->AcceptPatient(leaving));
  EXPECT_EQ(GetHelicopter()->GetState(), kaHelicopter::kTakingOff);
  EXPECT_EQ(game->GetAmbulanceCount(), 0);
  EXPECT_TRUE(
      StepUntil([] { return GetHelicopter()->GetState() == kaHelicopter::kAway; }, 60 * 30));
}

}  // namespace
