// The bay, the pad and the stretcher spot on the pack's floors, drops
// injected: a child or not, against the vehicle's state and the waiting
// flag, gives the hit, the acceptance, the count and the departure; a
// mother's arrival releases the vehicle once; a patient dragged onto the
// bay with the pointer leaves. Frames of the parked ambulance with its
// stretcher and of the landed helicopter are kept in the build tree.
#include "TestPictures.h"
#include "VehicleTestUtil.h"

namespace vehicle_test {
namespace {

class TransportPoints : public VehicleTest {};

TEST_F(TransportPoints, TheBayByPatientVehicleAndWaitingFlag) {
  Hospital(0);
  kaGame* game = GetGame();
  kaAmbulance* ambulance = GetAmbulance();
  const struct {
    bool child;
    int state;
    bool waiting;
  } kRows[] = {
      {false, kaAmbulance::kParked, false},   {true, kaAmbulance::kParked, false},
      {false, kaAmbulance::kParked, true},    {true, kaAmbulance::kParked, true},
      {false, kaAmbulance::kArriving, false}, {true, kaAmbulance::kArriving, false},
      {false, kaAmbulance::kAway, false},     {false, kaAmbulance::kLeaving, false},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(testing::Message()
                 << "child " << row.child << " state " << row.state << " waiting " << row.waiting);
    bay_->Reset();
    Park();
    if (row.waiting) {
      ASSERT_TRUE(bay_->AcceptPatient(Child()));
      ASSERT_TRUE(bay_->IsWaitingForMum());
    }
    if (row.state == kaAmbulance::kArriving) {
      ambulance->Reset();
      ambulance->Arrive();
      ambulance->Update(kDt);
    } else if (row.state == kaAmbulance::kAway) {
      ambulance->Reset();
    } else if (row.state == kaAmbulance::kLeaving) {
      ambulance->Depart();
    }
    ASSERT_EQ(ambulance->GetState(), row.state);
    const bool parked = row.state == kaAmbulance::kParked;
    float x = 0.0f, y = 0.0f;
    ASSERT_TRUE(HitOn(ambulance, x, y));
    EXPECT_EQ(bay_->HitTest(x, y), parked && !row.waiting);

    kaPatient* patient = row.child ? Child() : Adult();
    const int counted = game->GetAmbulanceCount();
    const int closed = sounds_->Started(L"AmbulanceDoorClose");
    const bool accepted = bay_->AcceptPatient(patient);
    EXPECT_EQ(accepted, !row.waiting);
    EXPECT_EQ(game->GetAmbulanceCount() - counted, accepted ? 1 : 0);
    const bool departs = accepted && !row.child && parked;
    EXPECT_EQ(sounds_->Started(L"AmbulanceDoorClose") - closed, departs ? 1 : 0);
    EXPECT_EQ(ambulance->GetState(), departs ? kaAmbulance::kLeaving : row.state);
    EXPECT_EQ(bay_->IsWaitingForMum(), row.waiting || (accepted && row.child));
    if (accepted) {
      EXPECT_EQ(patient->GetLifecycle(), kaPatient::kLifeHandedOver);
      EXPECT_EQ(patient->GetCurrentActionPoint(), bay_);
      EXPECT_EQ(bay_->GetPatientCount(), 0);
    }
    if (row.child && accepted) {
      kaPatientMum* mother = static_cast<kaPatientChild*>(patient)->mMum;
      ASSERT_NE(mother, nullptr);
      EXPECT_TRUE(mother->IsChildTakenAway());
      EXPECT_EQ(mother->GetExitPointId(), bay_->GetId());
    }
  }
}

TEST_F(TransportPoints, TheMothersArrivalReleasesTheAmbulanceOnce) {
  Hospital(0);
  Park();
  ASSERT_TRUE(bay_->AcceptPatient(Child()));
  EXPECT_EQ(GetAmbulance()->GetState(), kaAmbulance::kParked);
  bay_->OnMumArrived();
  bay_->OnMumArrived();
  EXPECT_FALSE(bay_->IsWaitingForMum());
  EXPECT_EQ(GetAmbulance()->GetState(), kaAmbulance::kLeaving);
  EXPECT_EQ(sounds_->Started(L"AmbulanceDoorClose"), 1);
  ASSERT_TRUE(DriveTo(kaAmbulance::kAway));
  // Nobody waits: a later arrival changes nothing.
  bay_->OnMumArrived();
  EXPECT_EQ(GetAmbulance()->GetState(), kaAmbulance::kAway);
}

TEST_F(TransportPoints, APatientDraggedOntoTheParkedAmbulanceLeavesWithIt) {
  Hospital(0);
  Park();
  kaPatient* patient = StandingOn(0, 300.0f, 560.0f);
  patient->SetLifecycle(kaPatient::kLifeInHospital);
  float px = 0.0f, py = 0.0f;
  ASSERT_TRUE(FindHit(patient, px, py));
  // Let go high on the van: the patient hangs below the pointer.
  const float ax = GetAmbulance()->GetX(), ay = GetAmbulance()->GetY() - 110.0f;
  ASSERT_TRUE(GetAmbulance()->HitTest(ax, ay));
  ground_->MouseDown(px, py);
  ASSERT_TRUE(Drive(
      [&] {
        ground_->MouseMove(ax, ay);
        return GetAmbulance()->GetCurrent() == kaAmbulance::kHighlighted;
      },
      60))
      << "the ambulance glows under the dragged patient";
  ground_->MouseUp(ax, ay, kaLevel::kLeftButton);
  EXPECT_EQ(GetGame()->GetAmbulanceCount(), 1);
  EXPECT_EQ(patient->GetLifecycle(), kaPatient::kLifeHandedOver);
  EXPECT_EQ(GetAmbulance()->GetState(), kaAmbulance::kLeaving);
}

TEST_F(TransportPoints, ThePadSendsOffWithoutCounting) {
  kaGame* game = LoadPackHospital(6);
  ground_ = game->GetFloor(0);
  kaActionPointHelicopter* pad = nullptr;
  for (int i = 0; i < game->GetFloorCount(); ++i) {
    if (auto* found = dynamic_cast<kaActionPointHelicopter*>(game->GetFloor(i)->GetHelipad())) {
      pad = found;
    }
  }
  ASSERT_NE(pad, nullptr);
  kaHelicopter* helicopter = GetHelicopter();
  const auto land = [&] {
    pad->Reset();
    helicopter->Land();
    ASSERT_TRUE(Drive([&] { return helicopter->GetState() == kaHelicopter::kLanded; }));
  };
  // A child: it waits for the mother, who releases it once.
  land();
  ASSERT_TRUE(pad->AcceptPatient(Child()));
  EXPECT_TRUE(pad->IsWaitingForMum());
  EXPECT_EQ(helicopter->GetState(), kaHelicopter::kLanded);
  float x = 0.0f, y = 0.0f;
  ASSERT_TRUE(HitOn(helicopter, x, y));
  EXPECT_FALSE(pad->HitTest(x, y));
  EXPECT_FALSE(pad->AcceptPatient(Adult()));
  pad->OnMumArrived();
  pad->OnMumArrived();
  EXPECT_EQ(helicopter->GetState(), kaHelicopter::kTakingOff);
  EXPECT_EQ(sounds_->Started(L"HelicopterTakeoff"), 1);

  // Anyone else: it lifts off at once; one more dropped while it lifts off
  // does not start it again.
  land();
  kaPatient* patient = Adult();
  ASSERT_TRUE(pad->AcceptPatient(patient));
  EXPECT_EQ(patient->GetLifecycle(), kaPatient::kLifeHandedOver);
  EXPECT_EQ(patient->GetCurrentActionPoint(), nullptr);
  EXPECT_EQ(helicopter->GetState(), kaHelicopter::kTakingOff);
  EXPECT_TRUE(pad->AcceptPatient(Adult()));
  EXPECT_EQ(sounds_->Started(L"HelicopterTakeoff"), 2);
  EXPECT_EQ(game->GetAmbulanceCount(), 0);
}

TEST_F(TransportPoints, FramesOfTheVehiclesAtTheirPoints) {
  // The ambulance parked on its bay with its doors open, the stretcher
  // parked at its spot with the patient it brought.
  Hospital(0);
  GetAmbulance()->Reset();
  GetAmbulance()->SetPatient(std::unique_ptr<kaPatient>(MakePatient()));
  ASSERT_TRUE(Drive([] { return GetStretcher()->GetState() == kaStretcher::kParked; }, 2000));
  kaGame* game = GetGame();
  Frame([&] { game->Render(); });
  EXPECT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), kW, kH, "vehicles-ambulance-stretcher.png"));
  // White van over the grey drive at the bay.
  float sx = 0.0f, sy = 0.0f;
  ToScreen(0, GetAmbulance()->GetX(), GetAmbulance()->GetY() - 80.0f, sx, sy);
  EXPECT_GT(Pixel(int(sx) - 20, int(sy)) & 0xff, 0xd0u);
  DeleteGame();

  // The helicopter standing on the roof's pad, the roof in view.
  game = LoadPackHospital(6);
  int roof = 0;
  for (int i = 0; i < game->GetFloorCount(); ++i) {
    if (game->GetFloor(i)->GetHelipad()) roof = i;
  }
  game->GoToFloor(roof);
  for (int i = 0; i < game->GetFloorCount(); ++i) {
    game->GetFloor(i)->SetAlpha(i == roof ? 1.0f : 0.0f);
  }
  game->GetCamera()->SetMovement(nullptr);
  game->GetCamera()->SetPosition(-game->GetFloor(roof)->GetFloorX(),
                                 -game->GetFloor(roof)->GetFloorY());
  kaHelicopter* helicopter = GetHelicopter();
  helicopter->Reset();
  helicopter->Land();
  ASSERT_TRUE(Drive([&] { return helicopter->GetState() == kaHelicopter::kLanded; }));
  Frame([&] { GetGame()->Render(); });
  EXPECT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), kW, kH, "vehicles-helicopter.png"));
}

}  // namespace
}  // namespace vehicle_test
