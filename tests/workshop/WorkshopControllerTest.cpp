// The workshop controller on the pack's hospitals and the real game,
// headless, with injected input and the fixed frame time: the funds through
// expenses, purchases, sales and cancels; the hospital view across floors;
// the outfit kept for the next day; the session state it found; the
// lesson's gates; the pictures of each tab and of the blinking places.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../game_session/SessionTestUtil.h"
#include "ScriptedPlayer.h"
#include "TestPictures.h"
#include "WorkshopTestUtil.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "actionpoints/kaActionPointEmpty.h"
#include "data/kaProfileStore.h"
#include "hud/kaHUDFloorButtons.h"
#include "menus/kaMenuCommon.h"
#include "scene/kaObject.h"
#include "staff/kaNurse.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMenuButtonAttach.h"
#include "ui/kaMenuSlider.h"
#include "workshop/kaMachineScroller.h"
#include "workshop/kaWorkshop.h"
#include "workshop/kaWorkshopBuyScreen.h"
#include "workshop/kaWorkshopExpenses.h"
#include "workshop/kaWorkshopNurseColor.h"
#include "workshop/kaWorkshopSellScreen.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr const wchar_t* kPlaceSound = L"Media\\Audio\\PlaceUpgrade.ogg";
constexpr const wchar_t* kSellSound = L"Media\\Audio\\SellUpgrade.ogg";

class WorkshopControllerTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    hge_->Test_SetFixedDelta(kDt);
    hge_->Test_InjectMouseMove(0, 0);
    hge_->Test_InjectMouseButton(hgeKey::LButton, false);
    ASSERT_TRUE(GetTutorial()->Init(L"Media\\Textures\\Tutorial\\tutorial_seta.dds"));
    GetTutorial()->Close();
  }
  void TearDown() override {
    workshop_.reset();
    hge_->System_SetStateInt(hgeState::ScreenWidth, kW);
    SessionFixture::TearDown();
  }

  // Hospital index of the pack at the day that many stars lead to, the
  // session in that state, and a new workshop for it.
  kaGame* Open(int hospital, int stars, int sessionState = kaGame::kPlaying) {
    workshop_.reset();
    DeleteGame();
    kaGame* game = LoadPackHospital(hospital);
    GetHUD()->GetStars().lit = stars;
    game->LoadStage(stars);
    game->SetState(sessionState);
    GetTutorial()->Close();
    workshop_ = std::make_unique<kaWorkshop>();
    EXPECT_TRUE(workshop_->Init());
    return game;
  }

  // One frame as the stage controller runs the workshop: the engine takes
  // the injected input, the cursor follows, the workshop and the lesson step.
  void Step() {
    ASSERT_TRUE(hge_->Test_RunFrame());
    GetMouse()->UpdatePosition();
    workshop_->Update(kDt);
    GetTutorial()->Update(kDt);
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }
  // A slider moved: the panel counts it in one frame, the funds follow in
  // the next.
  void Counted() { Steps(2); }
  // Steps while the panel slides; the state it comes to.
  int Settle() {
    for (int i = 0; i < 1200; ++i) {
      const int state = workshop_->GetState();
      if (state != kaWorkshop::kSlidingIn && state != kaWorkshop::kSlidingOut) break;
      Step();
    }
    return workshop_->GetState();
  }
  // A visit with these funds, the panel in; its lesson closed unless kept.
  void Enter(float funds, bool lesson = false) {
    workshop_->Enter(funds);
    ASSERT_EQ(Settle(), kaWorkshop::kInteractive);
    if (!lesson) GetTutorial()->Close();
  }

  void ClickAt(float x, float y) {
    hge_->Test_InjectMouseMove(x, y);
    Step();
    hge_->Test_InjectMouseButton(hgeKey::LButton, true);
    Step();
    hge_->Test_InjectMouseButton(hgeKey::LButton, false);
    Step();
  }
  void Click(const hgeGUIObject* control) {
    ASSERT_NE(control, nullptr);
    ClickAt((control->rect.x1 + control->rect.x2) / 2, (control->rect.y1 + control->rect.y2) / 2);
  }
  void ClickTab(int tab) {
    Click(workshop_->GetControls().GetCtrl(kaWorkshop::kBuyTabButton + tab));
  }

  // The grid item of that type selected with clicks, scrolled to first.
  void Select(kaMachineScroller* grid, const std::vector<kaWorkshopEntry>& entries, int type) {
    ASSERT_NE(grid, nullptr);
    int id = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].type == type) id = kaMachineScroller::kFirstItem + int(i);
    }
    ASSERT_NE(id, 0) << "type " << type << " not offered";
    for (int k = 0; k < 12 && !grid->GetItem(id)->bVisible; ++k) {
      Click(grid->GetControls().GetCtrl(kaMachineScroller::kDown));
      for (int i = 0; i < 300 && grid->IsScrolling(); ++i) Step();
    }
    Click(grid->GetItem(id));
    ASSERT_EQ(grid->GetSelectedId(), id);
  }
  void SelectToBuy(int type) {
    ASSERT_EQ(workshop_->GetTab(), kaWorkshop::kBuyTab);
    Select(workshop_->GetBuyTab()->GetGrid(), workshop_->GetBuyTab()->GetEntries(), type);
  }
  void SelectToSell(int type) {
    ClickTab(kaWorkshop::kSellTab);
    ASSERT_EQ(workshop_->GetTab(), kaWorkshop::kSellTab);
    Select(workshop_->GetSellTab()->GetGrid(), workshop_->GetSellTab()->GetEntries(), type);
  }
  void PressBuy() {
    Click(workshop_->GetBuyTab()->GetControls().GetCtrl(kaWorkshopBuyScreen::kBuy));
  }
  void PressSell() {
    Click(workshop_->GetSellTab()->GetControls().GetCtrl(kaWorkshopSellScreen::kSell));
  }
  // Bought and the hospital view open on its candidates.
  void Buy(int type) {
    SelectToBuy(type);
    PressBuy();
    ASSERT_EQ(Settle(), kaWorkshop::kPlacing);
  }
  void StartSale(int type) {
    SelectToSell(type);
    PressSell();
    ASSERT_EQ(Settle(), kaWorkshop::kSelling);
  }

  // The first machine (no bed, no comfort item) the buy tab offers.
  int OfferedMachine() const {
    for (const kaWorkshopEntry& entry : workshop_->GetBuyTab()->GetEntries()) {
      if (entry.type != 1 && !IsComfortItemType(entry.type)) return entry.type;
    }
    return 0;
  }
  static float Price(int type) { return GetActionPointCatalogue()->GetPrototype(type)->GetPrice(); }

  // The head-up display's controls in the hospital view.
  void PressCancel() { Click(GetHUD()->GetMenuButton()); }
  void ShowFloor(int floor) {
    kaGame* game = GetGame();
    for (int i = 0; i < 8 && game->GetCurrentFloor() != floor; ++i) {
      Click(game->GetCurrentFloor() < floor ? GetHUD()->GetFloorButtons().GetUp()
                                            : GetHUD()->GetFloorButtons().GetDown());
    }
    ASSERT_EQ(game->GetCurrentFloor(), floor);
    const kaCamera* camera = game->GetCamera();
    for (int i = 0; i < 900 && camera->GetMovement() && !camera->GetMovement()->IsDone(); ++i)
      Step();
  }
  // A press on the point's picture where the shown floor draws it.
  bool PressOn(kaActionPoint* point) {
    float x = 0.0f, y = 0.0f;
    if (!ScriptedPlayer::ScreenPointOn(GetGame(), point, x, y)) return false;
    workshop_->MouseClick(x, y);
    return true;
  }

  static int BlinkingPoints() {
    int blinking = 0;
    for (kaActionPoint* p : AllFloorPoints()) blinking += p->IsBlinking();
    return blinking;
  }
  // The point of that floor and id now.
  static kaActionPoint* PointAt(int floor, int id) {
    const auto& points = GetGame()->GetFloor(floor)->GetActionPoints();
    const auto it = points.find(id);
    return it == points.end() ? nullptr : it->second;
  }
  // Floor and id of every hidden empty place of that slot kind.
  static std::vector<std::pair<int, int>> HiddenPlaces(int slotKind) {
    std::vector<std::pair<int, int>> places;
    for (kaActionPoint* p : AllFloorPoints()) {
      auto* empty = dynamic_cast<kaActionPointEmpty*>(p);
      if (empty && !empty->IsVisible() && empty->GetSlotKind() == slotKind)
        places.emplace_back(p->GetFloor(), p->GetId());
    }
    return places;
  }
  ::testing::AssertionResult IsHiddenPlace(int floor, int id, int slotKind) {
    auto* empty = dynamic_cast<kaActionPointEmpty*>(PointAt(floor, id));
    if (!empty) return ::testing::AssertionFailure() << "no empty place at " << floor << "/" << id;
    if (empty->IsVisible() || empty->IsBlinking() || empty->GetSlotKind() != slotKind) {
      return ::testing::AssertionFailure()
             << "place " << floor << "/" << id << " visible " << empty->IsVisible() << " kind "
             << empty->GetSlotKind();
    }
    return ::testing::AssertionSuccess();
  }

  void Shot(const std::string& name) {
    kaGame* game = GetGame();
    Frame([&] {
      game->Render();
      GetHUD()->Render();
      workshop_->Render();
      GetTutorial()->Render();
    });
    SaveTestPicture(hge_->Test_GetFrame(), kW, kH, name);
  }

  std::unique_ptr<kaWorkshop> workshop_;
};

// The expenses are paid once, at the first frame of the visit; a purchase
// costs its price and its cancel refunds it; a sale pays its share at once
// and its cancel takes it back; the shown funds follow the target.
TEST_F(WorkshopControllerTest, FundsPayTheExpensesOnceThenFollowPurchasesSalesAndCancels) {
  Open(0, 2);
  const float funds = 5000.0f;
  workshop_->Enter(funds);
  Step();
  const float total = workshop_->GetExpensesTab()->GetTotal();
  ASSERT_GT(total, 0.0f);
  EXPECT_FLOAT_EQ(workshop_->GetMoneyTarget(), funds - total);
  EXPECT_FLOAT_EQ(workshop_->GetMoneyShown(), funds - total);
  ASSERT_EQ(Settle(), kaWorkshop::kInteractive);
  GetTutorial()->Close();
  Steps(60);
  const float paid = funds - total;
  EXPECT_FLOAT_EQ(workshop_->GetMoneyTarget(), paid);

  const int machine = OfferedMachine();
  ASSERT_NE(machine, 0);
  Buy(machine);
  EXPECT_FLOAT_EQ(workshop_->GetMoneyTarget(), paid - Price(machine));
  PressCancel();
  EXPECT_EQ(workshop_->GetState(), kaWorkshop::kSlidingIn);
  EXPECT_FLOAT_EQ(workshop_->GetMoneyTarget(), paid);
  ASSERT_EQ(Settle(), kaWorkshop::kInteractive);

  const float share = GetGlobalFloat(L"kaGame", L"MachineSellbackPercentage");
  ASSERT_GT(share, 0.0f);
  StartSale(3);
  EXPECT_FLOAT_EQ(workshop_->GetMoneyTarget(), paid + Price(3) * share);
  EXPECT_FLOAT_EQ(workshop_->GetMoneyShown(), paid + Price(3) * share);
  PressCancel();
  EXPECT_FLOAT_EQ(workshop_->GetMoneyTarget(), paid);
  EXPECT_EQ(BlinkingPoints(), 0);
  ASSERT_EQ(Settle(), kaWorkshop::kInteractive);
  // The shown value comes to the target within its time, and the funds
  // box shows it whole.
  Steps(int(GetGlobalFloat(L"kaWorkshop", L"MoneyUpdateTime") / kDt) + 2);
  EXPECT_FLOAT_EQ(workshop_->GetMoneyShown(), paid);
  auto* box =
      dynamic_cast<kaMenuButtonAttach*>(workshop_->GetControls().GetCtrl(kaWorkshop::kFunds));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetAttachedText(), kaFont::Format(L"%.0f", double(paid)));
}

// Funds below the expenses: what could not be paid is not given back when
// the sliders go down again, and the funds never go below 0.
TEST_F(WorkshopControllerTest, LoweredExpensesNeverGiveBackMoreThanTheFunds) {
  for (const float funds : {0.0f, 10.0f, 55.0f}) {
    SCOPED_TRACE(funds);
    kaGame* game = Open(0, 2);
    game->SetPharmacySlider(1.0f);
    game->SetSalarySlider(1.0f);
    workshop_->Enter(funds);
    Step();
    kaWorkshopExpenses* tab = workshop_->GetExpensesTab();
    const float total = tab->GetTotal();
    ASSERT_GT(total, funds);
    EXPECT_FLOAT_EQ(workshop_->GetMoneyTarget(), 0.0f);
    ASSERT_EQ(Settle(), kaWorkshop::kInteractive);
    GetTutorial()->Close();
    ClickTab(kaWorkshop::kExpensesTab);
    // Down step by step, then all the way: never above the funds.
    for (const float value : {0.6f, 0.3f, 0.0f}) {
      tab->GetSlider(kaWorkshopExpenses::kPharmacy)->SetValue(value);
      Counted();
      EXPECT_LE(workshop_->GetMoneyTarget(), funds + 1e-3f);
      EXPECT_GE(workshop_->GetMoneyTarget(), 0.0f);
    }
    for (int id = kaWorkshopExpenses::kPharmacy; id <= kaWorkshopExpenses::kCoffee; ++id)
      tab->GetSlider(id)->SetValue(0.0f);
    Counted();
    ASSERT_FLOAT_EQ(tab->GetTotal(), 0.0f);
    EXPECT_FLOAT_EQ(workshop_->GetMoneyTarget(), funds);
    // Up again as far as the funds go: what is left and what is paid make the funds.
    tab->GetSlider(kaWorkshopExpenses::kSalaries)->SetValue(1.0f);
    Counted();
    EXPECT_GE(workshop_->GetMoneyTarget(), 0.0f);
    EXPECT_NEAR(workshop_->GetMoneyTarget() + tab->GetTotal(), funds, 1e-3f);
  }
}

// Expenses the funds could not pay are paid from a sale's money; a lowered
// slider then gives its cost back and never takes money; the sale cancelled
// leaves the funds at 0, not below.
TEST_F(WorkshopControllerTest, UnpaidExpensesArePaidFromASale) {
  kaGame* game = Open(0, 2);
  game->SetPharmacySlider(1.0f);
  game->SetSalarySlider(1.0f);
  const float funds = 20.0f;
  Enter(funds);
  kaWorkshopExpenses* tab = workshop_->GetExpensesTab();
  const float total = tab->GetTotal();
  ASSERT_GT(total, funds);
  ASSERT_FLOAT_EQ(workshop_->GetMoneyTarget(), 0.0f);

  const float credit = Price(3) * GetGlobalFloat(L"kaGame", L"MachineSellbackPercentage");
  ASSERT_GT(funds + credit, total);
  StartSale(3);
  Step();
  EXPECT_FLOAT_EQ(workshop_->GetMoneyTarget(), funds + credit - total);
  PressCancel();
  Step();
  EXPECT_FLOAT_EQ(workshop_->GetMoneyTarget(), 0.0f);
  ASSERT_EQ(Settle(), kaWorkshop::kInteractive);

  StartSale(3);
  ASSERT_TRUE(PressOn(workshop_->GetCandidates().front()));
  ASSERT_EQ(Settle(), kaWorkshop::kInteractive);
  const float sold = workshop_->GetMoneyTarget();
  EXPECT_FLOAT_EQ(sold, funds + credit - total);
  ClickTab(kaWorkshop::kExpensesTab);
  kaMenuSlider* pharmacy = tab->GetSlider(kaWorkshopExpenses::kPharmacy);
  pharmacy->SetValue(0.5f);
  Counted();
  EXPECT_NEAR(workshop_->GetMoneyTarget(),
              sold + 0.5f * tab->GetBase(kaWorkshopExpenses::kPharmacy), 1e-3f);
  for (int id = kaWorkshopExpenses::kPharmacy; id <= kaWorkshopExpenses::kCoffee; ++id)
    tab->GetSlider(id)->SetValue(0.0f);
  Counted();
  EXPECT_NEAR(workshop_->GetMoneyTarget(), funds + credit, 1e-3f);
}

// A rise that costs 100 takes 100, and going back returns it; with nothing
// left no slider rises, and a lowered one frees money for the others; a
// tight visit's limits never cut what the next visit loads.
TEST_F(WorkshopControllerTest, SlidersMoveTheFundsWithinWhatTheyHold) {
  kaGame* game = Open(0, 2);
  game->SetPharmacySlider(0.5f);
  game->SetSalarySlider(0.25f);
  Enter(5000.0f);
  ClickTab(kaWorkshop::kExpensesTab);
  kaWorkshopExpenses* tab = workshop_->GetExpensesTab();
  kaMenuSlider* salaries = tab->GetSlider(kaWorkshopExpenses::kSalaries);
  kaMenuSlider* pharmacy = tab->GetSlider(kaWorkshopExpenses::kPharmacy);
  const float base = tab->GetBase(kaWorkshopExpenses::kSalaries);
  ASSERT_GT(base, 0.0f);
  const float before = workshop_->GetMoneyTarget();
  const float rise = std::min(100.0f, (1.0f - salaries->GetValue()) * base);
  salaries->SetValue(salaries->GetValue() + rise / base);
  Counted();
  EXPECT_NEAR(workshop_->GetMoneyTarget(), before - rise, 1e-3f);
  EXPECT_NEAR(workshop_->GetMoneyShown(), before - rise, 1e-3f);
  salaries->SetValue(0.25f);
  Counted();
  EXPECT_NEAR(workshop_->GetMoneyTarget(), before, 1e-3f);

  // Funds that hold exactly the expenses: nothing left to raise with.
  game->SetPharmacySlider(0.5f);
  game->SetSalarySlider(0.5f);
  game->SetMaintenanceSlider(0.0f);
  game->SetCoffeeSlider(0.0f);
  workshop_->Enter(0.5f * (tab->GetBase(kaWorkshopExpenses::kPharmacy) + base));
  ASSERT_EQ(Settle(), kaWorkshop::kInteractive);
  GetTutorial()->Close();
  ASSERT_NEAR(workshop_->GetMoneyTarget(), 0.0f, 1e-3f);
  ClickTab(kaWorkshop::kExpensesTab);
  pharmacy->SetValue(1.0f);
  salaries->SetValue(1.0f);
  Counted();
  EXPECT_FLOAT_EQ(pharmacy->GetValue(), 0.5f);
  EXPECT_FLOAT_EQ(salaries->GetValue(), 0.5f);
  // Salaries down by 0.25 frees that much for the pharmacy.
  salaries->SetValue(0.25f);
  Counted();
  const float freed = 0.25f * base;
  EXPECT_NEAR(workshop_->GetMoneyTarget(), freed, 1e-3f);
  pharmacy->SetValue(1.0f);
  Counted();
  EXPECT_NEAR(pharmacy->GetValue(),
              std::min(1.0f, 0.5f + freed / tab->GetBase(kaWorkshopExpenses::kPharmacy)), 1e-4f);
  EXPECT_GE(workshop_->GetMoneyTarget(), -1e-3f);

  // Next day with those values, then a rich visit that starts from higher ones.
  Click(workshop_->GetControls().GetCtrl(kaWorkshop::kNextDay));
  ASSERT_EQ(Settle(), kaWorkshop::kDone);
  EXPECT_FLOAT_EQ(game->GetSalarySlider(), 0.25f);
  game->SetSalarySlider(1.0f);
  game->SetPharmacySlider(0.9f);
  Enter(100000.0f);
  EXPECT_FLOAT_EQ(salaries->GetValue(), 1.0f);
  EXPECT_FLOAT_EQ(pharmacy->GetValue(), 0.9f);
}

// A machine bought where empty places stand on two floors blinks on every
// one of them; the floor buttons switch the floors; a press on another
// floor's place does nothing; the chosen one stays and the others are empty
// places again; a bed leaves bed places; a cancel leaves empty places only.
TEST_F(WorkshopControllerTest, PlacingPicksOnePlaceOfTheShownFloor) {
  kaGame* game = Open(4, 2);
  const auto machinePlaces = HiddenPlaces(kaActionPointEmpty::kAnyMachine);
  std::map<int, int> perFloor;
  for (const auto& [floor, id] : machinePlaces) ++perFloor[floor];
  ASSERT_GE(perFloor.size(), 2u);
  const float funds = 100000.0f;
  Enter(funds);
  const float paid = workshop_->GetMoneyTarget();
  const int machine = OfferedMachine();
  ASSERT_NE(machine, 0);
  Buy(machine);

  const std::vector<kaActionPoint*> candidates = workshop_->GetCandidates();
  ASSERT_EQ(candidates.size(), machinePlaces.size());
  for (size_t i = 0; i < candidates.size(); ++i) {
    kaActionPoint* c = candidates[i];
    EXPECT_EQ(c->GetType(), machine);
    EXPECT_TRUE(c->IsVisible());
    EXPECT_TRUE(c->IsBlinking());
    EXPECT_EQ(PointAt(c->GetFloor(), c->GetId()), c);
    EXPECT_EQ(std::pair(c->GetFloor(), c->GetId()), machinePlaces[i]);
  }
  EXPECT_EQ(game->GetState(), kaGame::kWorkshopView);
  EXPECT_EQ(GetHUD()->mode, kaHUD::kModeWorkshop);
  EXPECT_EQ(GetHUD()->GetMenuButton()->GetText(), MenuText(L"ButtonCancel"));
  EXPECT_FLOAT_EQ(workshop_->GetMoneyTarget(), paid - Price(machine));

  // The two floors with places, the upper one first.
  const int lower = perFloor.begin()->first, upper = perFloor.rbegin()->first;
  kaActionPoint* far = nullptr;
  float fx = 0.0f, fy = 0.0f;
  ShowFloor(upper);
  // One of the upper floor's places whose spot holds no place of the lower floor.
  for (kaActionPoint* c : candidates) {
    if (c->GetFloor() != upper || !ScriptedPlayer::ScreenPointOn(game, c, fx, fy)) continue;
    float p[2];
    game->ScreenToFloor(p, fx, fy);
    p[0] -= (GetScreenWidth() - 800.0f) / 2.0f;
    const bool covered = std::any_of(candidates.begin(), candidates.end(), [&](kaActionPoint* o) {
      return o->GetFloor() == lower && o->HitTest(p[0], p[1]);
    });
    if (!covered) {
      far = c;
      break;
    }
  }
  ASSERT_NE(far, nullptr);
  ShowFloor(lower);
  {
    // The same spot of the lower floor is where that place would be hit.
    float p[2];
    game->ScreenToFloor(p, fx, fy);
    p[0] -= (GetScreenWidth() - 800.0f) / 2.0f;
    EXPECT_TRUE(far->HitTest(p[0], p[1]));
  }
  workshop_->MouseClick(fx, fy);
  EXPECT_EQ(workshop_->GetState(), kaWorkshop::kPlacing);
  EXPECT_EQ(sound_->Count(kPlaceSound), 0);
  for (kaActionPoint* c : candidates) EXPECT_TRUE(c->IsBlinking());

  kaActionPoint* chosen = nullptr;
  for (kaActionPoint* c : candidates) {
    if (c->GetFloor() == lower) chosen = c;
  }
  ASSERT_NE(chosen, nullptr);
  const int chosenId = chosen->GetId();
  ASSERT_TRUE(PressOn(chosen));
  EXPECT_EQ(workshop_->GetState(), kaWorkshop::kSlidingIn);
  EXPECT_EQ(sound_->Count(kPlaceSound), 1);
  EXPECT_EQ(PointAt(lower, chosenId), chosen);
  EXPECT_TRUE(chosen->IsVisible());
  EXPECT_EQ(chosen->GetType(), machine);
  for (const auto& [floor, id] : machinePlaces) {
    if (floor != lower || id != chosenId) {
      EXPECT_TRUE(IsHiddenPlace(floor, id, kaActionPointEmpty::kAnyMachine));
    }
  }
  EXPECT_EQ(BlinkingPoints(), 0);
  EXPECT_EQ(game->GetState(), kaGame::kPlaying);
  EXPECT_EQ(GetHUD()->mode, kaHUD::kModeNormal);
  EXPECT_EQ(GetHUD()->GetMenuButton()->GetText(), MenuText(L"ButtonMenu"));
  ASSERT_EQ(Settle(), kaWorkshop::kInteractive);
  const float afterMachine = paid - Price(machine);
  EXPECT_FLOAT_EQ(workshop_->GetMoneyTarget(), afterMachine);

  // A bed: the places left after it take beds only.
  const auto bedPlaces = HiddenPlaces(kaActionPointEmpty::kBedOnly);
  ASSERT_GE(bedPlaces.size(), 2u);
  Buy(1);
  ASSERT_EQ(workshop_->GetCandidates().size(), bedPlaces.size());
  kaActionPoint* bed = workshop_->GetCandidates().back();
  ShowFloor(bed->GetFloor());
  ASSERT_TRUE(PressOn(bed));
  EXPECT_EQ(PointAt(bed->GetFloor(), bed->GetId()), bed);
  EXPECT_EQ(bed->GetType(), 1);
  for (size_t i = 0; i + 1 < bedPlaces.size(); ++i)
    EXPECT_TRUE(
        IsHiddenPlace(bedPlaces[i].first, bedPlaces[i].second, kaActionPointEmpty::kBedOnly));
  ASSERT_EQ(Settle(), kaWorkshop::kInteractive);
  EXPECT_FLOAT_EQ(workshop_->GetMoneyTarget(), afterMachine - Price(1));

  // Another machine, cancelled: the price back, the places as they were.
  const auto placesLeft = HiddenPlaces(kaActionPointEmpty::kAnyMachine);
  Buy(machine);
  EXPECT_EQ(workshop_->GetCandidates().size(), placesLeft.size());
  PressCancel();
  for (const auto& [floor, id] : placesLeft)
    EXPECT_TRUE(IsHiddenPlace(floor, id, kaActionPointEmpty::kAnyMachine));
  EXPECT_EQ(BlinkingPoints(), 0);
  EXPECT_TRUE(workshop_->GetCandidates().empty());
  EXPECT_FLOAT_EQ(workshop_->GetMoneyTarget(), afterMachine - Price(1));
  ASSERT_EQ(Settle(), kaWorkshop::kInteractive);
  EXPECT_EQ(sound_->Count(kPlaceSound), 2);
}

// What a sale leaves: a comfort item only hides (and is offered again), a
// bed leaves a place for beds, a machine a place for machines.
TEST_F(WorkshopControllerTest, SellingLeavesWhatTheKindCanComeBackTo) {
  struct Case {
    int type;
    bool staysHidden;  // the same point, hidden
    int slotKind;      // else the empty place left
  };
  for (const Case c : {Case{34, true, 0}, Case{1, false, kaActionPointEmpty::kBedOnly},
                       Case{3, false, kaActionPointEmpty::kAnyMachine}}) {
    SCOPED_TRACE(c.type);
    // The third hospital: televisions are sold there.
    kaGame* game = Open(2, 2);
    if (c.type == 34) {
      // A television on a machine place, as a hospital with one has it.
      const auto [floor, id] = HiddenPlaces(kaActionPointEmpty::kAnyMachine).at(0);
      kaActionPoint* place = PointAt(floor, id);
      const kaActionPoint* prototype = GetActionPointCatalogue()->GetPrototype(34);
      ASSERT_NE(prototype, nullptr);
      ASSERT_TRUE(prototype->IsAvailable(2, 2));
      std::unique_ptr<kaActionPoint> tv = prototype->Clone(place->GetId());
      place->CopyPlacementTo(tv.get());
      tv->SetVisible(true);
      game->GetFloor(floor)->ReplaceActionPoint(id, tv.release());
      delete place;
    }
    kaActionPoint* sold = nullptr;
    for (kaActionPoint* p : AllFloorPoints()) {
      if (p->GetType() == c.type && p->IsVisible()) sold = p;
    }
    ASSERT_NE(sold, nullptr);
    const int floor = sold->GetFloor(), id = sold->GetId();
    Enter(1000.0f);
    const float paid = workshop_->GetMoneyTarget();
    StartSale(c.type);
    ASSERT_FALSE(workshop_->GetCandidates().empty());
    for (kaActionPoint* p : workshop_->GetCandidates()) {
      EXPECT_EQ(p->GetType(), c.type);
      EXPECT_TRUE(p->IsBlinking());
    }
    ShowFloor(floor);
    const int sounds = sound_->Count(kSellSound);
    ASSERT_TRUE(PressOn(sold));
    EXPECT_EQ(sound_->Count(kSellSound), sounds + 1);
    EXPECT_EQ(workshop_->GetState(), kaWorkshop::kSlidingIn);
    EXPECT_EQ(BlinkingPoints(), 0);
    const float share = GetGlobalFloat(L"kaGame", L"MachineSellbackPercentage");
    EXPECT_FLOAT_EQ(workshop_->GetMoneyTarget(), paid + Price(c.type) * share);
    if (c.staysHidden) {
      EXPECT_EQ(PointAt(floor, id), sold);
      EXPECT_FALSE(sold->IsVisible());
      EXPECT_EQ(sold->GetType(), c.type);
    } else {
      EXPECT_TRUE(IsHiddenPlace(floor, id, c.slotKind));
    }
    ASSERT_EQ(Settle(), kaWorkshop::kInteractive);
    // What the buy tab makes of the spot now.
    kaWorkshopBuyScreen* buy = workshop_->GetBuyTab();
    kaActionPoint* now = PointAt(floor, id);
    auto holds = [&](int type) {
      const auto& list = buy->GetCandidatesOf(type);
      return std::find(list.begin(), list.end(), now) != list.end();
    };
    if (c.type == 34) {
      EXPECT_TRUE(holds(34));
      EXPECT_TRUE(std::any_of(buy->GetEntries().begin(), buy->GetEntries().end(),
                              [](const kaWorkshopEntry& e) { return e.type == 34; }));
    } else {
      EXPECT_EQ(holds(1), c.slotKind == kaActionPointEmpty::kBedOnly);
      EXPECT_EQ(holds(0), c.slotKind == kaActionPointEmpty::kAnyMachine);
    }
  }
}

// A comfort item is bought by showing one of its hidden ones: the others,
// and all of them after a cancel, stay what they were, hidden.
TEST_F(WorkshopControllerTest, ABoughtComfortItemIsOneOfItsHiddenOnes) {
  kaGame* game = Open(2, 2);
  const kaActionPoint* prototype = GetActionPointCatalogue()->GetPrototype(34);
  ASSERT_NE(prototype, nullptr);
  // The lobby's own hidden television, and two more on machine places.
  std::vector<kaActionPoint*> tvs;
  for (kaActionPoint* p : AllFloorPoints()) {
    if (p->GetType() == 34 && !p->IsVisible()) tvs.push_back(p);
  }
  ASSERT_EQ(tvs.size(), 1u);
  for (const auto& [floor, id] : HiddenPlaces(kaActionPointEmpty::kAnyMachine)) {
    if (tvs.size() == 3) break;
    kaActionPoint* place = PointAt(floor, id);
    std::unique_ptr<kaActionPoint> tv = prototype->Clone(id);
    place->CopyPlacementTo(tv.get());
    tv->SetVisible(false);
    tvs.push_back(tv.get());
    game->GetFloor(floor)->ReplaceActionPoint(id, tv.release());
    delete place;
  }
  ASSERT_EQ(tvs.size(), 3u);
  Enter(5000.0f);
  const float paid = workshop_->GetMoneyTarget();

  Buy(34);
  EXPECT_EQ(workshop_->GetCandidates(), tvs);
  for (kaActionPoint* tv : tvs) {
    EXPECT_TRUE(tv->IsVisible());
    EXPECT_TRUE(tv->IsBlinking());
  }
  EXPECT_FLOAT_EQ(workshop_->GetMoneyTarget(), paid - Price(34));
  PressCancel();
  for (kaActionPoint* tv : tvs) {
    EXPECT_EQ(PointAt(tv->GetFloor(), tv->GetId()), tv);
    EXPECT_FALSE(tv->IsVisible());
  }
  EXPECT_EQ(BlinkingPoints(), 0);
  EXPECT_FLOAT_EQ(workshop_->GetMoneyTarget(), paid);
  ASSERT_EQ(Settle(), kaWorkshop::kInteractive);

  Buy(34);
  ShowFloor(tvs[1]->GetFloor());
  ASSERT_TRUE(PressOn(tvs[1]));
  EXPECT_EQ(PointAt(tvs[0]->GetFloor(), tvs[0]->GetId()), tvs[0]);
  EXPECT_FALSE(tvs[0]->IsVisible());
  EXPECT_TRUE(tvs[1]->IsVisible());
  EXPECT_EQ(BlinkingPoints(), 0);
  EXPECT_FLOAT_EQ(workshop_->GetMoneyTarget(), paid - Price(34));
}

// On a wider screen the press still finds the place it is drawn on.
TEST_F(WorkshopControllerTest, APressFindsItsPlaceOnAWideScreen) {
  hge_->System_SetStateInt(hgeState::ScreenWidth, 1024);
  DeleteHUD();
  Open(0, 2);
  Enter(5000.0f);
  Buy(OfferedMachine());
  kaActionPoint* place = workshop_->GetCandidates().front();
  float x = 0.0f, y = 0.0f;
  ASSERT_TRUE(ScriptedPlayer::ScreenPointOn(GetGame(), place, x, y));
  // Where an 800-wide screen would draw it: no place there.
  workshop_->MouseClick(x - 112.0f, y);
  EXPECT_EQ(workshop_->GetState(), kaWorkshop::kPlacing);
  workshop_->MouseClick(x, y);
  EXPECT_EQ(workshop_->GetState(), kaWorkshop::kSlidingIn);
  EXPECT_TRUE(place->IsVisible());
}

// The colour chosen on the outfit tab lasts through an expense change and a
// purchase, and the next day gives it to the game's nurse and the profile.
TEST_F(WorkshopControllerTest, TheChosenOutfitReachesTheNurseWhenTheDayStarts) {
  auto store = std::make_unique<kaProfileStore>();
  ASSERT_TRUE(store->Load());
  store->DisableSaving();
  ASSERT_TRUE(store->CreateProfile(L"Ann"));
  ASSERT_TRUE(store->SetDefaultProfile(L"Ann"));
  SetProfileStoreForTest(std::move(store));
  kaGame* game = Open(0, 2);
  kaNurse* nurse = GetNursePath()->GetNurse();
  ASSERT_NE(nurse, nullptr);
  nurse->SetColor(0.2f, 0.4f, 0.8f, 1.0f);
  Enter(5000.0f);
  ClickTab(kaWorkshop::kOutfitTab);
  ASSERT_EQ(workshop_->GetTab(), kaWorkshop::kOutfitTab);
  kaWorkshopNurseColor* outfit = workshop_->GetOutfitTab();
  EXPECT_NEAR(outfit->GetColor()[2], 0.8f, 1e-3f);
  outfit->GetSlider(kaWorkshopNurseColor::kRed)->SetValue(0.9f);
  outfit->GetSlider(kaWorkshopNurseColor::kGreen)->SetValue(0.1f);
  outfit->GetSlider(kaWorkshopNurseColor::kBlue)->SetValue(0.3f);
  Step();
  const std::array<float, 4> chosen = outfit->GetColor();
  EXPECT_NEAR(chosen[0], 0.9f, 1e-3f);

  ClickTab(kaWorkshop::kExpensesTab);
  const float before = workshop_->GetMoneyTarget();
  workshop_->GetExpensesTab()->GetSlider(kaWorkshopExpenses::kSalaries)->SetValue(0.0f);
  Counted();
  ASSERT_NE(workshop_->GetMoneyTarget(), before);
  ClickTab(kaWorkshop::kBuyTab);
  const int machine = OfferedMachine();
  ASSERT_NE(machine, 0);
  Buy(machine);
  ASSERT_TRUE(PressOn(workshop_->GetCandidates().front()));
  ASSERT_EQ(Settle(), kaWorkshop::kInteractive);
  EXPECT_EQ(outfit->GetColor(), chosen);
  // Still the old colour until the day starts.
  EXPECT_NEAR(nurse->GetColor()[2], 0.8f, 1e-3f);

  Click(workshop_->GetControls().GetCtrl(kaWorkshop::kNextDay));
  EXPECT_EQ(workshop_->GetState(), kaWorkshop::kSlidingOut);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(nurse->GetColor()[i], chosen[size_t(i)]) << i;
  EXPECT_EQ(GetProfileStore()->GetInt(L"nurseColor"),
            kaNurse::PackColor(chosen[0], chosen[1], chosen[2], 1.0f));
  EXPECT_FLOAT_EQ(game->GetSalarySlider(), 0.0f);
  ASSERT_EQ(Settle(), kaWorkshop::kDone);
  DeleteProfileStore();
}

// The hospital view gives the session back in the state it found, also
// while it still uncovers the hospital of its first visit.
TEST_F(WorkshopControllerTest, TheHospitalViewKeepsTheSessionState) {
  for (const int state : {int(kaGame::kUncovering), int(kaGame::kPlaying)}) {
    SCOPED_TRACE(state);
    kaGame* game = Open(1, 1, state);
    Enter(5000.0f);
    ASSERT_EQ(game->GetState(), state);
    // A sale, chosen.
    StartSale(3);
    EXPECT_EQ(game->GetState(), kaGame::kWorkshopView);
    ASSERT_TRUE(PressOn(workshop_->GetCandidates().front()));
    EXPECT_EQ(game->GetState(), state);
    ASSERT_EQ(Settle(), kaWorkshop::kInteractive);
    // A purchase, cancelled.
    ClickTab(kaWorkshop::kBuyTab);
    Buy(1);
    EXPECT_EQ(game->GetState(), kaGame::kWorkshopView);
    PressCancel();
    EXPECT_EQ(game->GetState(), state);
    ASSERT_EQ(Settle(), kaWorkshop::kInteractive);
  }
}

// Every state of a visit in order; the lesson starts when the first
// slide-in ends, not before and not on a later one.
TEST_F(WorkshopControllerTest, AVisitRunsItsStatesInOrderAndStartsTheLessonOnce) {
  Open(0, 2);
  kaTutorial* tutorial = GetTutorial();
  std::vector<int> seen;
  // Every frame drawn as well, sliding panels and hospital view alike.
  auto note = [&] {
    if (seen.empty() || seen.back() != workshop_->GetState()) seen.push_back(workshop_->GetState());
  };
  auto runUntil = [&](int state) {
    for (int i = 0; i < 1200 && workshop_->GetState() != state; ++i) {
      Step();
      Frame([&] { workshop_->Render(); });
      note();
    }
    ASSERT_EQ(workshop_->GetState(), state);
  };
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    seen.clear();
    workshop_->Enter(5000.0f);
    note();
    // The first visit's panel comes down from above, the next one up from below.
    const kaObject* panel = workshop_->GetBackground();
    if (visit == 0) {
      EXPECT_LT(panel->GetY() + panel->GetDisplayHeight() / 2, 0.0f);
    } else {
      EXPECT_GT(panel->GetY() - panel->GetDisplayHeight() / 2, GetScreenHeight());
    }
    for (int i = 0; i < 1200 && workshop_->GetState() == kaWorkshop::kSlidingIn; ++i) {
      EXPECT_FALSE(tutorial->IsActive());
      Step();
      note();
    }
    ASSERT_TRUE(tutorial->IsActive());
    EXPECT_EQ(tutorial->GetStep() / 100, 212);
    tutorial->Close();

    SelectToBuy(OfferedMachine());
    PressBuy();
    note();
    runUntil(kaWorkshop::kPlacing);
    ASSERT_TRUE(PressOn(workshop_->GetCandidates().front()));
    note();
    runUntil(kaWorkshop::kInteractive);
    // Not again on this visit's later slide-in.
    EXPECT_FALSE(tutorial->IsActive());
    Click(workshop_->GetControls().GetCtrl(kaWorkshop::kNextDay));
    note();
    runUntil(kaWorkshop::kDone);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 4, 2, 0, 1, 4, 5}));
    EXPECT_FALSE(tutorial->IsActive());
    // The machine bought stays: the next visit buys on a place it frees.
    if (visit == 0) {
      kaActionPoint* bought = nullptr;
      for (kaActionPoint* p : AllFloorPoints()) {
        if (p->IsVisible() && p->GetType() == OfferedMachine()) bought = p;
      }
      ASSERT_NE(bought, nullptr);
      const int floor = bought->GetFloor(), id = bought->GetId();
      const kaActionPoint* empty = GetActionPointCatalogue()->GetPrototype(0);
      std::unique_ptr<kaActionPoint> place = empty->Clone(id);
      bought->CopyPlacementTo(place.get());
      dynamic_cast<kaActionPointEmpty&>(*place).SetSlotKind(kaActionPointEmpty::kAnyMachine);
      place->SetVisible(false);
      GetGame()->GetFloor(floor)->ReplaceActionPoint(id, place.release());
      delete bought;
    }
  }
}

// The lesson's hold on every control, step by step.
TEST_F(WorkshopControllerTest, TheLessonHoldsEachControlInItsSteps) {
  enum Control {
    kNextDay,
    kBuyTab,
    kSellTab,
    kExpensesTab,
    kOutfitTab,
    kCancel,
    kBuy,
    kSell,
    kPlace,
    kSellChosen,
    kControls
  };
  const char* names[] = {"next day", "buy tab", "sell tab", "expenses tab", "outfit tab",
                         "cancel",   "buy",     "sell",     "placing",      "selling"};
  struct Hold {
    std::vector<int> ignoredIn;
    std::map<int, int> advances;  // step: the step it leads to
  };
  const std::map<int, Hold> holds = {
      {kNextDay, {{21203, 21701, 22102, 22103, 22105, 22106, 22602, 23202}, {}}},
      {kBuyTab, {{21203, 21701, 22102, 22103, 22105, 22602, 23202}, {{22106, 22107}}}},
      {kSellTab, {{21203, 21701, 22103, 22105, 22106, 22602, 23202}, {{22102, 22103}}}},
      {kExpensesTab,
       {{21203, 22102, 22103, 22105, 22106}, {{21701, 21702}, {22602, 22603}, {23202, 23203}}}},
      {kOutfitTab, {{21203, 21701, 22102, 22103, 22105, 22106, 22602, 23202}, {}}},
      {kCancel, {{21203, 21204, 21701, 22102, 22103, 22104, 22105, 22106, 22602, 23202}, {}}},
      {kBuy, {{21701, 22102, 22103, 22105, 22106, 22602, 23202}, {{21203, 21204}}}},
      {kSell, {{21203, 21701, 22102, 22106, 22602, 23202}, {{22103, 22104}}}},
      {kPlace, {{}, {{21204, 21205}}}},
      {kSellChosen, {{}, {{22104, 22105}, {22105, 22106}}}},
  };
  const int steps[] = {21203, 21204, 21701, 22102, 22103, 22104, 22105, 22106, 22602, 23202};
  kaTutorial* tutorial = GetTutorial();
  for (int control = 0; control < kControls; ++control) {
    for (const int step : steps) {
      SCOPED_TRACE(testing::Message() << names[control] << " in " << step);
      // Hospital 4's day 2 has no lesson of its own; machines to sell and
      // places for a bought one.
      Open(4, 2);
      Enter(100000.0f);
      const int machine = OfferedMachine();
      ASSERT_NE(machine, 0);
      switch (control) {
        case kBuyTab:
          ClickTab(kaWorkshop::kOutfitTab);
          break;
        case kBuy:
          SelectToBuy(machine);
          break;
        case kSell:
          SelectToSell(3);
          break;
        case kCancel:
        case kPlace:
          Buy(machine);
          break;
        case kSellChosen:
          StartSale(3);
          break;
        default:
          break;
      }
      if (control == kPlace || control == kSellChosen)
        ShowFloor(workshop_->GetCandidates().front()->GetFloor());
      const int tabBefore = workshop_->GetTab();
      tutorial->SetStep(step);
      ASSERT_TRUE(tutorial->IsActive());
      ASSERT_EQ(tutorial->GetStep(), step);
      if (!tutorial->IsWindowClosed()) {
        // The step's text read: its window no longer holds the panel.
        tutorial->CloseWindow();
        for (int i = 0; i < 600 && !tutorial->IsWindowClosed(); ++i) Step();
        ASSERT_TRUE(tutorial->IsWindowClosed());
      }
      ASSERT_EQ(tutorial->GetStep(), step);

      bool reacted = false;
      switch (control) {
        case kNextDay:
          Click(workshop_->GetControls().GetCtrl(kaWorkshop::kNextDay));
          reacted = workshop_->GetState() == kaWorkshop::kSlidingOut;
          break;
        case kBuyTab:
        case kSellTab:
        case kExpensesTab:
        case kOutfitTab: {
          const int tab = control - kBuyTab;
          ASSERT_NE(tabBefore, tab);
          ClickTab(tab);
          reacted = workshop_->GetTab() == tab;
          break;
        }
        case kCancel:
          PressCancel();
          reacted = workshop_->GetState() != kaWorkshop::kPlacing;
          break;
        case kBuy:
          PressBuy();
          reacted = workshop_->GetState() == kaWorkshop::kSlidingOut;
          break;
        case kSell:
          PressSell();
          reacted = workshop_->GetState() == kaWorkshop::kSlidingOut;
          break;
        case kPlace:
        case kSellChosen:
          ASSERT_TRUE(PressOn(workshop_->GetCandidates().front()));
          reacted = workshop_->GetState() == kaWorkshop::kSlidingIn;
          break;
        default:
          break;
      }
      const Hold& hold = holds.at(control);
      const bool ignored =
          std::find(hold.ignoredIn.begin(), hold.ignoredIn.end(), step) != hold.ignoredIn.end();
      EXPECT_EQ(reacted, !ignored);
      const auto next = hold.advances.find(step);
      EXPECT_EQ(tutorial->GetStep(), next == hold.advances.end() ? step : next->second);
      tutorial->Close();
    }
  }
}

// A lesson that cannot be followed, nothing to pay for or nothing to sell,
// lets the day start.
TEST_F(WorkshopControllerTest, ALessonThatCannotBeFollowedLetsTheDayStart) {
  struct Case {
    int step;
    float funds;
    bool nothingPlaced;
    bool nextDay;
  };
  for (const Case c : {Case{21203, 100000.0f, false, false}, Case{21203, 0.0f, false, true},
                       Case{22102, 0.0f, false, false}, Case{22102, 0.0f, true, true},
                       Case{22103, 0.0f, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.step << " funds " << c.funds);
    Open(4, 2);
    if (c.nothingPlaced) {
      for (kaActionPoint* p : AllFloorPoints()) {
        if (p->IsPurchasable()) p->SetVisible(false);
      }
    }
    Enter(c.funds);
    Step();
    kaTutorial* tutorial = GetTutorial();
    tutorial->SetStep(c.step);
    if (!tutorial->IsWindowClosed()) {
      tutorial->CloseWindow();
      for (int i = 0; i < 600 && !tutorial->IsWindowClosed(); ++i) Step();
    }
    Click(workshop_->GetControls().GetCtrl(kaWorkshop::kNextDay));
    EXPECT_EQ(workshop_->GetState() == kaWorkshop::kSlidingOut, c.nextDay);
    tutorial->Close();
  }
}

// A step whose window waits for its button holds the whole panel until the
// window is closed: in 22105 the Sell button (free in that step) too.
TEST_F(WorkshopControllerTest, AnOpenLessonWindowHoldsThePanel) {
  Open(4, 2);
  Enter(100000.0f);
  SelectToSell(3);
  kaTutorial* tutorial = GetTutorial();
  tutorial->SetStep(22105);
  ASSERT_FALSE(tutorial->IsWindowClosed());
  PressSell();
  Steps(10);
  EXPECT_EQ(workshop_->GetState(), kaWorkshop::kInteractive);
  tutorial->CloseWindow();
  for (int i = 0; i < 600 && !tutorial->IsWindowClosed(); ++i) Step();
  PressSell();
  EXPECT_EQ(workshop_->GetState(), kaWorkshop::kSlidingOut);
}

// Each tab drawn over the hospital, and the hospital view with its blinking
// places, kept to look at; the captions sit on the tab row, the funds and
// the next-day button inside the panel, near where the lesson's arrows point.
TEST_F(WorkshopControllerTest, TheTabsAndTheHospitalViewAreDrawnWhereTheLessonPoints) {
  Open(4, 2);
  Enter(100000.0f);
  const float s = GetScreenScale(), w = GetScreenWidth(), h = GetScreenHeight();
  const kaObject* panel = workshop_->GetBackground();
  const float left = panel->GetX() - panel->GetDisplayWidth() / 2;
  const float right = panel->GetX() + panel->GetDisplayWidth() / 2;
  const float top = panel->GetY() - panel->GetDisplayHeight() / 2;
  const float bottom = panel->GetY() + panel->GetDisplayHeight() / 2;
  hgeGUI& controls = workshop_->GetControls();
  {
    // The next-day button wholly inside, bottom right; the funds hang from
    // the panel's top edge.
    const hgeRect& next = controls.GetCtrl(kaWorkshop::kNextDay)->rect;
    EXPECT_GE(next.x1, panel->GetX());
    EXPECT_LE(next.x2, right);
    EXPECT_GE(next.y1, panel->GetY());
    EXPECT_LE(next.y2, bottom);
    const hgeRect& funds = controls.GetCtrl(kaWorkshop::kFunds)->rect;
    EXPECT_GE(funds.x1, left);
    EXPECT_LE(funds.x2, right);
    EXPECT_GT((funds.y1 + funds.y2) / 2, top);
    EXPECT_LT((funds.y1 + funds.y2) / 2, panel->GetY());
  }
  // The tabs' captions on the row above the panel, each near its arrow.
  const float arrowX[] = {w / 2 - 270 * s, w / 2 - 90 * s, w / 2 + 90 * s};
  for (int tab = 0; tab < 4; ++tab) {
    const hgeRect& r = controls.GetCtrl(kaWorkshop::kBuyTabButton + tab)->rect;
    const float cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2;
    EXPECT_LT(cy, top) << tab;
    EXPECT_GT(cy, top - 120 * s) << tab;
    if (tab < 3) {
      EXPECT_NEAR(cx, arrowX[tab], 60 * s) << tab;
    }
  }
  for (const hgeGUIObject* button :
       {workshop_->GetBuyTab()->GetControls().GetCtrl(kaWorkshopBuyScreen::kBuy),
        workshop_->GetSellTab()->GetControls().GetCtrl(kaWorkshopSellScreen::kSell)}) {
    const hgeRect& r = button->rect;
    EXPECT_NEAR((r.x1 + r.x2) / 2, w / 2 + 70 * s, 60 * s);
    EXPECT_NEAR((r.y1 + r.y2) / 2, h / 2 + 150 * s, 60 * s);
  }

  // The hospital beside the panel is dimmed.
  {
    auto brightness = [&](int x, int y) {
      const uint32_t p = Pixel(x, y);
      return int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF);
    };
    Frame([&] { GetGame()->Render(); });
    const int bare = brightness(760, 300);
    Shot("workshop-controller-dimmed.png");
    const int dimmed = brightness(760, 300);
    ASSERT_GT(bare, 90);
    const float alpha = GetGlobalFloat(L"kaMessageBox", L"BlackFadeAlpha");
    EXPECT_NEAR(float(dimmed), float(bare) * (1.0f - alpha), 12.0f);
  }

  const char* names[] = {"buy", "sell", "expenses", "outfit"};
  std::vector<std::vector<uint32_t>> frames;
  for (int tab = 0; tab < 4; ++tab) {
    ClickTab(tab);
    if (tab == 0) SelectToBuy(OfferedMachine());
    if (tab == 1)
      Select(workshop_->GetSellTab()->GetGrid(), workshop_->GetSellTab()->GetEntries(), 3);
    Steps(2);
    Shot(std::string("workshop-controller-") + names[tab] + ".png");
    frames.push_back(hge_->Test_GetFrame());
  }
  for (size_t a = 0; a < frames.size(); ++a) {
    for (size_t b = a + 1; b < frames.size(); ++b) EXPECT_NE(frames[a], frames[b]) << a << b;
  }

  // The lesson's arrows over the panel: the sell tab, then the Buy button.
  GetTutorial()->SetStep(22102);
  Steps(30);
  Shot("workshop-controller-lesson-sell-tab.png");
  GetTutorial()->Close();
  Steps(60);
  ClickTab(0);
  GetTutorial()->SetStep(21203);
  Steps(30);
  Shot("workshop-controller-lesson-buy-button.png");
  GetTutorial()->Close();
  Steps(60);

  PressBuy();
  ASSERT_EQ(Settle(), kaWorkshop::kPlacing);
  ShowFloor(workshop_->GetCandidates().front()->GetFloor());
  // The blink shows a place in one frame and not in another.
  std::vector<std::vector<uint32_t>> blink;
  for (int i = 0; i < 60; ++i) {
    Step();
    Shot("workshop-controller-placing.png");
    if (blink.empty() || blink.back() != hge_->Test_GetFrame())
      blink.push_back(hge_->Test_GetFrame());
    if (blink.size() >= 2) break;
  }
  EXPECT_GE(blink.size(), 2u);
}

}  // namespace

// Every hospital's lobby holds the four comfort items, hidden until bought;
// shown together they stand apart in the lobby (kept as a picture).
TEST_F(WorkshopControllerTest, EveryLobbyHoldsItsHiddenComfortItems) {
  for (int hospital = 0; hospital < 7; ++hospital) {
    SCOPED_TRACE(hospital);
    kaGame* game = Open(hospital, 3);
    std::vector<kaActionPoint*> items;
    for (const auto& entry : game->GetFloor(0)->GetActionPoints()) {
      if (IsComfortItemType(entry.second->GetType())) items.push_back(entry.second);
    }
    ASSERT_EQ(items.size(), 4u);
    for (kaActionPoint* item : items) EXPECT_FALSE(item->IsVisible()) << item->GetType();
    if (hospital != 2) continue;
    for (kaActionPoint* item : items) item->SetVisible(true);
    game->GoToFloor(0);
    Shot("workshop-lobby-comfort.png");
    for (size_t a = 0; a < items.size(); ++a) {
      for (size_t b = a + 1; b < items.size(); ++b) {
        EXPECT_FALSE(items[a]->HitTest(items[b]->GetX(), items[b]->GetY() - 10.0f))
            << items[a]->GetType() << " over " << items[b]->GetType();
      }
    }
  }
}
