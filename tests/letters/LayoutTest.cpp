// The bought machines and the expense sliders in the player's profile, on
// pack hospitals: a layout saved, cleared and loaded again is the same, also
// through the file into a new store and a new hospital and when longer than
// 511 characters; a record acts only on a place that takes it and the first
// other one ends the text; slider texts that are not one finite number read
// 0; the endless layouts apply whole; a save killed halfway leaves the old
// or the new layout.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "../game_session/SessionTestUtil.h"
#include "actionpoints/kaActionPointEmpty.h"
#include "data/kaProfileStore.h"
#include "data/kaTokenReader.h"

namespace {

class LayoutTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    kaProfileStore probe;
    ASSERT_TRUE(probe.GetUserFilePath(&path_));
    probe.DisableSaving();
    std::filesystem::remove(path_);
    store_ = NewStore();
    ASSERT_TRUE(store_->CreateProfile(L"Tess"));
    ASSERT_TRUE(store_->SetDefaultProfile(L"Tess"));
    SetProfileStoreForTest(std::unique_ptr<kaProfileStore>(store_));
  }
  void TearDown() override {
    GetProfileStore()->DisableSaving();
    SetProfileStoreForTest(nullptr);
    std::filesystem::remove(path_);
    SessionFixture::TearDown();
  }
  // A store on the per-user file (or the pack's copy when there is none).
  static kaProfileStore* NewStore() {
    auto* store = new kaProfileStore();
    EXPECT_TRUE(store->Load());
    return store;
  }

  // Every point of every floor: floor, id, type, visibility and, for an
  // empty slot, what it takes.
  static std::string Describe() {
    std::ostringstream out;
    kaGame* game = GetGame();
    for (int f = 0; f < game->GetFloorCount(); ++f) {
      for (const auto& [id, point] : game->GetFloor(f)->GetActionPoints()) {
        out << f << ':' << id << ' ' << point->GetType() << (point->IsVisible() ? " on" : " off");
        if (auto* slot = dynamic_cast<kaActionPointEmpty*>(point))
          out << " kind " << slot->GetSlotKind();
        out << '\n';
      }
    }
    return out.str();
  }
  static kaActionPoint* Point(int floor, int id) {
    return GetGame()->GetFloor(floor)->GetActionPoint(id);
  }

  std::string path_;
  kaProfileStore* store_ = nullptr;
};

// The third hospital: the ground floor holds the counter (0), the desk (4),
// the elevator (8) and four machines (10 the x-ray, 11 a bed); floor 1 seven
// places, 10 and 11 machines, 12 and 15 for beds only, 13, 14 and 16 for any.
constexpr int kHospital = 2;

TEST_F(LayoutTest, ALayoutSavedClearedAndLoadedIsTheSame) {
  kaGame* game = LoadPackHospital(kHospital);
  // Bought: a bed, a scanner, a plant; the bed of the ground floor sold.
  game->ApplyMachineInformation(L"1 12 1 1 13 17 1 14 13 0 11 -1 ");
  ASSERT_EQ(Point(1, 12)->GetType(), 1);
  ASSERT_EQ(Point(0, 11)->GetType(), 0);
  const std::string bought = Describe();
  game->SaveMachines();
  const std::wstring saved = store_->GetProfileValue(L"Tess", L"machineInformation");
  EXPECT_EQ(saved, game->BuildMachineInformation());
  // Floor by floor in id order, one blank after every number.
  EXPECT_EQ(saved.substr(0, 8), L"0 10 3 0");
  EXPECT_NE(saved.find(L"0 11 -1 0 12 20 0 13 4 1 10 19 1 11 24 1 12 1 1 13 17 1 14 13 1 15 -1 "),
            std::wstring::npos)
      << saved;
  EXPECT_EQ(saved.back(), L' ');

  game->ClearBoughtMachines();
  EXPECT_NE(Describe(), bought);
  EXPECT_EQ(Point(1, 14)->GetType(), 13);  // a comfort item only hides
  EXPECT_FALSE(Point(1, 14)->IsVisible());
  game->LoadMachines();
  EXPECT_EQ(Describe(), bought);
  // The emptied bed's place takes beds only again.
  auto* slot = dynamic_cast<kaActionPointEmpty*>(Point(0, 11));
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->GetSlotKind(), kaActionPointEmpty::kBedOnly);

  // Through the file into a new store and a new hospital.
  ASSERT_TRUE(store_->Save());
  DeleteGame();
  kaProfileStore* reread = NewStore();
  SetProfileStoreForTest(std::unique_ptr<kaProfileStore>(reread));
  store_ = reread;
  game = LoadPackHospital(kHospital);
  EXPECT_NE(Describe(), bought);
  game->LoadMachines();
  EXPECT_EQ(Describe(), bought);
  EXPECT_EQ(game->BuildMachineInformation(), saved);
}

TEST_F(LayoutTest, ALongLayoutComesBackWhole) {
  // Over 511 characters of records, the one that counts at the end.
  std::wstring text;
  while (text.size() < 900) text += L"1 13 17 ";
  text += L"1 16 26 ";
  ASSERT_TRUE(store_->SetProfileValue(L"Tess", L"machineInformation", text.c_str()));
  ASSERT_TRUE(store_->Save());
  kaProfileStore* reread = NewStore();
  SetProfileStoreForTest(std::unique_ptr<kaProfileStore>(reread));
  EXPECT_EQ(std::wstring(reread->GetProfileValue(L"Tess", L"machineInformation")), text);
  LoadPackHospital(kHospital)->LoadMachines();
  EXPECT_EQ(Point(1, 13)->GetType(), 17);
  EXPECT_EQ(Point(1, 16)->GetType(), 26);
  EXPECT_TRUE(Point(1, 16)->IsVisible());
}

TEST_F(LayoutTest, ARecordActsOnlyOnAPlaceThatTakesIt) {
  // Each text on a fresh hospital; then what the places hold: (floor, id,
  // type, visible) for the places the text names.
  struct Expect {
    int floor, id, type;
    bool visible;
  };
  struct Case {
    const wchar_t* text;
    std::vector<Expect> after;
  };
  const Expect untouched13{1, 13, 0, false}, untouched14{1, 14, 0, false};
  const Expect scanner13{1, 13, 17, true};
  const Case cases[] = {
      // A cut record is no record, not even "1 14 1" as a bed.
      {L"1 13 17 1 14 1", {scanner13, untouched14}},
      {L"1 13 17 1 14 1 ", {scanner13, {1, 14, 1, true}}},
      // A floor the hospital lacks, a point it lacks, a negative floor.
      {L"1 13 17 9 10 3 1 14 17 ", {scanner13, untouched14}},
      {L"1 13 17 1 99 3 1 14 17 ", {scanner13, untouched14}},
      {L"1 13 17 -1 13 3 1 14 17 ", {scanner13, untouched14}},
      // Types without a prototype or that cannot be bought: no slot gets them.
      {L"1 13 14 1 14 17 ", {untouched13, untouched14}},
      {L"1 13 99 1 14 17 ", {untouched13, untouched14}},
      {L"1 13 8 1 14 17 ", {untouched13, untouched14}},
      {L"1 13 11 1 14 17 ", {untouched13, untouched14}},
      {L"1 13 0 1 14 17 ", {untouched13, untouched14}},
      // Fixed points are never emptied or replaced: the counter, the desk,
      // the elevator.
      {L"0 0 -1 1 13 17 ", {{0, 0, 11, true}, untouched13}},
      {L"0 4 17 1 13 17 ", {{0, 4, 7, true}, untouched13}},
      {L"1 8 -1 1 13 17 ", {{1, 8, 8, true}, untouched13}},
      // -1 leaves an empty slot as it is, hidden or not; a machine goes.
      {L"1 12 -1 1 13 17 ", {{1, 12, 0, false}, scanner13}},
      {L"0 10 -1 ", {{0, 10, 0, false}}},
      // Junk after a good record.
      {L"1 13 17 x 1 14 17 ", {scanner13, untouched14}},
      {L"1 13 17 1 14 17x ", {scanner13, untouched14}},
      {L"1 13 17 1 14 99999999999 ", {scanner13, untouched14}},
      {L"", {untouched13, untouched14}},
      {L"  \n 1 13 17\t1 14 17 ", {scanner13, {1, 14, 17, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "\"" << std::string(c.text, c.text + wcslen(c.text)) << "\"");
    kaGame* game = LoadPackHospital(kHospital);
    const std::string before = Describe();
    kaActionPoint* hidden = Point(1, 12);
    game->ApplyMachineInformation(c.text);
    for (const Expect& e : c.after) {
      kaActionPoint* point = Point(e.floor, e.id);
      ASSERT_NE(point, nullptr) << e.floor << ':' << e.id;
      EXPECT_EQ(point->GetType(), e.type) << e.floor << ':' << e.id;
      EXPECT_EQ(point->IsVisible(), e.visible) << e.floor << ':' << e.id;
    }
    // The floors keep their points under their ids, and an empty slot left
    // as it was is the same point.
    std::istringstream lines(Describe()), old(before);
    std::string line, oldLine;
    while (std::getline(lines, line) && std::getline(old, oldLine)) {
      EXPECT_EQ(line.substr(0, line.find(' ')), oldLine.substr(0, oldLine.find(' ')));
    }
    if (Point(1, 12)->GetType() == 0) {
      EXPECT_EQ(Point(1, 12), hidden);
    }
    DeleteGame();
  }
}

TEST_F(LayoutTest, AComfortItemBoughtAgainIsAFreshVisiblePoint) {
  kaGame* game = LoadPackHospital(kHospital);
  const float x = Point(1, 13)->GetX();
  game->ApplyMachineInformation(L"1 13 13 ");
  kaActionPoint* plant = Point(1, 13);
  ASSERT_EQ(plant->GetType(), 13);
  game->ApplyMachineInformation(L"1 13 -1 ");
  EXPECT_EQ(Point(1, 13), plant);
  EXPECT_FALSE(plant->IsVisible());
  EXPECT_EQ(game->BuildMachineInformation().find(L"1 13 "), std::wstring::npos);
  game->ApplyMachineInformation(L"1 13 13 ");
  EXPECT_NE(Point(1, 13), plant);
  EXPECT_TRUE(Point(1, 13)->IsVisible());
  EXPECT_EQ(Point(1, 13)->GetX(), x);
}

TEST_F(LayoutTest, NoProfileNoLayout) {
  kaGame* game = LoadPackHospital(kHospital);
  ASSERT_TRUE(store_->DeleteProfile(L"Tess"));
  game->SaveMachines();
  game->LoadMachines();
  EXPECT_EQ(store_->GetProfileValue(L"Tess", L"machineInformation"), std::wstring(L""));
  EXPECT_EQ(Point(1, 13)->GetType(), 0);
}

TEST_F(LayoutTest, SliderTexts) {
  struct Case {
    const wchar_t* text;  // null: the key is missing
    float value;
  };
  const Case cases[] = {
      {L"0.250000", 0.25f}, {L" 0.75 ", 0.75f}, {L"abc", 0.0f}, {L"0.5 x", 0.0f}, {L"nan", 0.0f},
      {L"inf", 0.0f},       {L"5", 1.0f},       {L"-3", 0.0f},  {L"", 0.0f},      {nullptr, 0.4f},
  };
  kaGame* game = GetGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? std::string(c.text, c.text + wcslen(c.text)) : std::string("missing"));
    for (const wchar_t* key : {L"maintenanceSliderValue", L"pharmacySliderValue",
                               L"salarySliderValue", L"coffeeSliderValue"}) {
      ASSERT_TRUE(store_->SetProfileValue(L"Tess", key, c.text ? c.text : L"x"));
    }
    if (!c.text) {
      // Starting over on a profile without the keys.
      ASSERT_TRUE(store_->DeleteProfile(L"Tess"));
      ASSERT_TRUE(store_->CreateProfile(L"Tess"));
      ASSERT_TRUE(store_->SetDefaultProfile(L"Tess"));
    }
    for (auto set : {&kaGame::SetMaintenanceSlider, &kaGame::SetPharmacySlider,
                     &kaGame::SetSalarySlider, &kaGame::SetCoffeeSlider}) {
      (game->*set)(0.4f);
    }
    game->LoadSliders();
    EXPECT_EQ(game->GetMaintenanceSlider(), c.value);
    EXPECT_EQ(game->GetPharmacySlider(), c.value);
    EXPECT_EQ(game->GetSalarySlider(), c.value);
    EXPECT_EQ(game->GetCoffeeSlider(), c.value);
  }
  // Saved with "%f" and read back.
  game->SetMaintenanceSlider(0.1f);
  game->SetPharmacySlider(0.2f);
  game->SetSalarySlider(0.3f);
  game->SetCoffeeSlider(1.0f);
  game->SaveSliders();
  EXPECT_EQ(std::wstring(store_->GetProfileValue(L"Tess", L"salarySliderValue")), L"0.300000");
  game->ResetSliders();
  game->LoadSliders();
  EXPECT_FLOAT_EQ(game->GetMaintenanceSlider(), 0.1f);
  EXPECT_FLOAT_EQ(game->GetPharmacySlider(), 0.2f);
  EXPECT_FLOAT_EQ(game->GetSalarySlider(), 0.3f);
  EXPECT_FLOAT_EQ(game->GetCoffeeSlider(), 1.0f);
}

TEST_F(LayoutTest, EachEndlessLayoutAppliesWholeInItsHospital) {
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    SCOPED_TRACE(difficulty);
    const int hospital = GetGlobalInt(L"kaGame", difficulty == 0   ? L"EndlessEasyHospital"
                                                 : difficulty == 1 ? L"EndlessMediumHospital"
                                                                   : L"EndlessHardHospital");
    kaGame* game = GetGame();
    ASSERT_TRUE(game->Load(kaGame::kModeEndless, hospital, difficulty));
    const wchar_t* value =
        GetGlobalText(L"kaGame", (L"EndlessModeMachineInfo" + std::to_wstring(difficulty)).c_str());
    ASSERT_NE(value, nullptr);
    const std::wstring text = value;  // the next lookup reuses the buffer
    game->LoadEndlessMachines();
    kaTokenReader records(text.c_str());
    int count = 0;
    for (int floor = 0, id = 0, type = 0;
         records.Int(floor) && records.Int(id) && records.Int(type); ++count) {
      kaActionPoint* point = Point(floor, id);
      ASSERT_NE(point, nullptr) << floor << ':' << id;
      EXPECT_EQ(point->GetType(), type) << floor << ':' << id;
      EXPECT_TRUE(point->IsVisible()) << floor << ':' << id;
    }
    EXPECT_GE(count, 4);
    EXPECT_TRUE(records.AtEnd());
    DeleteGame();
  }
}

TEST_F(LayoutTest, ASaveKilledHalfwayLeavesTheOldOrTheNewLayout) {
  kaGame* game = LoadPackHospital(kHospital);
  const std::wstring layouts[2] = {L"1 13 17 1 14 -1 ", L"1 13 26 1 14 1 "};
  game->ApplyMachineInformation(layouts[0]);
  game->SaveMachines();
  ASSERT_TRUE(store_->Save());
  const std::wstring first = store_->GetProfileValue(L"Tess", L"machineInformation");
  game->ApplyMachineInformation(layouts[1]);
  const std::wstring second = game->BuildMachineInformation();
  ASSERT_NE(first, second);
  // A long name makes a save take a while.
  ASSERT_TRUE(store_->SetProfileValue(L"Tess", L"padding", std::wstring(200000, L'p').c_str()));
  for (int round = 0; round < 8; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) {
        game->ApplyMachineInformation(layouts[i % 2]);
        game->SaveMachines();
        if (!store_->Save()) _exit(4);
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(15 + 9 * round));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    kaProfileStore reread;
    ASSERT_TRUE(reread.Load()) << round;
    reread.DisableSaving();
    const wchar_t* layout = reread.GetProfileValue(L"Tess", L"machineInformation");
    ASSERT_NE(layout, nullptr) << round;
    EXPECT_TRUE(layout == first || layout == second)
        << round << ": " << std::string(layout, layout + wcslen(layout));
  }
}

}  // namespace
