// Playing a stage: when machines break down, which patients come, the goal
// banners, the wheel while a patient is dragged, the letter that holds
// everything still, the final departure, and coffee and pharmacies where
// there is no counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionTestUtil.h"
#include "TestPictures.h"
#include "actionpoints/kaActionPointTreatment.h"
#include "particles/kaPyroParticles.h"
#include "scene/kaObject.h"
#include "staff/kaNurse.h"
#include "vehicles/kaAmbulance.h"
#include "vehicles/kaHelicopter.h"

namespace {

class PlayTest : public SessionFixture {
 protected:
  // The second pack hospital (an X-ray and a physiotherapy machine that can
  // break) with stages of 90 seconds and the breakdowns given.
  kaGame* LoadBreakdownStages(const std::string& counts) {
    const std::string levels =
        "<HospitalObjectives><Hospital2><Time>90 90 90 90 90 90</Time>"
        "<Objectives>5 5 5 5 5 5</Objectives><PatientCount>0 0 0 0 0 0</PatientCount>"
        "<MachineBreakCount>" +
        counts + "</MachineBreakCount></Hospital2></HospitalObjectives>";
    kaGame* game = GetGame();
    game->SetDataFiles(L"Media\\hospitals.xml", WriteData("breakdowns.xml", levels));
    EXPECT_TRUE(game->Load(kaGame::kModeCampaign, 1, 0));
    return game;
  }

  // Plays the stage from its start, nobody touching anything; the stage
  // seconds at which breakdowns started.
  static std::vector<float> BreakdownTimes(kaGame* game, float until, float dt = 0.1f) {
    game->SetState(kaGame::kPlaying);
    std::vector<float> times;
    float clock = 0.0f;
    while (clock < until) {
      const int before = game->GetBreakdownCount();
      game->Update(dt);
      clock += dt;
      for (int i = before; i < game->GetBreakdownCount(); ++i) times.push_back(clock);
    }
    return times;
  }
};

TEST_F(PlayTest, BreakdownsFallAtEvenSharesOfTheDay) {
  struct Case {
    int stage;
    float maintenance;
    int due;
    std::vector<float> times;
  } cases[] = {
      // Three at 0.5: 3 - int(1.5) = 2, at a third and two thirds.
      {1, 0.5f, 2, {30.0f, 60.0f}},
      // Three at 0: a quarter, a half; the third finds no free machine.
      {1, 0.0f, 3, {22.5f, 45.0f}},
      {2, 0.0f, 1, {45.0f}},
      {3, 1.0f, 0, {}},
      // Out of range the slider is its end.
      {1, 1.5f, 0, {}},
      {2, -0.2f, 1, {45.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " maintenance " << c.maintenance);
    kaGame* game = LoadBreakdownStages("3 1 2");
    game->SetMaintenanceSlider(c.maintenance);
    game->LoadStage(c.stage);
    EXPECT_EQ(game->GetBreakdownsDue(), c.due);
    const std::vector<float> times = BreakdownTimes(game, 90.0f);
    ASSERT_EQ(times.size(), c.times.size());
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.times[i], 0.11f) << i;
    DeleteGame();
  }
}

TEST_F(PlayTest, EndlessBreakdownsRepeatWithoutLimit) {
  kaGame* game = LoadBreakdownStages("2 2 2");
  game->SetMode(kaGame::kModeEndless);
  game->SetMaintenanceSlider(0.5f);
  game->LoadStage(1);
  // k = 1: one every 45 seconds, as long as a machine is free to break.
  const std::vector<float> times = BreakdownTimes(game, 100.0f);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_NEAR(times[0], 45.0f, 0.11f);
  EXPECT_NEAR(times[1], 90.0f, 0.11f);
}

TEST_F(PlayTest, WhoComesAndWhen) {
  kaGame* game = LoadPackHospital(0);
  game->SetState(kaGame::kPlaying);
  const float interval = game->GetSpawnInterval();
  ASSERT_GT(interval, 2.0f);
  // An empty hospital gets its patient at once, whatever the timer says.
  game->UpdateSpawning(0.0f);
  EXPECT_EQ(game->GetSpawnedCount(), 1);
  EXPECT_EQ(game->GetSpawnTimer(), 0.0f);
  // Then one a gap.
  game->UpdateSpawning(interval - 1.0f);
  EXPECT_EQ(game->GetSpawnedCount(), 1);
  game->UpdateSpawning(1.5f);
  EXPECT_EQ(game->GetSpawnedCount(), 2);
  EXPECT_NEAR(game->GetSpawnTimer(), 0.5f, 1e-4f);

  // A full hospital takes nobody and its timer stands.
  const int full = GetGlobalInt(L"kaPatient", L"PatientMaxId") - 2;
  while (game->CountPatients() < full) ASSERT_NE(game->GetFloor(0)->SpawnPatient(), nullptr);
  const float timer = game->GetSpawnTimer();
  game->UpdateSpawning(interval * 3.0f);
  EXPECT_EQ(game->GetSpawnedCount(), 2);
  EXPECT_EQ(game->GetSpawnTimer(), timer);

  // Empty again, but the ambulance brings someone: the timer decides (it
  // starts full, so the first patient still comes at once).
  game->LoadStage(1);
  GetAmbulance()->SetPatient(std::unique_ptr<kaPatient>(MakePatient()));
  game->UpdateSpawning(0.1f);
  EXPECT_EQ(game->GetSpawnedCount(), 1);
  EXPECT_NEAR(game->GetSpawnTimer(), 0.1f, 1e-4f);
  GetAmbulance()->Reset();

  // While the tutorial holds the clock, its gate decides.
  game->LoadStage(1);
  GetTutorial()->SetStep(11601);
  game->UpdateSpawning(interval * 2.0f);
  EXPECT_EQ(game->GetSpawnedCount(), 0);
  EXPECT_EQ(game->GetSpawnTimer(), 0.0f);
  GetTutorial()->SetStep(11302);
  game->UpdateSpawning(0.1f);
  EXPECT_EQ(game->GetSpawnedCount(), 1);
  GetTutorial()->Close();
}

TEST_F(PlayTest, EndlessPatientsComeFasterButNotFasterThanOneASecond) {
  kaGame* game = GetGame();
  ASSERT_TRUE(game->Load(kaGame::kModeEndless, 0, 2));
  game->SetState(kaGame::kPlaying);
  const float start = GetGlobalFloat(L"EndlessMode", L"Endless2InitialInterval");
  const float every = GetGlobalFloat(L"EndlessMode", L"Endless2DecreaseInterval");
  const float step = GetGlobalFloat(L"EndlessMode", L"Endless2DecreaseValue");
  ASSERT_GT(start, 1.0f + step);
  EXPECT_EQ(game->GetSpawnInterval(), start);
  game->UpdateSpawning(every + 0.01f);
  EXPECT_FLOAT_EQ(game->GetSpawnInterval(), start - step);
  for (int i = 0; i < 40; ++i) game->UpdateSpawning(every);
  EXPECT_EQ(game->GetSpawnInterval(), 1.0f);
}

TEST_F(PlayTest, GoalBannersRunOnceEachAndNotInEndlessMode) {
  kaGame* game = LoadPackHospital(0);
  game->SetState(kaGame::kPlaying);
  // Only the goal.
  GetHUD()->treatedCount = game->GetObjectives();
  game->UpdateGoalBanners(0.02f);
  EXPECT_TRUE(game->IsGoalShown());
  EXPECT_FALSE(game->IsExpertShown());
  EXPECT_FALSE(game->GetGoalBanner()->IsMovementDone());
  // Half way across, over the hospital.
  for (int i = 0; i < 90; ++i) game->UpdateGoalBanners(0.02f);
  Frame([&] { game->Render(); });
  EXPECT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), kW, kH, "goal-banner.png"));
  // Both goals in one frame start both banners.
  game->LoadStage(1);
  GetHUD()->treatedCount = game->GetExpertObjectives();
  const int goal = sound_->Count(L"Media\\Audio\\GoodGoing.ogg");
  game->UpdateGoalBanners(0.02f);
  EXPECT_TRUE(game->IsGoalShown());
  EXPECT_TRUE(game->IsExpertShown());
  EXPECT_FALSE(game->GetGoalEffect()->GetEmitters().empty());
  // They cross the screen once; the sparks end with them.
  for (int i = 0; i < 600; ++i) game->UpdateGoalBanners(0.02f);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\GoodGoing.ogg"), goal + 1);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\GoodGoingExpert.ogg"), 1);
  EXPECT_TRUE(game->GetGoalBanner()->IsMovementDone());
  EXPECT_TRUE(game->GetGoalEffect()->GetEmitters().empty());
  EXPECT_TRUE(game->GetExpertEffect()->GetEmitters().empty());
  Frame([&] { game->RenderGoalBanners(); });

  // The expert state shows on the head-up display from then on.
  game->UpdatePlaying(0.02f);
  EXPECT_TRUE(GetHUD()->IsMeterExpert());
  EXPECT_EQ(GetHUD()->objectiveCount, game->GetExpertObjectives());

  game->SetMode(kaGame::kModeEndless);
  game->LoadStage(1);
  GetHUD()->treatedCount = 100;
  for (int i = 0; i < 10; ++i) game->UpdateGoalBanners(0.02f);
  EXPECT_FALSE(game->IsGoalShown());
  EXPECT_FALSE(game->IsExpertShown());
}

TEST_F(PlayTest, TheWheelChangesNoFloorWhileAPatientIsDragged) {
  kaGame* game = LoadPackHospital(2);
  game->SetState(kaGame::kPlaying);
  kaPatient* patient = StandingOn(0, 450.0f, 470.0f);
  float x = 0.0f, y = 0.0f, sx = 0.0f, sy = 0.0f;
  ASSERT_TRUE(FindHit(patient, x, y));
  ToScreen(0, x, y, sx, sy);
  game->MouseDown(sx, sy, kaGame::kLeftButton);
  ASSERT_EQ(game->GetFloor(0)->GetPressed(), static_cast<kaMouseDriven*>(patient));
  // One frame with the wheel turned, then one frame without: the engine
  // reports a turn for the frame it came in.
  const auto wheel = [&](int direction) {
    hge_->Test_InjectWheel(direction);
    hge_->Test_RunFrame();
    game->Update(0.02f);
    hge_->Test_RunFrame();
  };
  wheel(+1);
  EXPECT_EQ(game->GetCurrentFloor(), 0);
  EXPECT_FALSE(game->IsCameraMoving());
  game->MouseUp(sx, sy, kaGame::kLeftButton);
  EXPECT_EQ(game->GetFloor(0)->GetPressed(), nullptr);
  wheel(+1);
  EXPECT_EQ(game->GetCurrentFloor(), 1);
  EXPECT_TRUE(game->IsCameraMoving());
  // Up from the top floor stays there.
  wheel(+1);
  EXPECT_EQ(game->GetCurrentFloor(), 1);
  for (int i = 0; i < 200 && game->IsCameraMoving(); ++i) game->Update(0.02f);
  EXPECT_FALSE(game->IsCameraMoving());
  EXPECT_EQ(game->GetFloor(1)->GetAlpha(), 1.0f);
  EXPECT_EQ(game->GetFloor(0)->GetAlpha(), 1.0f);
  wheel(-1);
  for (int i = 0; i < 200 && game->IsCameraMoving(); ++i) game->Update(0.02f);
  EXPECT_EQ(game->GetCurrentFloor(), 0);
  // Floors above the shown one fade out.
  EXPECT_EQ(game->GetFloor(1)->GetAlpha(), 0.0f);
}

TEST_F(PlayTest, NothingMovesUnderALetter) {
  kaGame* game = LoadPackHospital(0);
  game->SetState(kaGame::kPlaying);
  game->Update(0.5f);
  ASSERT_EQ(game->CountPatients(), 1);
  kaPatient* patient = game->GetFloor(0)->GetPatientList().front();
  kaPatient* standing = StandingOn(0, 450.0f, 470.0f);
  game->ShowLetter(L"Dear Lumra", nullptr, kaGame::kPlaying);
  EXPECT_EQ(game->GetState(), kaGame::kLetter);
  EXPECT_EQ(GetHUD()->mode, 1);
  const float x = patient->GetX(), y = patient->GetY(), elapsed = game->GetElapsed();
  const float health = patient->GetHealth();
  for (int i = 0; i < 40; ++i) game->Update(0.5f);
  EXPECT_EQ(patient->GetX(), x);
  EXPECT_EQ(patient->GetY(), y);
  EXPECT_EQ(patient->GetHealth(), health);
  EXPECT_EQ(game->GetElapsed(), elapsed);
  EXPECT_EQ(game->GetSpawnedCount(), 1);
  // Presses do not reach the floor.
  float hx = 0.0f, hy = 0.0f, sx = 0.0f, sy = 0.0f;
  ASSERT_TRUE(FindHit(standing, hx, hy));
  ToScreen(0, hx, hy, sx, sy);
  game->MouseDown(sx, sy, kaGame::kLeftButton);
  EXPECT_EQ(game->GetFloor(0)->GetPressed(), nullptr);
  game->CloseLetter();
  EXPECT_EQ(game->GetState(), kaGame::kPlaying);
  EXPECT_EQ(GetHUD()->mode, 0);
  for (int i = 0; i < 10; ++i) game->Update(0.1f);
  EXPECT_GT(game->GetElapsed(), elapsed);
  EXPECT_TRUE(patient->GetX() != x || patient->GetY() != y);
}

TEST_F(PlayTest, TheFinalDepartureNeedsAPad) {
  // The first hospital has none: straight to idle.
  kaGame* game = LoadPackHospital(0);
  game->SetState(kaGame::kFinalDeparture);
  game->Update(0.02f);
  EXPECT_EQ(game->GetState(), kaGame::kIdle);
  DeleteGame();

  // The last one sends the nurse up to the pad, then the helicopter goes.
  game = LoadPackHospital(6);
  game->SetState(kaGame::kFinalDeparture);
  game->Update(0.02f);
  EXPECT_EQ(game->GetState(), kaGame::kNurseToHelicopter);
  EXPECT_EQ(game->GetCurrentFloor(), 3);
  ASSERT_FALSE(GetNursePath()->GetQueue().empty());
  EXPECT_EQ(GetNursePath()->GetQueue().front().point, game->GetFloor(3)->GetHelipad());
  for (int i = 0; i < 4000 && game->GetState() == kaGame::kNurseToHelicopter; ++i) {
    game->Update(0.05f);
  }
  EXPECT_NE(game->GetState(), kaGame::kNurseToHelicopter);
  for (int i = 0; i < 10 && game->GetState() != kaGame::kIdle; ++i) game->Update(0.05f);
  EXPECT_EQ(game->GetState(), kaGame::kIdle);
  // She is back on the ground floor for whatever comes next.
  EXPECT_EQ(GetNursePath()->GetNurse()->GetFloor(), 0);
}

TEST_F(PlayTest, LowHealthPatientsAreAlertedUntilTheyAreWell) {
  kaGame* game = LoadPackHospital(0);
  game->SetState(kaGame::kPlaying);
  kaPatient* weak = StandingOn(0, 450.0f, 470.0f);
  kaPatient* strong = StandingOn(0, 500.0f, 470.0f);
  const float maxHealth = GetGlobalFloat(L"kaPatient", L"PatientMaxHealth");
  weak->SetHealth(maxHealth * GetGlobalFloat(L"kaPatient", L"PatientAlertHealthPercentage"));
  strong->SetHealth(maxHealth);
  const float timeout = GetGlobalFloat(L"kaGame", L"PatientAlertTimeout");
  ASSERT_GT(timeout, 0.1f);
  kaHUDAlert& alerts = GetHUD()->GetAlerts();
  game->UpdatePatientAlerts(timeout - 0.05f);
  EXPECT_TRUE(alerts.GetPatientNumbers().empty());
  game->UpdatePatientAlerts(0.1f);
  EXPECT_EQ(alerts.GetPatientNumbers(), std::vector<int>{weak->GetNumber()});
  // Once only, however often the pass comes.
  game->UpdatePatientAlerts(timeout);
  EXPECT_EQ(alerts.GetPatientNumbers().size(), 1u);
  weak->SetHealth(maxHealth);
  GetHUD()->Update(0.02f);
  EXPECT_TRUE(alerts.GetPatientNumbers().empty());
}

TEST_F(PlayTest, TheVehiclesComeAfterTheirDelays) {
  // The last hospital: its helicopter lands once its delay has run out and
  // waits there, its countdown held.
  kaGame* game = LoadPackHospital(6);
  game->SetState(kaGame::kPlaying);
  const float delay = game->GetHelicopterCountdown();
  ASSERT_GT(delay, 1.0f);
  game->UpdateHelicopter(delay - 0.5f);
  EXPECT_EQ(GetHelicopter()->GetState(), kaHelicopter::kAway);
  game->UpdateHelicopter(1.0f);
  // It flies in and winds its rotor down.
  for (int i = 0; i < 1000 && GetHelicopter()->GetState() != kaHelicopter::kLanded; ++i) {
    game->UpdateHelicopter(0.02f);
  }
  EXPECT_EQ(GetHelicopter()->GetState(), kaHelicopter::kLanded);
  EXPECT_EQ(GetHelicopter()->GetX(), GetHelicopter()->GetPathX(1));
  game->UpdateHelicopter(delay * 2.0f);
  EXPECT_EQ(game->GetHelicopterCountdown(), delay);
  // The ambulance drives up once its delay is over and the stretcher is idle.
  const float wait = game->GetAmbulanceCountdown();
  game->UpdateAmbulance(wait + 0.1f);
  // It drives up and opens its doors.
  for (int i = 0; i < 1000 && GetAmbulance()->GetState() != kaAmbulance::kParked; ++i) {
    game->UpdateAmbulance(0.02f);
  }
  EXPECT_EQ(GetAmbulance()->GetState(), kaAmbulance::kParked);
  EXPECT_EQ(game->GetAmbulanceCountdown(), wait);
  DeleteGame();

  // Elsewhere the helicopter stays away.
  game = LoadPackHospital(0);
  game->SetState(kaGame::kPlaying);
  game->UpdateHelicopter(1000.0f);
  EXPECT_EQ(GetHelicopter()->GetState(), kaHelicopter::kAway);
}

TEST_F(PlayTest, WithoutACounterThereIsNoCoffeeAndNothingToGather) {
  kaGame* game = GetGame();
  game->CreateFloors(2);
  game->SetHospitalIndex(3);
  game->SetCoffeeSlider(1.0f);  // a coffee every 2 patients
  for (int i = 0; i < 4; ++i) game->AdvanceRecipeCounter();
  EXPECT_EQ(game->GetCoffeeCounter(), 0);
  game->SyncPharmacies();
  EXPECT_FALSE(game->HasActionPointType(11));
}

}  // namespace
