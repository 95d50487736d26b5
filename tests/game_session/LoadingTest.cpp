// Loading a hospital and its stages: the stage tokens of levels.xml, the
// hospital entries of hospitals.xml and the files refused, the state a game
// is in after Load, the second hospital after the first, and a game deleted
// with patients everywhere.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SessionTestUtil.h"
#include "TestPictures.h"
#include "actionpoints/kaActionPointElevator.h"
#include "data/kaXmlHandle.h"
#include "scene/kaObject.h"
#include "staff/kaNurse.h"

namespace {

class LoadingTest : public SessionFixture {};

const char kLevels[] =
    "<HospitalObjectives><Hospital1>"
    "<Time>100 120 nan 80</Time><Objectives>4 5 6 7</Objectives>"
    "<ExpertObjectives>6 7 8 9</ExpertObjectives><PatientCount>9 0 -3 4</PatientCount>"
    "<MachineBreakCount>0 1 2 3</MachineBreakCount><WeatherIds>0 1 2 0</WeatherIds>"
    "<MoneyMultiplier>50</MoneyMultiplier><AmbulanceDelay>30</AmbulanceDelay>"
    "<HelicopterDelay>40</HelicopterDelay><SalaryValue>11</SalaryValue>"
    "<PharmacyValue>12</PharmacyValue><MaintenanceValue>13</MaintenanceValue>"
    "<CoffeeValue>14</CoffeeValue></Hospital1>"
    "<Hospital2><Time>60</Time><MachineBreakCount>-3</MachineBreakCount></Hospital2>"
    "</HospitalObjectives>";

TEST_F(LoadingTest, StageTokensOfLevelsXml) {
  std::unique_ptr<kaXmlHandle> xml = kaXmlHandle::Parse(kLevels);
  ASSERT_TRUE(xml && xml->EnterChild(L"HospitalObjectives") && xml->EnterChild(L"Hospital1"));
  struct Case {
    int stage;
    float time;
    int objectives, expert, patients, breaks, weather;
  } cases[] = {
      {1, 100.0f, 4, 6, 9, 0, 0},
      {2, 120.0f, 5, 7, 0, 1, 1},
      // Not a number is no stage length; fewer than no patients are none.
      {3, 0.0f, 6, 8, 0, 2, 2},
      {4, 80.0f, 7, 9, 4, 3, 0},
      // Past the lists every token reads 0; so does a stage before the first.
      {5, 0.0f, 0, 0, 0, 0, 0},
      {0, 0.0f, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    const kaStageEntry e = kaGame::ReadStageEntry(*xml, c.stage);
    EXPECT_EQ(e.time, c.time);
    EXPECT_EQ(e.objectives, c.objectives);
    EXPECT_EQ(e.expertObjectives, c.expert);
    EXPECT_EQ(e.patientCount, c.patients);
    EXPECT_EQ(e.machineBreakCount, c.breaks);
    EXPECT_EQ(e.weatherId, c.weather);
    // The single values hold for every stage.
    EXPECT_EQ(e.moneyMultiplier, 50.0f);
    EXPECT_EQ(e.ambulanceDelay, 30.0f);
    EXPECT_EQ(e.helicopterDelay, 40.0f);
    EXPECT_EQ(e.salaryValue + e.pharmacyValue + e.maintenanceValue + e.coffeeValue, 50.0f);
  }
}

TEST_F(LoadingTest, AStageSetsTheClockSpawningFundsAndHeadUpDisplay) {
  kaGame* game = GetGame();
  game->SetDataFiles(L"Media\\hospitals.xml", WriteData("levels.xml", kLevels));
  game->LoadStage(1);
  EXPECT_EQ(game->GetStageTime(), 100.0f);
  EXPECT_EQ(game->GetFundsGoal(), 9 * 50.0f);
  EXPECT_FLOAT_EQ(game->GetSpawnInterval(), 10.0f);
  // The first patient comes at once.
  EXPECT_EQ(game->GetSpawnTimer(), game->GetSpawnInterval());
  EXPECT_EQ(game->GetAmbulanceCountdown(), 30.0f);
  EXPECT_EQ(game->GetHelicopterCountdown(), 40.0f);
  EXPECT_EQ(GetHUD()->GetClock().total, 100.0f);
  EXPECT_EQ(GetHUD()->objectiveCount, 4);
  EXPECT_EQ(GetHUD()->GetSatisfactionMaximum(), 500.0f);

  // No patients planned: one gap is the whole day.
  game->LoadStage(2);
  EXPECT_EQ(game->GetSpawnInterval(), 120.0f);
  EXPECT_EQ(game->GetFundsGoal(), 0.0f);

  // Endless mode takes its own interval and shortening from the tuning.
  game->SetMode(kaGame::kModeEndless);
  game->SetEndlessDifficulty(1);
  game->LoadStage(4);
  EXPECT_EQ(game->GetSpawnInterval(), GetGlobalFloat(L"EndlessMode", L"Endless1InitialInterval"));
  EXPECT_EQ(game->GetEndlessDecreaseCountdown(),
            GetGlobalFloat(L"EndlessMode", L"Endless1DecreaseInterval"));
  // Three breakdowns, the maintenance slider halves them (3 - int(1.5)).
  game->SetMaintenanceSlider(0.5f);
  game->LoadStage(4);
  EXPECT_EQ(game->GetBreakdownsDue(), 2);
  EXPECT_FLOAT_EQ(game->GetBreakdownCountdown(), 80.0f / 3.0f);

  // Fewer than no breakdowns are none.
  game->SetHospitalIndex(1);
  game->LoadStage(1);
  EXPECT_EQ(game->GetBreakdownsDue(), 0);
  EXPECT_EQ(game->GetBreakdownCountdown(), 60.0f);

  // A hospital without its element reads nothing, not another's lists.
  game->SetMode(kaGame::kModeCampaign);
  game->SetHospitalIndex(2);
  game->LoadStage(1);
  EXPECT_EQ(game->GetStageTime(), 0.0f);
  EXPECT_EQ(game->GetObjectives(), 0);
}

TEST_F(LoadingTest, SlidersStayInsideTheirRange) {
  kaGame* game = GetGame();
  struct Case {
    float value, expected;
  } cases[] = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::nanf(""), 0.0f}};
  for (const Case& c : cases) {
    game->SetMaintenanceSlider(c.value);
    game->SetCoffeeSlider(c.value);
    EXPECT_EQ(game->GetMaintenanceSlider(), c.expected) << c.value;
    EXPECT_EQ(game->GetCoffeeSlider(), c.expected) << c.value;
  }
}

TEST_F(LoadingTest, HospitalEntriesOfThePack) {
  std::unique_ptr<kaXmlHandle> xml = kaXmlHandle::Load(L"Media\\hospitals.xml");
  ASSERT_TRUE(xml && xml->EnterChild(L"HospitalInfo"));
  struct Case {
    int hospital, floors;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}, {4, 3}, {6, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hospital);
    kaHospitalEntry entry;
    ASSERT_TRUE(kaGame::ReadHospitalEntry(*xml, c.hospital, entry));
    ASSERT_EQ(int(entry.layouts.size()), c.floors);
    ASSERT_EQ(int(entry.pictures.size()), c.floors);
    const std::wstring h = std::to_wstring(c.hospital + 1);
    for (int i = 0; i < c.floors; ++i) {
      const std::wstring f = std::to_wstring(i);
      EXPECT_EQ(entry.layouts[size_t(i)], L"Media\\Levels\\hospital" + h + L"_floor" + f + L".xml");
      EXPECT_EQ(entry.pictures[size_t(i)],
                L"Media\\Textures\\Hospitals\\hospital" + h + L"_piso" + f + L"_0.dds");
    }
    EXPECT_EQ(entry.shell, L"Media\\Textures\\Hospitals\\shell_" + h + L".dds");
    EXPECT_EQ(entry.sign, L"Media\\Textures\\Hospitals\\sign_" + h + L"_short.dds");
    EXPECT_FALSE(entry.name.empty());
  }
}

TEST_F(LoadingTest, PicturePatternsOfThreeIntegerFieldsOnly) {
  struct Case {
    const wchar_t* pattern;
    bool good;
    const wchar_t* filled;
  } cases[] = {
      {L"h%d_piso%d_%d.dds", true, L"h7_piso2_0.dds"},
      {L"%d%d%d", true, L"720"},
      {L"h%d_piso%d.dds", false, nullptr},
      {L"h%d_%d_%d_%d.dds", false, nullptr},
      {L"h%s_piso%d_%d.dds", false, nullptr},
      {L"h%d_piso%d_%n%d", false, nullptr},
      {L"100%%_%d%d%d", false, nullptr},
      {L"h%d_piso%d_%", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.pattern)));
    std::wstring out = L"kept";
    EXPECT_EQ(kaGame::FillPicturePattern(c.pattern, 7, 2, 0, out), c.good);
    EXPECT_EQ(out, c.good ? c.filled : L"kept");
  }
}

TEST_F(LoadingTest, TheVehiclesReadTheirPartOfTheTransportFile) {
  const char kTransport[] =
      "<TransportInfo><ambulancePath>0 60 720</ambulancePath><ambulancePath>1 60 "
      "330</ambulancePath>"
      "<ambulancePath>3 1 1</ambulancePath><ambulancePath>2 inf 0</ambulancePath>"
      "<ambulancePath>2 5</ambulancePath><helicopterPath>1 230 380</helicopterPath>"
      "<StretcherLinkPoint>0 -18 0 0</StretcherLinkPoint>"
      "<StretcherIds>1404 1400 1401 1402 1403</StretcherIds>"
      "<HelicopterIds>1410 1411</HelicopterIds>"
      "<ambulanceAnimation>1 0 9 10 4 3 ambulance.dds 2 2 3</ambulanceAnimation></TransportInfo>";
  kaAmbulance ambulance;
  ASSERT_TRUE(ambulance.LoadTransportInfo(kTransport));
  EXPECT_EQ(ambulance.GetPathX(0), 60.0f);
  EXPECT_EQ(ambulance.GetPathY(0), 720.0f);
  EXPECT_EQ(ambulance.GetPathY(1), 330.0f);
  // An index outside the path, a point at no place and a short line are
  // skipped.
  EXPECT_EQ(ambulance.GetPathX(2), 0.0f);
  EXPECT_EQ(ambulance.GetPathY(2), 0.0f);
  kaStretcher stretcher;
  ASSERT_TRUE(stretcher.LoadTransportInfo(kTransport));
  EXPECT_EQ(stretcher.GetLinkY(), -18.0f);
  EXPECT_EQ(stretcher.GetAnimationId(4), 1404);
  EXPECT_EQ(stretcher.GetAnimationId(0), 1400);
  kaHelicopter helicopter;
  ASSERT_TRUE(helicopter.LoadTransportInfo(kTransport));
  EXPECT_EQ(helicopter.GetPathX(1), 230.0f);
  // Two ids are not the three it needs.
  EXPECT_EQ(helicopter.GetAnimationId(0), 0);
  // No root, no file.
  EXPECT_FALSE(ambulance.LoadTransportInfo("<Transport/>"));
  EXPECT_FALSE(helicopter.LoadTransportInfo("not xml"));
  // The pack's file, as every hospital reads it.
  EXPECT_TRUE(kaAmbulance().LoadTransportInfo());
  EXPECT_TRUE(kaStretcher().LoadTransportInfo());
  EXPECT_TRUE(kaHelicopter().LoadTransportInfo());
}

TEST_F(LoadingTest, RefusedHospitalFiles) {
  const std::string head =
      "<HospitalInfo><Number>2</Number><ImagesFolder>Media\\Textures\\Hospitals\\</ImagesFolder>"
      "<InfoFolder>Media\\Levels\\</InfoFolder>";
  const std::string good = "<HospitalImage>hospital%d_piso%d_%d.dds</HospitalImage>";
  const std::string floor = "<Level1><Info>hospital1_floor0.xml</Info></Level1>";
  struct Case {
    const char* what;
    std::string text;
    int hospital;
  } cases[] = {
      {"not XML", "Number 2", 0},
      {"no HospitalInfo", "<Hospitals><Number>1</Number></Hospitals>", 0},
      {"index past Number",
       head + good + "<Hospital1><Levels>1</Levels>" + floor +
           "</Hospital1>"
           "</HospitalInfo>",
       2},
      {"negative index",
       head + good + "<Hospital1><Levels>1</Levels>" + floor + "</Hospital1></HospitalInfo>", -1},
      {"missing Hospital1",
       head + good + "<Hospital2><Levels>1</Levels>" + floor + "</Hospital2></HospitalInfo>", 0},
      {"no floors", head + good + "<Hospital1><Levels>0</Levels></Hospital1></HospitalInfo>", 0},
      {"five floors",
       head + good + "<Hospital1><Levels>5</Levels>" + floor + "</Hospital1></HospitalInfo>", 0},
      {"a floor without its file",
       head + good + "<Hospital1><Levels>2</Levels>" + floor + "</Hospital1></HospitalInfo>", 0},
      {"a format in the pattern",
       head +
           "<HospitalImage>%s%d%d%d</HospitalImage><Hospital1>"
           "<Levels>1</Levels>" +
           floor + "</Hospital1></HospitalInfo>",
       0},
      {"a layout that is not there",
       head + good +
           "<Hospital1><Levels>1</Levels>"
           "<Level1><Info>nowhere.xml</Info></Level1>"
           "</Hospital1></HospitalInfo>",
       0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kaGame* game = GetGame();
    game->SetDataFiles(WriteData("hospitals" + std::to_string(n++) + ".xml", c.text),
                       L"Media\\levels.xml");
    EXPECT_FALSE(game->Load(kaGame::kModeCampaign, c.hospital, 0));
    // Whatever was read so far goes cleanly.
    game->Update(0.05f);
    DeleteGame();
  }
  // The same file with nothing wrong loads.
  kaGame* game = GetGame();
  game->SetDataFiles(WriteData("hospitals_good.xml", head + good + "<Hospital1><Levels>1</Levels>" +
                                                         floor + "</Hospital1></HospitalInfo>"),
                     L"Media\\levels.xml");
  EXPECT_TRUE(game->Load(kaGame::kModeCampaign, 0, 0));
}

TEST_F(LoadingTest, LoadEndsWithTheGroundFloorShownAndTheShellUncovering) {
  kaGame* game = LoadPackHospital(2);
  ASSERT_EQ(game->GetFloorCount(), 2);
  EXPECT_EQ(game->GetState(), kaGame::kUncovering);
  EXPECT_EQ(game->GetCurrentFloor(), 0);
  EXPECT_FALSE(game->IsCameraMoving());
  EXPECT_EQ(game->GetFloor(0)->GetAlpha(), 1.0f);
  EXPECT_EQ(game->GetFloor(1)->GetAlpha(), 0.0f);
  // Each floor stands at its height in the building.
  const float heights[2] = {0.0f, -166.0f};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(game->GetFloor(i)->GetFloorX(), 0.0f);
    EXPECT_EQ(game->GetFloor(i)->GetFloorY(), heights[i] + 300.0f);
    EXPECT_EQ(game->GetFloor(i)->GetFloorIndex(), i);
  }
  // The camera rests on the ground floor.
  EXPECT_EQ(game->GetCamera()->GetX(), 0.0f);
  EXPECT_EQ(game->GetCamera()->GetY(), -300.0f);
  EXPECT_EQ(game->GetCamera()->GetStartY(), 0.0f);
  // The nurse starts on the ground floor at point 0.
  kaNurse* nurse = GetNursePath()->GetNurse();
  ASSERT_NE(nurse, nullptr);
  EXPECT_EQ(nurse->GetFloor(), 0);
  EXPECT_EQ(nurse->GetWalkNode(), game->GetFloor(0)->GetActionPoint(0)->GetNurseNode());
  EXPECT_EQ(game->GetHospitalName(), L"Riverside General");
  // The first day: the shell slides up off the building, then play begins.
  game->Update(1.0f / 60.0f);
  EXPECT_EQ(game->GetState(), kaGame::kUncovering);
  for (int frame = 0; frame < 600 && game->GetState() == kaGame::kUncovering; ++frame) {
    game->Update(1.0f / 60.0f);
  }
  EXPECT_EQ(game->GetState(), kaGame::kPlaying);
}

TEST_F(LoadingTest, TheSecondHospitalFindsItsOwnFolders) {
  kaGame* game = LoadPackHospital(0);
  game->SetPharmacySlider(0.9f);
  game->SetMaintenanceSlider(0.1f);
  // The nurse is on her way to this hospital's counter when it goes.
  kaActionPoint* counter = game->GetFloor(0)->GetPharmacy();
  ASSERT_TRUE(counter->AddCheckBox(counter->GetX(), counter->GetY()));
  GetNursePath()->AddTarget(counter, 0);
  game->Update(0.05f);
  ASSERT_TRUE(game->NextHospital());
  EXPECT_TRUE(GetNursePath()->GetQueue().empty());
  EXPECT_EQ(game->GetHospitalIndex(), 1);
  EXPECT_EQ(game->GetHospitalName(), L"Harbour Health Centre");
  ASSERT_EQ(game->GetFloorCount(), 1);
  kaLevel* ground = game->GetFloor(0);
  EXPECT_GT(ground->GetActionPoints().size(), 5u);
  ASSERT_NE(ground->GetBackground(), nullptr);
  EXPECT_EQ(ground->GetBackground()->GetTextureEntry(),
            GetTextureManager()->GetTexture(L"Media\\Textures\\Hospitals\\hospital2_piso0_0.dds"));
  // Its own machines: the second hospital has a physiotherapy machine.
  EXPECT_TRUE(game->HasActionPointType(19));
  EXPECT_EQ(GetHUD()->GetStars().lit, 1);
  EXPECT_EQ(game->GetPharmacySlider(), GetGlobalFloat(L"kaGame", L"DefaultPharmacySliderValue"));
  EXPECT_EQ(game->GetMaintenanceSlider(),
            GetGlobalFloat(L"kaGame", L"DefaultMaintenanceSliderValue"));
  // Then the third, with its upper floor.
  ASSERT_TRUE(game->NextHospital());
  EXPECT_EQ(game->GetFloorCount(), 2);
  EXPECT_EQ(game->GetFloor(1)->GetFloorY(), -166.0f + 300.0f);
}

TEST_F(LoadingTest, EveryPackHospitalLoadsAndItsShellIsDrawn) {
  for (int h = 0; h < 7; ++h) {
    SCOPED_TRACE(h);
    kaGame* game = LoadPackHospital(h);
    ASSERT_GE(game->GetFloorCount(), 1);
    EXPECT_NE(game->GetFloor(0)->GetTriage(), nullptr);
    EXPECT_NE(game->GetFloor(0)->GetPharmacy(), nullptr);
    if (h == 0 || h == 6) {
      // The building seen from the street, as it covers the ground floor.
      kaObject* shell = game->GetShell();
      ASSERT_NE(shell, nullptr);
      const kaObject* building = game->GetFloor(0)->GetBackground();
      shell->SetPosition(building->GetX(), building->GetY());
      Frame([&] {
        game->GetCamera()->Apply();
        game->GetFloor(0)->RenderBackground(1.0f);
        shell->RenderAt(0.0f, game->GetFloor(0)->GetFloorY());
      });
      EXPECT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), kW, kH,
                                  "shell-hospital" + std::to_string(h + 1) + ".png"));
      // The entrance's glass doors, where the glass door stands inside.
      EXPECT_GT(LitPixels(), kW * kH / 2);
    }
    DeleteGame();
  }
}

TEST_F(LoadingTest, AGameWithPatientsEverywhereIsDeletedCleanly) {
  kaGame* game = LoadPackHospital(2);
  game->SetState(kaGame::kPlaying);
  // Walking in, seated on a chair, standing on the upper floor, riding the
  // elevator, lying on the stretcher, in the ambulance.
  ASSERT_NE(game->GetFloor(0)->SpawnPatient(), nullptr);
  kaPatient* seated = MakePatient();
  game->GetFloor(0)->AddPatient(seated);
  ASSERT_TRUE(game->GetFloor(0)->GetChair()->AcceptPatient(seated));
  StandingOn(1, 400.0f, 400.0f);
  kaPatient* rider = StandingOn(1, 420.0f, 400.0f);
  auto* elevator = dynamic_cast<kaActionPointElevator*>(game->GetFloor(1)->GetElevator());
  ASSERT_NE(elevator, nullptr);
  ASSERT_TRUE(elevator->AcceptPatient(rider));
  ASSERT_TRUE(game->GetElevatorQueue()->Contains(rider));
  GetStretcher()->LoadPatient(std::unique_ptr<kaPatient>(MakePatient()));
  GetAmbulance()->SetPatient(std::unique_ptr<kaPatient>(MakePatient()));
  // The nurse sent to the pharmacy.
  kaActionPoint* counter = game->GetFloor(0)->GetPharmacy();
  ASSERT_TRUE(counter->AddCheckBox(counter->GetX(), counter->GetY()));
  GetNursePath()->AddTarget(counter, 0);
  for (int i = 0; i < 30; ++i) game->Update(1.0f / 30.0f);
  EXPECT_GE(game->CountPatients(), 4);
  // Nothing freed twice, nothing left (ASan and LSan).
  DeleteRunningGame();
  EXPECT_EQ(FindGame(), nullptr);
  EXPECT_EQ(FindStretcher(), nullptr);
  EXPECT_EQ(FindAmbulance(), nullptr);
  for (int number = 0; number < GetGlobalInt(L"kaPatient", L"PatientMaxId"); ++number) {
    EXPECT_EQ(FindPatient(number), nullptr) << number;
  }
}

}  // namespace
