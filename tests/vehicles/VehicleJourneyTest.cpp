// The vehicles stepped by the frame time through their journeys on the
// pack's hospitals: the ambulance's drive in and off with its doors, brake
// sound and highlight, a delivery while parked, resets mid-drive; the
// stretcher's poses, its carried, parked and returning patient; the
// helicopter's landing and take-off, and which take-offs it ignores.
#include "VehicleTestUtil.h"

namespace vehicle_test {
namespace {

class AmbulanceJourney : public VehicleTest {};

TEST_F(AmbulanceJourney, InParkedAndOffAgain) {
  Hospital(0);
  kaAmbulance* ambulance = GetAmbulance();
  ambulance->Reset();
  ambulance->Arrive();
  EXPECT_EQ(ambulance->GetState(), kaAmbulance::kArriving);
  // On its way in: driving, the brake sound once close to the bay.
  std::vector<int> states = {ambulance->GetState()};
  float brakeDistance = -1.0f;
  ASSERT_TRUE(Drive([&] {
    if (states.back() != ambulance->GetState()) states.push_back(ambulance->GetState());
    if (brakeDistance < 0.0f && sounds_->Started(L"AmbulanceBrake") == 1) {
      brakeDistance = ambulance->GetY() - ambulance->GetPathY(1);
    }
    return ambulance->GetState() == kaAmbulance::kParked;
  }));
  EXPECT_EQ(states, (std::vector<int>{kaAmbulance::kArriving, kaAmbulance::kParked}));
  EXPECT_EQ(sounds_->Started(L"AmbulanceArrive"), 1);
  EXPECT_EQ(sounds_->Started(L"AmbulanceBrake"), 1);
  EXPECT_GT(brakeDistance, 0.0f);
  EXPECT_LE(brakeDistance, GetGlobalFloat(L"kaAmbulance", L"AmbulanceBrakeDistance"));
  EXPECT_EQ(sounds_->Started(L"AmbulanceDoorOpen"), 1);
  EXPECT_EQ(ambulance->GetX(), ambulance->GetPathX(1));
  EXPECT_EQ(ambulance->GetY(), ambulance->GetPathY(1));
  // The doors stand open on their last frame.
  kaObjectAnimation* doors = ambulance->GetAnimation(kaAmbulance::kDoors);
  EXPECT_EQ(ambulance->GetCurrent(), kaAmbulance::kDoors);
  EXPECT_FALSE(doors->IsPlaying());
  EXPECT_EQ(doors->GetCurrentFrame(), doors->GetSequence().back());

  // The highlight while a dragged patient would be taken, and back.
  for (bool highlight : {true, false, true, false}) {
    ambulance->SetHighlight(highlight);
    ambulance->Update(kDt);
    EXPECT_EQ(ambulance->GetCurrent(), highlight ? kaAmbulance::kHighlighted : kaAmbulance::kDoors);
  }

  ambulance->Depart();
  EXPECT_EQ(ambulance->GetState(), kaAmbulance::kLeaving);
  EXPECT_EQ(sounds_->Started(L"AmbulanceDoorClose"), 1);
  ambulance->Depart();  // leaving already: nothing
  EXPECT_EQ(sounds_->Started(L"AmbulanceDoorClose"), 1);
  // The doors close before it moves.
  ambulance->Update(kDt);
  EXPECT_EQ(ambulance->GetY(), ambulance->GetPathY(1));
  ASSERT_TRUE(DriveTo(kaAmbulance::kAway));
  EXPECT_EQ(doors->GetCurrentFrame(), doors->GetSequence().front());
  EXPECT_EQ(sounds_->Started(L"AmbulanceLeave"), 1);
  // Back at its start, out of view, and it stays there.
  for (int i = 0; i < 60; ++i) ambulance->Update(kDt);
  EXPECT_EQ(ambulance->GetState(), kaAmbulance::kAway);
  EXPECT_EQ(ambulance->GetY(), ambulance->GetPathY(0));
  EXPECT_EQ(ambulance->GetCurrent(), kaAmbulance::kDriving);
}

TEST_F(AmbulanceJourney, ADeliveryWhileParkedFetchesThePatientFirst) {
  Hospital(0);
  Park();
  kaAmbulance* ambulance = GetAmbulance();
  // As the patient factory does.
  kaPatient* rider = MakePatient();
  ambulance->SetPatient(std::unique_ptr<kaPatient>(rider));
  ambulance->Depart();
  std::vector<int> states = {ambulance->GetState()};
  bool reappeared = false;
  ASSERT_TRUE(Drive(
      [&] {
        if (states.back() != ambulance->GetState()) {
          states.push_back(ambulance->GetState());
          if (ambulance->GetState() == kaAmbulance::kAway) {
            reappeared = ambulance->GetY() == ambulance->GetPathY(0);
          }
        }
        return !GetStretcher()->IsIdle();
      },
      2000));
  EXPECT_EQ(states, (std::vector<int>{kaAmbulance::kLeaving, kaAmbulance::kAway,
                                      kaAmbulance::kArriving, kaAmbulance::kParked}));
  EXPECT_TRUE(reappeared);
  // Handed to the stretcher, which belongs to the ground floor's spot.
  EXPECT_EQ(ambulance->GetPatient(), nullptr);
  kaStretcher* stretcher = GetStretcher();
  EXPECT_EQ(stretcher->GetPatient(), rider);
  EXPECT_EQ(stretcher->GetState(), kaStretcher::kCarrying);
  const auto& list = ground_->GetPatientList();
  EXPECT_EQ(std::count(list.begin(), list.end(), rider), 1);
  EXPECT_EQ(rider->GetCurrentActionPoint(), spot_);
  EXPECT_EQ(rider->GetPosture(), kaPatient::kPostureInPoint);
  EXPECT_EQ(rider->GetLayer(), nullptr);
}

TEST_F(AmbulanceJourney, AResetMidDriveLeavesItAwayAndEmpty) {
  Hospital(0);
  kaAmbulance* ambulance = GetAmbulance();
  for (int frames : {1, 20, 60}) {
    SCOPED_TRACE(frames);
    ambulance->Reset();
    ambulance->SetPatient(std::unique_ptr<kaPatient>(MakePatient()));
    ambulance->Update(kDt);  // away with a patient: drives in
    ASSERT_EQ(ambulance->GetState(), kaAmbulance::kArriving);
    for (int i = 0; i < frames; ++i) ambulance->Update(kDt);
    ambulance->Reset();
    EXPECT_EQ(ambulance->GetPatient(), nullptr);
    for (int i = 0; i < 120; ++i) ambulance->Update(kDt);
    EXPECT_EQ(ambulance->GetState(), kaAmbulance::kAway);
    EXPECT_EQ(ambulance->GetX(), ambulance->GetPathX(0));
    EXPECT_EQ(ambulance->GetY(), ambulance->GetPathY(0));
    EXPECT_TRUE(GetStretcher()->IsIdle());
  }
}

TEST_F(AmbulanceJourney, WithoutAStretcherSpotThePatientStaysAboard) {
  Hospital(0);
  GetStretcher()->SetActionPoint(nullptr);
  kaAmbulance* ambulance = GetAmbulance();
  ambulance->Reset();
  kaPatient* rider = MakePatient();
  ambulance->SetPatient(std::unique_ptr<kaPatient>(rider));
  ASSERT_TRUE(DriveTo(kaAmbulance::kParked));
  for (int i = 0; i < 30; ++i) ambulance->Update(kDt);
  EXPECT_EQ(ambulance->GetPatient(), rider);
  EXPECT_TRUE(GetStretcher()->IsIdle());
}

TEST(StretcherPose, ByDirection) {
  const struct {
    float x, y, tx, ty;
    int pose;
  } kCases[] = {
      {100, 100, 50, 50, 0},    // up-left
      {100, 100, 150, 50, 1},   // up-right
      {100, 100, 50, 150, 2},   // down-left
      {100, 100, 150, 150, 3},  // down-right
      {100, 100, 100, 50, 0},   // straight up: same x is not to the right
      {100, 100, 100, 150, 2},  // straight down
      {100, 100, 150, 100, 1},  // straight right: same y is not further down
      {100, 100, 100, 100, 0},  // on the spot
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(kaStretcher::PoseTowards(c.x, c.y, c.tx, c.ty), c.pose) << c.tx << "," << c.ty;
  }
}

class StretcherJourney : public VehicleTest {
 protected:
  // The ambulance brings a patient; the stretcher is under way to the spot.
  kaPatient* Deliver() {
    Hospital(0);
    GetAmbulance()->Reset();
    kaPatient* rider = MakePatient();
    GetAmbulance()->SetPatient(std::unique_ptr<kaPatient>(rider));
    EXPECT_TRUE(Drive([] { return !GetStretcher()->IsIdle(); }));
    return rider;
  }
};

TEST_F(StretcherJourney, CarriedParkedPickedAndBackOutOfView) {
  kaPatient* rider = Deliver();
  kaStretcher* stretcher = GetStretcher();
  ASSERT_EQ(stretcher->GetState(), kaStretcher::kCarrying);
  EXPECT_TRUE(stretcher->IsVisible());
  // From the walk-in node up and to the right, to the spot.
  EXPECT_EQ(stretcher->GetPose(), 1);
  float x = 0.0f, y = 0.0f;
  ASSERT_TRUE(FindHit(rider, x, y));
  EXPECT_FALSE(spot_->HitTest(x, y)) << "not pickable on the way";
  ASSERT_TRUE(Drive([&] { return stretcher->GetState() == kaStretcher::kParked; }));
  EXPECT_EQ(stretcher->GetPose(), kaStretcher::kParkedPose);
  EXPECT_EQ(stretcher->GetX(), spot_->GetX());
  EXPECT_EQ(rider->GetX(), stretcher->GetX() + stretcher->GetLinkX());
  EXPECT_EQ(rider->GetY(), stretcher->GetY() + stretcher->GetLinkY());
  ASSERT_TRUE(FindHit(rider, x, y));
  EXPECT_TRUE(spot_->HitTest(x, y));

  // Dragged off and let go where nothing takes it: back on the stretcher,
  // which stays parked.
  ground_->MouseDown(x, y);
  EXPECT_EQ(stretcher->GetPatient(), nullptr);
  ground_->MouseMove(760.0f, 560.0f);
  ground_->MouseUp(760.0f, 560.0f, kaLevel::kLeftButton);
  EXPECT_EQ(stretcher->GetPatient(), rider);
  EXPECT_EQ(stretcher->GetState(), kaStretcher::kParked);
  EXPECT_EQ(rider->GetCurrentActionPoint(), spot_);
  EXPECT_EQ(rider->GetLayer(), nullptr);
  EXPECT_EQ(sounds_->Started(L"MenuWindowFlyIn"), 1);
  ASSERT_TRUE(Drive([&] { return rider->GetX() == stretcher->GetX() + stretcher->GetLinkX(); }));

  // Taken and accepted elsewhere: the empty stretcher rolls back, hidden at
  // the end; a return asked for again changes nothing.
  ASSERT_TRUE(FindHit(rider, x, y));
  EXPECT_EQ(spot_->PickPatient(x, y, true), rider);
  EXPECT_EQ(spot_->GetPickedSlot(), -1);
  spot_->ConfirmPick(rider);
  EXPECT_EQ(stretcher->GetState(), kaStretcher::kReturning);
  EXPECT_EQ(stretcher->GetPose(), 2);  // down-left, to the walk-in node
  ASSERT_TRUE(Drive([&] { return stretcher->IsIdle(); }));
  EXPECT_FALSE(stretcher->IsVisible());
  stretcher->Return();
  EXPECT_TRUE(stretcher->IsIdle());
}

TEST_F(StretcherJourney, APatientGoneFromTheFloorIsLetGo) {
  kaPatient* rider = Deliver();
  ASSERT_TRUE(Drive([] { return GetStretcher()->GetState() == kaStretcher::kParked; }));
  const int number = rider->GetNumber();
  ground_->RemovePatient(rider);
  spot_->RemovePatient(rider);
  delete rider;
  EXPECT_EQ(GetStretcher()->GetPatient(), nullptr);
  EXPECT_EQ(GetStretcher()->GetState(), kaStretcher::kReturning);
  EXPECT_EQ(FindPatient(number), nullptr);
  ASSERT_TRUE(Drive([] { return GetStretcher()->IsIdle(); }));
}

// Each owner frees its patient once (ASan): the floor's reset with one on
// the stretcher and one aboard, then the session deleted with both again.
TEST_F(StretcherJourney, ResetsAndTheSessionsEndFreeEveryPatientOnce) {
  kaPatient* rider = Deliver();
  const int first = rider->GetNumber();
  GetAmbulance()->SetPatient(std::unique_ptr<kaPatient>(MakePatient()));
  ground_->Reset();
  GetAmbulance()->Reset();
  EXPECT_TRUE(GetStretcher()->IsIdle());
  EXPECT_EQ(GetStretcher()->GetPatient(), nullptr);
  EXPECT_EQ(FindPatient(first), nullptr);
  EXPECT_EQ(GetAmbulance()->GetPatient(), nullptr);

  rider = MakePatient();
  GetAmbulance()->SetPatient(std::unique_ptr<kaPatient>(rider));
  ASSERT_TRUE(Drive([] { return !GetStretcher()->IsIdle(); }));
  GetAmbulance()->SetPatient(std::unique_ptr<kaPatient>(MakePatient()));
  DeleteGame();
  EXPECT_EQ(FindStretcher(), nullptr);
  EXPECT_EQ(FindAmbulance(), nullptr);
}

class HelicopterJourney : public VehicleTest {
 protected:
  kaHelicopter* LastHospital() {
    kaGame* game = LoadPackHospital(6);
    for (int i = 0; i < game->GetFloorCount(); ++i) {
      if (auto* pad = dynamic_cast<kaActionPointHelicopter*>(game->GetFloor(i)->GetHelipad())) {
        pad_ = pad;
      }
    }
    EXPECT_NE(pad_, nullptr);
    GetHelicopter()->Reset();
    return GetHelicopter();
  }
  bool FlyTo(int state) {
    return Drive([&] { return GetHelicopter()->GetState() == state; });
  }
  kaActionPointHelicopter* pad_ = nullptr;
};

TEST_F(HelicopterJourney, LandsWindsDownLiftsOffAndWaitsAway) {
  kaHelicopter* helicopter = LastHospital();
  helicopter->TakeOff();  // away: nothing
  EXPECT_EQ(helicopter->GetState(), kaHelicopter::kAway);
  helicopter->Land();
  EXPECT_EQ(sounds_->Started(L"HelicopterLand"), 1);
  EXPECT_EQ(helicopter->GetCurrent(), kaHelicopter::kFlying);
  // The pad is not to be hit until the rotor has wound down.
  bool hitWhileLanding = false;
  ASSERT_TRUE(Drive([&] {
    float x = 0.0f, y = 0.0f;
    if (helicopter->GetState() == kaHelicopter::kLanding && HitOn(helicopter, x, y)) {
      hitWhileLanding = hitWhileLanding || pad_->HitTest(x, y);
    }
    return helicopter->GetState() == kaHelicopter::kLanded;
  }));
  EXPECT_FALSE(hitWhileLanding);
  EXPECT_EQ(helicopter->GetX(), helicopter->GetPathX(1));
  EXPECT_EQ(helicopter->GetCurrent(), kaHelicopter::kStanding);
  float x = 0.0f, y = 0.0f;
  ASSERT_TRUE(HitOn(helicopter, x, y));
  EXPECT_TRUE(pad_->HitTest(x, y));

  helicopter->TakeOff();
  EXPECT_EQ(helicopter->GetState(), kaHelicopter::kTakingOff);
  EXPECT_FALSE(pad_->HitTest(x, y));
  helicopter->TakeOff();  // lifting already: not restarted
  EXPECT_EQ(sounds_->Started(L"HelicopterTakeoff"), 1);
  // The rotor spins up on the pad, then it flies off.
  helicopter->Update(kDt);
  EXPECT_EQ(helicopter->GetX(), helicopter->GetPathX(1));
  ASSERT_TRUE(FlyTo(kaHelicopter::kAway));
  EXPECT_EQ(helicopter->GetX(), helicopter->GetPathX(0));
  for (int i = 0; i < 60; ++i) helicopter->Update(kDt);
  EXPECT_EQ(helicopter->GetY(), helicopter->GetPathY(0));
  EXPECT_EQ(helicopter->GetState(), kaHelicopter::kAway);
}

TEST_F(HelicopterJourney, ATakeOffWhileLandingFliesOffFromWhereItIs) {
  kaHelicopter* helicopter = LastHospital();
  helicopter->Land();
  for (int i = 0; i < 10; ++i) helicopter->Update(kDt);
  ASSERT_EQ(helicopter->GetState(), kaHelicopter::kLanding);
  const float startY = helicopter->GetY();
  helicopter->TakeOff();
  EXPECT_EQ(helicopter->GetState(), kaHelicopter::kTakingOff);
  EXPECT_EQ(helicopter->GetCurrent(), kaHelicopter::kRotor);
  // The landing flight goes on while the rotor spins up.
  helicopter->Update(kDt);
  EXPECT_NE(helicopter->GetY(), startY);
  ASSERT_TRUE(FlyTo(kaHelicopter::kAway));
  EXPECT_EQ(sounds_->Started(L"HelicopterTakeoff"), 1);

  // A reset mid-flight leaves it away at its start, and there it stays.
  helicopter->Land();
  for (int i = 0; i < 10; ++i) helicopter->Update(kDt);
  pad_->Reset();
  for (int i = 0; i < 120; ++i) helicopter->Update(kDt);
  EXPECT_EQ(helicopter->GetState(), kaHelicopter::kAway);
  EXPECT_EQ(helicopter->GetX(), helicopter->GetPathX(0));
  EXPECT_EQ(helicopter->GetY(), helicopter->GetPathY(0));
  EXPECT_EQ(helicopter->GetCurrent(), kaHelicopter::kStanding);
}

}  // namespace
}  // namespace vehicle_test
