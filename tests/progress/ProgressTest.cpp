// The saved progress on the real session and the pack's hospitals: what a
// profile's keys load as, what each save writes to the file, and the best
// endless scores.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "../game_session/SessionTestUtil.h"
#include "TestFolders.h"
#include "TestLog.h"
#include "data/kaProfileStore.h"
#include "stage/kaProgress.h"
#include "staff/kaNurse.h"

namespace {

// The kaProgress calls below are given no profile name. SetUp makes this profile the default one,
// while Set, Get and OnDisk name it outright.
constexpr const wchar_t* kPlayer = L"Ann";
// The pack: nine stages a hospital, seven hospitals, their start money.
constexpr int kStageCount = 9;
constexpr float kStartMoney[] = {500, 750, 1000, 1250, 1500, 1750, 2000};

// Every test starts with no saved file and a new store that holds one empty player. The tests
// share state through the store behind GetProfileStore() and the file at path_, so a change to the
// order in SetUp or TearDown can carry one test's keys into the next.
class ProgressTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    // A store left by an earlier test saves as it goes: before the file is removed.
    SetProfileStoreForTest(nullptr);
    // The store is filled through the local pointer and handed over last. After the move that
    // pointer is null, so anything added later has to go through GetProfileStore().
    auto store = std::make_unique<kaProfileStore>();
    ASSERT_TRUE(store->GetUserFilePath(&path_));
    std::remove(path_.c_str());
    ASSERT_TRUE(store->Load());
    ASSERT_TRUE(store->CreateProfile(kPlayer));
    ASSERT_TRUE(store->SetDefaultProfile(kPlayer));
    SetProfileStoreForTest(std::move(store));
  }
  void TearDown() override {
    // A store saves as it goes, so saving is turned off before this one is dropped. Otherwise the
    // file could be written again on the way out.
    GetProfileStore()->DisableSaving();
    SetProfileStoreForTest(nullptr);
    std::remove(path_.c_str());
    SessionFixture::TearDown();
  }

  // Changes the profile in memory only; a test that wants the key in the file has to save. The
  // ASSERT leaves just this helper when it fails, so the calling test runs on.
  static void Set(const wchar_t* key, const wchar_t* text) {
    ASSERT_TRUE(GetProfileStore()->SetProfileValue(kPlayer, key, text));
  }
  static std::optional<std::wstring> Get(const wchar_t* key) {
    const wchar_t* text = GetProfileStore()->GetProfileValue(kPlayer, key);
    // A missing key becomes nullopt, never a null pointer handed to std::wstring. The text is
    // copied, so a result can still be compared after the store has changed.
    if (!text) return std::nullopt;
    return std::wstring(text);
  }
  // The player's key as the file on disk holds it (a store of its own reads it).
  std::optional<std::wstring> OnDisk(const wchar_t* key) const {
    // Saving is disabled before anything else, so that this second store cannot write over the
    // file under test when it goes out of scope. An empty result has three causes: the file did
    // not load, it has no such player, or the player lacks the key.
    kaProfileStore disk;
    disk.DisableSaving();
    if (!disk.Load() || !disk.HasProfile(kPlayer)) return std::nullopt;
    const wchar_t* text = disk.GetProfileValue(kPlayer, key);
    if (!text) return std::nullopt;
    return std::wstring(text);
  }

  // A campaign at the pack's hospital, its progress loaded.
  kaGame* LoadCampaign(int hospital, int* day, float* funds) {
    // The hospital is loaded first because LoadProgress works on a loaded game. Tests that call
    // this in a loop delete the game at the end of each round.
    kaGame* game = LoadPackHospital(hospital);
    kaProgress::LoadProgress(game, day, funds);
    return game;
  }

  // A campaign at the first hospital, with the first empty place of floor 0
  // and a machine type that can be bought there (no bed, no comfort item).
  kaGame* LoadWithPlace(int* place, int* type) {
    // LoadCampaign needs somewhere to put the day and the funds; neither is used here.
    int day = 0;
    float funds = 0.0f;
    kaGame* game = LoadCampaign(0, &day, &funds);
    *place = -1;
    for (const auto& [id, point] : game->GetFloor(0)->GetActionPoints()) {
      // Type 0 marks a place where nothing stands yet. The search ends at the first one in the
      // container's own order.
      if (point->GetType() == 0) {
        *place = id;
        break;
      }
    }
    *type = -1;
    // The condition on *type ends the search at the first type that has a prototype and can be
    // bought.
    for (int t = 2; t < 64 && *type < 0; ++t) {
      if (t == 13 || t == 15 || t == 16 || t == 34) continue;
      kaActionPoint* prototype = GetActionPointCatalogue()->GetPrototype(t);
      if (prototype && prototype->IsPurchasable()) *type = t;
    }
    // ASSERT cannot be used in a function that returns a value. The checks are therefore EXPECTs,
    // and callers follow up with ASSERT_FALSE(HasFailure()) before they use place or type.
    EXPECT_GE(*place, 0);
    EXPECT_GE(*type, 0);
    return game;
  }

  // Filled in by SetUp from the store itself, so the tests remove and read the same file that the
  // store writes.
  std::string path_;
};

TEST_F(ProgressTest, StageAndDayReadAsCountsFromOne) {
  struct Case {
    const wchar_t* text;  // null: the key is missing
    int stage;
    int day;
  };
  // One text goes into both keys, which shows their different limits: "99" gives stage 9 but day
  // 99. The row with the missing key has to stay first, because its keys are not set and later
  // rows leave theirs in the store.
  const Case cases[] = {
      {nullptr, 1, 1},
      {L"0", 1, 1},
      {L"-3", 1, 1},
      {L"abc", 1, 1},
      {L"5", 5, 5},
      {L"2", 2, 2},
      {L"", 1, 1},
      {L"99", kStageCount, 99},
      {L"2147483647", kStageCount, kaProgress::kMaxDayNumber},
  };
  // Indexed by stage minus one, as stages count from 1: stage 5 reads packTimes[4], which is 190.
  const float packTimes[kStageCount] = {150, 160, 170, 180, 190, 200, 210, 220, 230};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : L"(missing)");
    if (c.text) {
      Set(L"stageNumber", c.text);
      Set(L"dayNumber", c.text);
    }
    // Both start at a value that no row expects, so an output that LoadProgress left alone would
    // fail the check.
    int day = -1;
    float funds = -1.0f;
    kaGame* game = LoadCampaign(0, &day, &funds);
    EXPECT_EQ(day, c.day);
    EXPECT_EQ(GetHUD()->GetStars().lit, c.stage);
    // That stage is the one loaded.
    EXPECT_FLOAT_EQ(game->GetStageTime(), packTimes[c.stage - 1]);
    DeleteGame();
  }
}

TEST_F(ProgressTest, FundsAreTheSavedOnesOrTheHospitalsStartMoney) {
  struct Case {
    int hospital;
    const wchar_t* text;
    float funds;
  };
  // A saved zero is a real amount and not a missing one: hospital 2 with "0.000000" loads 0, not
  // its start money of 1000. Texts that give no finite number fall back to the start money.
  const Case cases[] = {
      {0, nullptr, 500.0f}, {1, nullptr, 750.0f},    {0, L"nan", 500.0f},    {0, L"inf", 500.0f},
      {0, L"abc", 500.0f},  {0, L"1234.5", 1234.5f}, {2, L"0.000000", 0.0f}, {6, nullptr, 2000.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hospital << " " << (c.text ? c.text : L"(missing)"));
    // The rows share one store, so a row without a text has to overwrite what the row before it
    // left there.
    Set(L"totalFunds", c.text ? c.text : L"");
    int day = 0;
    float funds = -1.0f;
    LoadCampaign(c.hospital, &day, &funds);
    EXPECT_FLOAT_EQ(funds, c.funds);
    DeleteGame();
  }
}

TEST_F(ProgressTest, HospitalNumberIsClampedToTheHospitals) {
  const int count = kaProgress::CountHospitals(L"Media\\hospitals.xml");
  ASSERT_EQ(count, 7);
  struct Case {
    const wchar_t* text;
    int hospital;
  };
  // With seven hospitals the index runs from 0 to 6, so "99" ends at 6 and "-2" at 0. The null row
  // comes first, while the key has not been set.
  const Case cases[] = {{nullptr, 0}, {L"3", 3}, {L"99", 6}, {L"-2", 0}, {L"abc", 0}, {L"6", 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : L"(missing)");
    if (c.text) Set(L"hospitalNumber", c.text);
    EXPECT_EQ(kaProgress::ReadHospitalNumber(count), c.hospital);
  }
  EXPECT_EQ(kaProgress::CountHospitals(L"Media\\Tests\\none.xml"), 0);
  // With no hospitals there is no last index to clamp to. The answer is 0 although the key still
  // holds "6" from the last row.
  EXPECT_EQ(kaProgress::ReadHospitalNumber(0), 0);
}

TEST_F(ProgressTest, StartMoneyThatIsMissingIsNoneAndLogged) {
  // Index 0 belongs to Hospital1. The StartMoney directly under the root is a decoy: index 4 has
  // no element of its own and has to give 0, not 99.
  const std::wstring levels = WriteData("levels.xml", R"(<HospitalObjectives>
    <Hospital1><StartMoney>321.5</StartMoney></Hospital1>
    <Hospital2><Time>10</Time></Hospital2>
    <Hospital3><StartMoney>nan</StartMoney></Hospital3>
    <Hospital4><StartMoney>  </StartMoney></Hospital4>
    <StartMoney>99</StartMoney>
  </HospitalObjectives>)");
  struct Case {
    int hospital;
    std::wstring file;
    float money;
  };
  const Case cases[] = {
      {0, levels, 321.5f}, {1, levels, 0.0f},
      {2, levels, 0.0f},   {3, levels, 0.0f},
      {4, levels, 0.0f},   {0, L"Media\\Tests\\missing.xml", 0.0f},
      {-1, levels, 0.0f},  {0, L"Media\\levels.xml", 500.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hospital);
    // The log keeps growing over the rows, so each row compares against the count taken just
    // before its call. A row that expects 0 also expects exactly one new line, and a row with
    // money expects none.
    const int logged = LogLinesWith(hge_, L"no start money");
    EXPECT_FLOAT_EQ(kaProgress::ReadStartMoney(c.hospital, c.file), c.money);
    EXPECT_EQ(LogLinesWith(hge_, L"no start money"), logged + (c.money == 0.0f ? 1 : 0));
  }
}

TEST_F(ProgressTest, SaveWritesTheFourKeysLayoutAndSlidersToTheFile) {
  int day = 0;
  float funds = 0.0f;
  kaGame* game = LoadCampaign(2, &day, &funds);
  // The stage is saved from the lit stars and the hospital from the game, while day and funds are
  // arguments. Each gets a value of its own here, so swapped keys would show.
  GetHUD()->GetStars().lit = 4;
  game->SetPharmacySlider(0.25f);
  ASSERT_TRUE(kaProgress::SaveProgress(game, 7, 1234.5f));
  EXPECT_EQ(OnDisk(L"dayNumber"), L"7");
  EXPECT_EQ(OnDisk(L"totalFunds"), L"1234.500000");
  EXPECT_EQ(OnDisk(L"hospitalNumber"), L"2");
  EXPECT_EQ(OnDisk(L"stageNumber"), L"4");
  EXPECT_EQ(OnDisk(L"pharmacySliderValue"), L"0.250000");
  EXPECT_EQ(OnDisk(L"machineInformation"), game->BuildMachineInformation());
  // The keys follow each other in the order written.
  const std::string file = ReadTestFile(path_);
  const size_t dayAt = file.find("<dayNumber>");
  const size_t fundsAt = file.find("<totalFunds>");
  const size_t hospitalAt = file.find("<hospitalNumber>");
  const size_t stageAt = file.find("<stageNumber>");
  // Checking the last position is enough. npos is the largest size_t, so if one of the earlier
  // keys were missing, the comparison with the key after it would fail.
  ASSERT_NE(stageAt, std::string::npos);
  EXPECT_LT(dayAt, fundsAt);
  EXPECT_LT(fundsAt, hospitalAt);
  EXPECT_LT(hospitalAt, stageAt);
}

TEST_F(ProgressTest, EndlessLoadsLivesAndWritesNoCampaignKey) {
  kaGame* game = GetGame();
  ASSERT_TRUE(game->Load(kaGame::kModeEndless, 2, 0));
  // These campaign values are there to be ignored: the endless game has to start on day 1 with no
  // funds and all nine stars lit, not with stage 4 and 77.
  Set(L"stageNumber", L"4");
  Set(L"totalFunds", L"77");
  int day = 0;
  float funds = -1.0f;
  kaProgress::LoadProgress(game, &day, &funds);
  EXPECT_EQ(day, 1);
  EXPECT_FLOAT_EQ(funds, 0.0f);
  EXPECT_EQ(GetHUD()->GetStars().lit, kStageCount);
  EXPECT_FALSE(kaProgress::SaveProgress(game, 3, 50.0f));
  EXPECT_FALSE(kaProgress::SaveWonDay(game, 3, 50.0f, 10.0f));
  // None of these keys was set above, so finding one would mean that a refused save had still
  // changed the profile.
  for (const wchar_t* key : {L"dayNumber", L"hospitalNumber", L"score", L"machineInformation"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(Get(key).has_value());
  }
  EXPECT_EQ(Get(L"stageNumber"), L"4");
  // The key is in the profile but not in the file, which shows that the two refused saves did not
  // write the file either.
  EXPECT_FALSE(OnDisk(L"stageNumber").has_value());
}

// Done after a won day writes the next day whole, once: the file read back
// holds it, whatever happens before the next day is played.
TEST_F(ProgressTest, ADayWonWritesTheNextDayInOneSave) {
  struct Case {
    int hospital;
    int stage;
    const wchar_t* nextHospital;
    const wchar_t* nextStage;
    const wchar_t* nextDay;
    const wchar_t* funds;
    const wchar_t* score;  // 100 before the day
  };
  // The won day is always day 5 with funds of 830 and a score of 300. From stage 2 that gives
  // stage 3, day 6 and a score of 100 + 300 = 400. From stage 9 of hospital 0 it gives hospital 1,
  // stage 1, day 1 and that hospital's 750, with the score left at 100.
  const Case cases[] = {
      // A further stage: the score grows by the day's.
      {0, 2, L"0", L"3", L"6", L"830.000000", L"400.000000"},
      {3, 8, L"3", L"9", L"6", L"830.000000", L"400.000000"},
      // A hospital's last stage: the next one from its start, nothing scored.
      {0, kStageCount, L"1", L"1", L"1", L"750.000000", L"100.000000"},
      {5, kStageCount, L"6", L"1", L"1", L"2000.000000", L"100.000000"},
      // The last hospital's last stage: the same day with its money.
      {6, kStageCount, L"6", L"9", L"5", L"830.000000", L"100.000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hospital << "/" << c.stage);
    Set(L"score", L"100.000000");
    // Put there so that its absence from the file after a change of hospital shows a removal and
    // not a key that never existed.
    Set(L"machineInformation", L"0 1 -1 ");
    int day = 0;
    float funds = 0.0f;
    kaGame* game = LoadCampaign(c.hospital, &day, &funds);
    GetHUD()->GetStars().lit = c.stage;
    // Differs from the default of 0.5, so the file shows whether the slider was carried over or
    // reset for the next hospital.
    game->SetCoffeeSlider(0.9f);
    const int saves = LogLinesWith(hge_, L"could not be saved");
    ASSERT_TRUE(kaProgress::SaveWonDay(game, 5, 830.0f, 300.0f));
    EXPECT_EQ(LogLinesWith(hge_, L"could not be saved"), saves);
    EXPECT_EQ(OnDisk(L"hospitalNumber"), c.nextHospital);
    EXPECT_EQ(OnDisk(L"stageNumber"), c.nextStage);
    EXPECT_EQ(OnDisk(L"dayNumber"), c.nextDay);
    EXPECT_EQ(OnDisk(L"totalFunds"), c.funds);
    EXPECT_EQ(OnDisk(L"score"), c.score);
    // Turns the expected text into a number by its first character, which works while hospital
    // indexes have one digit: L"1" gives 1, which differs from hospital 0.
    const bool newHospital = c.nextHospital[0] - L'0' != c.hospital;
    if (newHospital) {
      EXPECT_FALSE(OnDisk(L"machineInformation").has_value());
      EXPECT_EQ(OnDisk(L"coffeeSliderValue"), L"0.500000");
    } else {
      EXPECT_EQ(OnDisk(L"machineInformation"), game->BuildMachineInformation());
      EXPECT_EQ(OnDisk(L"coffeeSliderValue"), L"0.900000");
    }
    // The session itself still plays the day that was won.
    EXPECT_EQ(game->GetHospitalIndex(), c.hospital);
    EXPECT_EQ(GetHUD()->GetStars().lit, c.stage);
    DeleteGame();
  }
}

TEST_F(ProgressTest, AWonDayBuildsOnTheWorkshopsMoneyOnlyWhenItWasVisited) {
  struct Case {
    bool visited;
    float target;
    float funds;
    float score;
    float result;
  };
  // After a visit the score is added to the target, 120 + 300 = 420, and the funds are ignored.
  // Without one it is added to the funds, 500 + 320 = 820, and the target is ignored. A target of
  // 0 after a visit still counts, so the last row gives 10 and not 760.
  const Case cases[] = {
      {false, 0.0f, 500.0f, 320.0f, 820.0f},   // the first hospital's first day
      {true, 120.0f, 750.0f, 300.0f, 420.0f},  // money spent in the workshop
      {false, 999.0f, 750.0f, 0.0f, 750.0f},   // a stale target of an earlier visit
      {true, 0.0f, 750.0f, 10.0f, 10.0f},      // all spent
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(kaProgress::FundsAfterWin(c.visited, c.target, c.funds, c.score), c.result);
  }
}

TEST_F(ProgressTest, AnEndlessBestIsReplacedOnlyWhenBeaten) {
  struct Case {
    const wchar_t* stored;  // null: none yet
    float score;
    bool replaced;
  };
  // Only a strictly higher score replaces the best, and with none stored yet a score of 0 does not
  // count as one. Comparisons with NaN are false, so the last two rows pin both sides: a stored
  // nan gives way to a real score, and a NaN score replaces nothing.
  const Case cases[] = {
      {nullptr, 10.0f, true},        {nullptr, 0.0f, false},        {L"100.000000", 100.0f, false},
      {L"100.000000", 99.5f, false}, {L"100.000000", 100.5f, true}, {L"nan", 5.0f, true},
      {L"100.000000", NAN, false},
  };
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << difficulty << " " << (c.stored ? c.stored : L"-") << " " << c.score);
      const std::wstring key = L"BestEndlessScore" + std::to_wstring(difficulty);
      // The neighbouring difficulty, wrapping from 2 to 0. Its value is checked after each record,
      // so a score written under the wrong key is caught.
      const std::wstring other = L"BestEndlessScore" + std::to_wstring((difficulty + 1) % 3);
      Set(other.c_str(), L"7.000000");
      if (c.stored) {
        Set(key.c_str(), c.stored);
      } else {
        ASSERT_TRUE(GetProfileStore()->SetProfileValue(kPlayer, key.c_str(), L""));
      }
      EXPECT_EQ(kaProgress::RecordEndlessScore(difficulty, c.score), c.replaced);
      if (c.replaced) {
        EXPECT_FLOAT_EQ(kaProgress::GetBestEndlessScore(difficulty), c.score);
      } else if (c.stored) {
        EXPECT_EQ(Get(key.c_str()), c.stored);
      }
      EXPECT_EQ(Get(other.c_str()), L"7.000000");
    }
  }
  // Only the profile changes; the file waits for the store's next save.
  EXPECT_FALSE(OnDisk(L"BestEndlessScore0").has_value());
}

TEST_F(ProgressTest, SlidersLayoutAndOutfitComeBackFromTheProfile) {
  // One slider for each case: a usable value is taken as it is, "abc" reads as 0, 7 is cut to 1,
  // and the pharmacy slider gets no key at all.
  Set(L"maintenanceSliderValue", L"0.100000");
  Set(L"salarySliderValue", L"abc");
  Set(L"coffeeSliderValue", L"7");
  Set(L"nurseColor", L"-65536");  // opaque red
  int day = 0;
  float funds = 0.0f;
  kaGame* game = LoadCampaign(0, &day, &funds);
  EXPECT_FLOAT_EQ(game->GetMaintenanceSlider(), 0.1f);
  EXPECT_FLOAT_EQ(game->GetPharmacySlider(), 0.5f);  // no key: the default stays
  EXPECT_FLOAT_EQ(game->GetSalarySlider(), 0.0f);
  EXPECT_FLOAT_EQ(game->GetCoffeeSlider(), 1.0f);
  // The colour is saved as a signed 32-bit number with alpha in the top byte. -65536 is
  // 0xFFFF0000, so alpha and red are 255 and green and blue 0. The floats come in the order red,
  // green, blue, alpha.
  const float* colour = GetNursePath()->GetNurse()->GetColor();
  EXPECT_FLOAT_EQ(colour[0], 1.0f);
  EXPECT_FLOAT_EQ(colour[1], 0.0f);
  EXPECT_FLOAT_EQ(colour[2], 0.0f);
  EXPECT_FLOAT_EQ(colour[3], 1.0f);
}

TEST_F(ProgressTest, ABoughtMachineComesBackWithTheLayout) {
  int place = 0;
  int type = 0;
  kaGame* game = LoadWithPlace(&place, &type);
  ASSERT_FALSE(HasFailure());
  const std::wstring fresh = game->BuildMachineInformation();
  // A layout is a row of records, each made of floor, place and machine type with a space after
  // every number. A type of -1 stands for an empty place.
  const std::wstring emptyRecord = L"0 " + std::to_wstring(place) + L" -1 ";
  ASSERT_NE(fresh.find(emptyRecord), std::wstring::npos);

  const std::wstring bought = L"0 " + std::to_wstring(place) + L" " + std::to_wstring(type) + L" ";
  game->ApplyMachineInformation(bought);
  kaActionPoint* machine = game->GetFloor(0)->GetActionPoint(place);
  ASSERT_NE(machine, nullptr);
  EXPECT_EQ(machine->GetType(), type);
  EXPECT_TRUE(machine->IsVisible());
  const std::wstring layout = game->BuildMachineInformation();
  EXPECT_NE(layout.find(bought), std::wstring::npos);
  ASSERT_TRUE(kaProgress::SaveProgress(game, 1, 0.0f));
  DeleteGame();

  // A new session from the file: the machine stands there again.
  SetProfileStoreForTest(nullptr);
  int day = 0;
  float funds = 0.0f;
  game = LoadCampaign(0, &day, &funds);
  EXPECT_EQ(game->BuildMachineInformation(), layout);
  // Cleared, every place is empty; the saved layout brings all back, as a
  // retried day does.
  game->ClearBoughtMachines();
  // Clearing changes the session but not the saved layout, which is why LoadMachines can bring the
  // machine back below.
  const std::wstring cleared = game->BuildMachineInformation();
  EXPECT_EQ(cleared.find(bought), std::wstring::npos);
  EXPECT_NE(cleared.find(emptyRecord), std::wstring::npos);
  game->LoadMachines();
  EXPECT_EQ(game->BuildMachineInformation(), layout);
}

TEST_F(ProgressTest, ALayoutStopsAtARecordItCannotApply) {
  int place = 0;
  int type = 0;
  kaGame* game = LoadWithPlace(&place, &type);
  ASSERT_FALSE(HasFailure());
  const int desk = game->GetFloor(0)->GetTriage()->GetId();
  const std::wstring machine = std::to_wstring(type);
  // A valid purchase that follows each bad record. If the bad record were merely skipped, this one
  // would still be applied and the layout would differ from fresh.
  const std::wstring later = L"0 " + std::to_wstring(place) + L" " + machine + L" ";
  const std::wstring fresh = game->BuildMachineInformation();
  // Each stops before the record that would buy a machine.
  const std::wstring stops[] = {
      L"0 " + std::to_wstring(desk) + L" " + machine + L" " + later,   // the desk stays
      L"0 99999 " + machine + L" " + later,                            // no such point
      L"7 " + std::to_wstring(place) + L" " + machine + L" " + later,  // no such floor
      L"0 x 1 " + later,                                               // not a number
      L"0 " + std::to_wstring(place) + L" 6 " + later,                 // not for sale
  };
  // All rows run on one game. This works because each has to leave the layout as it was, so the
  // next starts from the same state.
  for (const std::wstring& text : stops) {
    SCOPED_TRACE(text);
    game->ApplyMachineInformation(text);
    EXPECT_EQ(game->BuildMachineInformation(), fresh);
    EXPECT_EQ(game->GetFloor(0)->GetTriage()->GetId(), desk);
  }
}

TEST_F(ProgressTest, ALongLayoutSurvivesTheFile) {
  std::wstring layout;
  // Each record, such as "1 100 -1 ", has 9 characters, so 150 of them make 1350. The ids stay at
  // three digits, from 100 to 249.
  for (int i = 0; i < 150; ++i) layout += L"1 " + std::to_wstring(100 + i) + L" -1 ";
  ASSERT_GT(layout.size(), 1000u);
  Set(L"machineInformation", layout.c_str());
  ASSERT_TRUE(GetProfileStore()->Save());
  EXPECT_EQ(OnDisk(L"machineInformation"), layout);
}

TEST_F(ProgressTest, ASaveThatCannotBeWrittenIsLoggedAndAnswersFalse) {
  int day = 0;
  float funds = 0.0f;
  // The game is loaded while the data folder is still usable; only the saves run against the
  // blocked one.
  kaGame* game = LoadCampaign(0, &day, &funds);
  KeptUserFolderVariables kept;
  // The data folder is a file: nothing can be made below it.
  const std::string blocker = MakeTestFolder("progress-blocked") + "/file";
  ASSERT_TRUE(WriteTestFile(blocker, "x"));
  // The final 1 lets setenv replace a value that is already set. A directory cannot be created
  // below a regular file, so the failure does not depend on permissions.
  setenv("XDG_DATA_HOME", blocker.c_str(), 1);
  const int logged = LogLinesWith(hge_, L"progress after day 3 could not be saved");
  EXPECT_FALSE(kaProgress::SaveProgress(game, 3, 10.0f));
  EXPECT_FALSE(kaProgress::SaveWonDay(game, 3, 10.0f, 5.0f));
  // One line for each failed save. SaveWonDay also names day 3, the day that was won, and not the
  // day after it.
  EXPECT_EQ(LogLinesWith(hge_, L"progress after day 3 could not be saved"), logged + 2);
}

}  // namespace
