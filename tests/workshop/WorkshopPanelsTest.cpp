// The workshop's panels on the pack, headless, with injected input and the
// fixed frame time: the catalogue grid, the outfit tab and the expenses tab.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../game_session/SessionTestUtil.h"
#include "WorkshopTestUtil.h"
#include "Pictures.h"
#include "KindPictures.h"
#include "PicturesWorkshop.h"
#include "assets/kaAnimationTable.h"
#include "TestPictures.h"
#include "assets/kaTextureManager.h"
#include "data/kaProfileStore.h"
#include "scene/kaObjectAnimation.h"
#include "staff/kaNurse.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMenuButtonAttach.h"
#include "ui/kaMenuSlider.h"
#include "workshop/kaMachineScroller.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "actionpoints/kaActionPointEmpty.h"
#include "hud/kaHUD.h"
#include "workshop/kaWorkshopBuyScreen.h"
#include "workshop/kaWorkshopExpenses.h"
#include "workshop/kaWorkshopSellScreen.h"
#include "workshop/kaWorkshopNurseColor.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

kaTextureEntry* Texture(const wchar_t* name) { return GetTextureManager()->GetTexture(name); }

class WorkshopPanelsTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    hge_->Test_SetFixedDelta(kDt);
    hge_->Test_InjectMouseMove(0, 0);
    icons_ = std::make_unique<kaObjectAnimation>(Texture(L"Media\\Textures\\machines.dds"), 0.0f,
                                                 0.0f, 0.0f, 35, 7, 5);
  }
  void TearDown() override {
    icons_.reset();
    SessionFixture::TearDown();
  }

  // One frame: the engine takes the injected input, the cursor follows it
  // as the frame callback makes it, then the panel steps.
  template <typename Step>
  void Tick(Step step) {
    ASSERT_TRUE(hge_->Test_RunFrame());
    GetMouse()->UpdatePosition();
    step(kDt);
  }
  template <typename Step>
  void ClickAt(float x, float y, Step step) {
    hge_->Test_InjectMouseMove(x, y);
    Tick(step);
    hge_->Test_InjectMouseButton(hgeKey::LButton, true);
    Tick(step);
    hge_->Test_InjectMouseButton(hgeKey::LButton, false);
    Tick(step);
  }
  template <typename Step>
  void Click(const hgeGUIObject* control, Step step) {
    ASSERT_NE(control, nullptr);
    ClickAt((control->rect.x1 + control->rect.x2) / 2, (control->rect.y1 + control->rect.y2) / 2,
            step);
  }

  std::unique_ptr<kaMachineScroller> MakeGrid(int items) {
    auto grid = std::make_unique<kaMachineScroller>(icons_.get(), 400.0f, 300.0f);
    kaTextureEntry* sheet = Texture(L"Media\\Textures\\Workshop\\machineupgradesbuttons.dds");
    for (int i = 0; i < items; ++i) grid->AddItem(true, sheet, i + 1, i + 1, nullptr);
    // Any two-frame pictures serve as arrows here.
    kaTextureEntry* arrow = Texture(L"Media\\Textures\\gui\\DAMINIBUTTONS.dds");
    grid->AddArrows(arrow, arrow);
    return grid;
  }

  std::unique_ptr<kaObjectAnimation> icons_;
};

// The limits, one row per click, clicks at a limit or mid-scroll ignored.
TEST_F(WorkshopPanelsTest, TheGridScrollsOneWholeRowAtATimeWithinItsLimits) {
  struct Case {
    int items;
    int rowsBelow;  // rows the grid can scroll down
  };
  for (const Case c : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{13, 2}}) {
    SCOPED_TRACE(c.items);
    auto grid = MakeGrid(c.items);
    auto step = [&](float dt) { grid->Update(dt); };
    const float row = grid->GetCellHeight();
    ASSERT_GT(row, 0.0f);
    EXPECT_EQ(grid->GetBottomLimit(), -row * float(c.rowsBelow));
    EXPECT_EQ(grid->HasItems(), c.items > 0);
    EXPECT_EQ(grid->GetSelectedId(), kaMachineScroller::kFirstItem);

    // Down, and again at once while the first scroll runs.
    Click(grid->GetControls().GetCtrl(kaMachineScroller::kDown), step);
    Click(grid->GetControls().GetCtrl(kaMachineScroller::kDown), step);
    for (int i = 0; i < 300 && grid->IsScrolling(); ++i) Tick(step);
    EXPECT_FLOAT_EQ(grid->GetScrollOffset(), c.rowsBelow > 0 ? -row : 0.0f);
    // Down to the limit and past it: whole rows only.
    for (int k = 0; k < 4; ++k) {
      Click(grid->GetControls().GetCtrl(kaMachineScroller::kDown), step);
      for (int i = 0; i < 300 && grid->IsScrolling(); ++i) Tick(step);
    }
    EXPECT_FLOAT_EQ(grid->GetScrollOffset(), grid->GetBottomLimit());
    const float rows = grid->GetScrollOffset() / row;
    EXPECT_FLOAT_EQ(rows, std::round(rows));
    // Up past the top.
    for (int k = 0; k < 4; ++k) {
      Click(grid->GetControls().GetCtrl(kaMachineScroller::kUp), step);
      for (int i = 0; i < 300 && grid->IsScrolling(); ++i) Tick(step);
    }
    EXPECT_FLOAT_EQ(grid->GetScrollOffset(), 0.0f);
  }
}

// Ids run row by row; an item half outside the window is drawn cut at its
// edge and can be clicked, one wholly outside is hidden.
TEST_F(WorkshopPanelsTest, ItemsBeyondTheWindowAreCutOrHidden) {
  auto grid = MakeGrid(10);
  auto step = [&](float dt) { grid->Update(dt); };
  const float cw = grid->GetCellWidth(), ch = grid->GetCellHeight();
  for (int id = 3; id < 13; ++id) {
    const int k = id - 3;
    EXPECT_FLOAT_EQ(grid->GetItem(id)->GetX(), grid->GetWindowLeft() + cw * float(k % 3) + cw / 2);
    EXPECT_FLOAT_EQ(grid->GetItem(id)->GetY(), grid->GetWindowTop() + ch * float(k / 3) + ch / 2);
  }
  Tick(step);
  EXPECT_TRUE(grid->GetItem(11)->bVisible);
  EXPECT_FALSE(grid->GetItem(12)->bVisible);  // the fourth row, below the window

  // Scroll until the fourth row is partly in the window.
  Click(grid->GetControls().GetCtrl(kaMachineScroller::kDown), step);
  const float windowBottom = grid->GetWindowTop() + 3 * ch;
  kaMenuButton* item = grid->GetItem(12);
  for (int i = 0; i < 300 && item->GetY() - icons_->GetDisplayHeight() / 2 + 6 > windowBottom; ++i)
    Tick(step);
  ASSERT_TRUE(grid->IsScrolling());
  Tick(step);
  ASSERT_TRUE(item->bVisible);
  const float itemTop = item->GetY() - icons_->GetDisplayHeight() / 2;
  ASSERT_LT(itemTop, windowBottom);
  ASSERT_GT(item->GetY() + icons_->GetDisplayHeight() / 2, windowBottom);

  // The arrows drawn unclipped next to the window would hide what this
  // looks for.
  for (int id : {kaMachineScroller::kUp, kaMachineScroller::kDown})
    grid->GetControls().GetCtrl(id)->bVisible = false;
  Frame([&] { grid->RenderAt(0, 0); });
  for (int id : {kaMachineScroller::kUp, kaMachineScroller::kDown})
    grid->GetControls().GetCtrl(id)->bVisible = true;
  const auto& frame = hge_->Test_GetFrame();
  const int width = int(GetScreenWidth());
  int inside = 0, outside = 0;
  const int x0 = int(item->GetX() - icons_->GetDisplayWidth() / 2) + 2;
  const int x1 = int(item->GetX() + icons_->GetDisplayWidth() / 2) - 2;
  for (int x = x0; x < x1; ++x) {
    for (int y = int(itemTop) + 1; y < int(windowBottom) - 1; ++y)
      inside += (frame[size_t(y) * size_t(width) + size_t(x)] & 0xFFFFFFu) != 0;
    // Below the window.
    for (int y = int(windowBottom) + 1; y < int(windowBottom) + 4; ++y)
      outside += (frame[size_t(y) * size_t(width) + size_t(x)] & 0xFFFFFFu) != 0;
  }
  EXPECT_GT(inside, 0);
  EXPECT_EQ(outside, 0);
  SaveTestPicture(frame, width, int(GetScreenHeight()), "workshop-grid-mid-scroll.png");

  // A click on its visible part selects it.
  auto still = [&](float) { grid->Update(0.0f); };
  ClickAt(item->GetX(), (itemTop + windowBottom) / 2, still);
  EXPECT_EQ(grid->GetSelectedId(), 12);
}

TEST_F(WorkshopPanelsTest, TheOutfitTabStartsFromTheNurseAndAlwaysGivesAlphaOne) {
  kaGame* game = LoadPackHospital(0);
  ASSERT_NE(game, nullptr);
  kaNurse* nurse = GetNursePath()->GetNurse();
  ASSERT_NE(nurse, nullptr);
  nurse->SetColor(0.2f, 0.4f, 0.8f, 1.0f);
  kaWorkshopNurseColor tab(400.0f, 300.0f);
  tab.Init(Texture(L"Media\\Textures\\Workshop\\workshop_background.dds"));
  for (int id = 1; id <= 3; ++id) EXPECT_FLOAT_EQ(tab.GetSlider(id)->GetValue(), 0.5f);
  tab.LoadFromNurse();
  auto colour = tab.GetColor();
  EXPECT_NEAR(colour[0], 0.2f, 1e-4f);
  EXPECT_NEAR(colour[1], 0.4f, 1e-4f);
  EXPECT_NEAR(colour[2], 0.8f, 1e-4f);
  EXPECT_EQ(colour[3], 1.0f);
  for (int id = 1; id <= 3; ++id) tab.GetSlider(id)->SetValue(0.0f);
  tab.Update(kDt);
  colour = tab.GetColor();
  EXPECT_EQ(colour, (std::array<float, 4>{0.0f, 0.0f, 0.0f, 1.0f}));
  // The preview wears it; the game's nurse keeps hers until the workshop
  // is left.
  EXPECT_EQ(tab.GetPreviewNurse()->GetColor()[0], 0.0f);
  EXPECT_EQ(tab.GetPreviewNurse()->GetColor()[3], 1.0f);
  EXPECT_NEAR(nurse->GetColor()[2], 0.8f, 1e-4f);
  // Moving the tab moves what it holds.
  const float sliderX = tab.GetSlider(1)->GetX();
  const float stageY = tab.GetSeparator()->GetY();
  tab.SetPosition(420.0f, 290.0f);
  EXPECT_FLOAT_EQ(tab.GetSlider(1)->GetX(), sliderX + 20.0f);
  EXPECT_FLOAT_EQ(tab.GetSeparator()->GetY(), stageY - 10.0f);
}

// Which rows show, where they and the total sit, and the maintenance steps.
TEST_F(WorkshopPanelsTest, ExpenseRowsFollowTheHospitalAndTheDaysBreakdowns) {
  const float coffeeFrom = GetGlobalFloat(L"kaGame", L"CoffeeStartHospital");
  ASSERT_GE(coffeeFrom, 2.0f);
  struct Case {
    int hospital, stage;
  };
  for (const Case c : {Case{0, 0}, Case{0, 3}, Case{int(coffeeFrom) - 1, 0},
                       Case{int(coffeeFrom) - 1, 3}}) {
    SCOPED_TRACE(testing::Message() << "hospital " << c.hospital << " stage " << c.stage);
    kaGame* game = LoadPackHospital(c.hospital);
    game->LoadStage(c.stage);
    const int breaks = game->GetMachineBreakCount();
    const bool maintenance = breaks > 0;
    const bool coffee = c.hospital + 1 >= int(coffeeFrom);
    kaWorkshopExpenses tab(400.0f, 300.0f);
    tab.Init(Texture(L"Media\\Textures\\Workshop\\workshop_background.dds"));
    tab.Refresh(10000.0f);
    kaMenuSlider* salaries = tab.GetSlider(kaWorkshopExpenses::kSalaries);
    const float r = tab.GetSlider(kaWorkshopExpenses::kPharmacy)->GetBack()->GetDisplayHeight() * 1.25f;
    EXPECT_EQ(tab.GetSlider(kaWorkshopExpenses::kMaintenance)->bVisible, maintenance);
    EXPECT_EQ(tab.GetCostBox(kaWorkshopExpenses::kMaintenance)->bVisible, maintenance);
    EXPECT_EQ(tab.GetSlider(kaWorkshopExpenses::kCoffee)->bVisible, coffee);
    float h = salaries->GetY() + r;
    if (maintenance) {
      EXPECT_FLOAT_EQ(tab.GetSlider(kaWorkshopExpenses::kMaintenance)->GetY(), h);
      EXPECT_EQ(tab.GetSlider(kaWorkshopExpenses::kMaintenance)->GetStepCount(), breaks);
      h += r;
    }
    if (coffee) {
      EXPECT_FLOAT_EQ(tab.GetSlider(kaWorkshopExpenses::kCoffee)->GetY(), h);
      EXPECT_FLOAT_EQ(tab.GetCostBox(kaWorkshopExpenses::kCoffee)->GetY(), h);
      h += r;
    }
    const float t = tab.GetTotalControl()->GetHeight();
    EXPECT_NEAR(tab.GetTotalControl()->GetY(), h - r + r / 1.25f + 0.7f * t, 1e-3f);
    if (maintenance) {
      kaMenuSlider* slider = tab.GetSlider(kaWorkshopExpenses::kMaintenance);
      slider->SetValue(0.3f);
      const float steps = slider->GetValue() * float(breaks);
      EXPECT_FLOAT_EQ(steps, std::round(steps));
    }
    DeleteGame();
  }
}

// Money caps what a slider can rise to; lowering one frees money for the
// others; costs show whole units and the total is rounded once.
TEST_F(WorkshopPanelsTest, ExpensesAreCappedByTheMoneyLeft) {
  kaGame* game = LoadPackHospital(0);
  kaWorkshopExpenses tab(400.0f, 300.0f);
  tab.Init(Texture(L"Media\\Textures\\Workshop\\workshop_background.dds"));
  tab.Refresh(0.0f);
  kaMenuSlider* pharmacy = tab.GetSlider(kaWorkshopExpenses::kPharmacy);
  kaMenuSlider* salaries = tab.GetSlider(kaWorkshopExpenses::kSalaries);
  const float p0 = pharmacy->GetValue(), s0 = salaries->GetValue();
  ASSERT_GT(tab.GetBase(kaWorkshopExpenses::kPharmacy), 0.0f);
  pharmacy->SetValue(1.0f);
  salaries->SetValue(1.0f);
  EXPECT_FLOAT_EQ(pharmacy->GetValue(), p0);
  EXPECT_FLOAT_EQ(salaries->GetValue(), s0);

  // Pharmacy lowered to 0 frees its cost: salaries may rise by that much.
  pharmacy->SetValue(0.0f);
  const float freed = p0 * tab.GetBase(kaWorkshopExpenses::kPharmacy);
  tab.Refresh(freed);
  salaries->SetValue(1.0f);
  EXPECT_NEAR(salaries->GetValue(),
              std::min(1.0f, s0 + freed / tab.GetBase(kaWorkshopExpenses::kSalaries)), 1e-5f);

  // Rounded costs, a total of the unrounded ones.
  tab.Refresh(100000.0f);
  pharmacy->SetValue(0.51f);  // 0.51 x 30 = 15.3
  salaries->SetValue(0.3125f);
  tab.Update(0.0f);
  const float pc = 0.51f * tab.GetBase(kaWorkshopExpenses::kPharmacy);
  const float sc = 0.3125f * tab.GetBase(kaWorkshopExpenses::kSalaries);
  EXPECT_EQ(tab.GetCostBox(kaWorkshopExpenses::kPharmacy)->GetText(),
            kaFont::Format(L"%.0f", double(pc)));
  EXPECT_FLOAT_EQ(tab.GetTotal(), pc + sc);
  EXPECT_EQ(tab.GetTotalControl()->GetAttachedText(), kaFont::Format(L"%.0f", double(pc + sc)));

  // A cap of this visit never cuts what the next visit loads, and hidden
  // sliders are stored too.
  tab.Refresh(0.0f);
  game->SetPharmacySlider(0.9f);
  game->SetCoffeeSlider(0.7f);
  tab.LoadFromGame();
  EXPECT_FLOAT_EQ(pharmacy->GetValue(), 0.9f);
  game->SetCoffeeSlider(0.1f);
  tab.StoreToGame();
  EXPECT_FLOAT_EQ(game->GetCoffeeSlider(), 0.7f);
  tab.ResetToDefaults();
  EXPECT_FLOAT_EQ(pharmacy->GetValue(), GetGlobalFloat(L"kaGame", L"DefaultPharmacySliderValue"));
}

}  // namespace

namespace {

kaIconFrameTable IconFrames() {
  kaIconFrameTable table{};
  for (size_t i = 0; i < table.size(); ++i) table[i] = int(i % 17) * 2;
  return table;
}

class WorkshopTabsTest : public WorkshopPanelsTest {
 protected:
  kaTextureEntry* Sheet() { return Texture(L"Media\\Textures\\Workshop\\machineupgradesbuttons.dds"); }
  kaTextureEntry* Arrow() { return Texture(L"Media\\Textures\\gui\\DAMINIBUTTONS.dds"); }
  kaTextureEntry* Background() {
    return Texture(L"Media\\Textures\\Workshop\\workshop_background.dds");
  }
  kaFont* Font() { return GetFontCache()->GetFont(L"Media\\fonts\\20_pink.fnt", 0xFFFFFFFFu); }

  kaIconFrameTable frames_ = IconFrames();
};

// One entry per kind standing in the hospital, sorted; the first placed
// point of a kind is the one shown; nothing to sell disables Sell.
TEST_F(WorkshopTabsTest, TheSellTabListsEachPlacedKindOnce) {
  LoadPackHospital(0);
  kaWorkshopSellScreen tab(400.0f, 300.0f);
  tab.Init(Background(), Texture(L"Media\\Textures\\gui\\DAMINIBUTTONS.dds"), Font(), L"Sell");
  tab.Refill(icons_.get(), frames_, Sheet(), Arrow(), Arrow());
  std::map<int, int> placed;
  for (kaActionPoint* p : AllFloorPoints()) {
    if (p->IsVisible() && p->IsPurchasable()) ++placed[p->GetType()];
  }
  ASSERT_EQ(tab.GetEntries().size(), placed.size());
  for (const kaWorkshopEntry& entry : tab.GetEntries()) {
    EXPECT_EQ(int(tab.GetPlacedPoints(entry.type).size()), placed[entry.type]);
  }
  for (size_t i = 1; i < tab.GetEntries().size(); ++i) {
    EXPECT_FALSE(kaWorkshopCompareItems(tab.GetEntries()[i].type, tab.GetEntries()[i - 1].type));
  }
  tab.Update(kDt);
  EXPECT_EQ(tab.GetControls().GetCtrl(kaWorkshopSellScreen::kSell)->bEnabled, !placed.empty());

  // All sold: an empty grid, no selection, Sell disabled.
  for (kaActionPoint* p : AllFloorPoints()) {
    if (p->IsPurchasable()) p->SetVisible(false);
  }
  tab.Refill(icons_.get(), frames_, Sheet(), Arrow(), Arrow());
  tab.Update(kDt);
  EXPECT_TRUE(tab.GetEntries().empty());
  EXPECT_EQ(tab.GetSelectedType(), kWorkshopNoType);
  EXPECT_FALSE(tab.GetControls().GetCtrl(kaWorkshopSellScreen::kSell)->bEnabled);
  Frame([&] { tab.RenderAt(0, 0); });
}

// Candidates are hidden places only; machines go on empty places, an
// amenity is offered once and only while available; Buy follows money and
// free places, the overlay tells which one is missing.
TEST_F(WorkshopTabsTest, TheBuyTabOffersWhatTheHospitalHasRoomAndMoneyFor) {
  // The first pack hospital with empty places for machines; each of them is
  // hidden, so they are the machine candidates.
  std::vector<kaActionPoint*> emptyPlaces;
  int hospital = 0;
  for (; hospital < 7 && emptyPlaces.empty(); ++hospital) {
    DeleteGame();
    LoadPackHospital(hospital);
    for (kaActionPoint* p : AllFloorPoints()) {
      auto* empty = dynamic_cast<kaActionPointEmpty*>(p);
      if (empty && empty->GetSlotKind() == 0) {
        empty->SetVisible(false);
        emptyPlaces.push_back(empty);
      }
    }
  }
  ASSERT_FALSE(emptyPlaces.empty());
  --hospital;
  kaGame* game = GetGame();
  GetHUD()->GetStars().lit = 3;
  kaWorkshopBuyScreen tab(400.0f, 300.0f);
  tab.Init(Background(), Texture(L"Media\\Textures\\gui\\DAMINIBUTTONS.dds"), Font(), L"Buy");
  tab.Refill(100000.0f, icons_.get(), frames_, Sheet(), Arrow(), Arrow());
  EXPECT_EQ(tab.GetCandidatesOf(0), emptyPlaces);
  for (const auto& list : {tab.GetCandidatesOf(0), tab.GetCandidatesOf(1)}) {
    for (const kaActionPoint* p : list) EXPECT_FALSE(p->IsVisible());
  }
  std::map<int, int> seen;
  for (const kaWorkshopEntry& entry : tab.GetEntries()) {
    ++seen[entry.type];
    const kaActionPoint* prototype = GetActionPointCatalogue()->GetPrototype(entry.type);
    ASSERT_NE(prototype, nullptr);
    if (entry.type != 1) {
      EXPECT_TRUE(prototype->IsAvailable(hospital, 3)) << entry.type;
      // Offered kinds have a price (never the chair, desk or pharmacy).
      EXPECT_GT(prototype->GetPrice(), 0.0f) << entry.type;
    }
  }
  for (const auto& [type, count] : seen) EXPECT_EQ(count, 1) << type;
  for (size_t i = 1; i < tab.GetEntries().size(); ++i) {
    EXPECT_FALSE(kaWorkshopCompareItems(tab.GetEntries()[i].type, tab.GetEntries()[i - 1].type));
  }

  // A machine with free places and money: Buy enabled, no overlay.
  int machineItem = 0;
  for (size_t i = 0; i < tab.GetEntries().size(); ++i) {
    const int type = tab.GetEntries()[i].type;
    if (type != 1 && type != 13 && type != 15 && type != 16 && type != 34) {
      machineItem = kaMachineScroller::kFirstItem + int(i);
      break;
    }
  }
  ASSERT_NE(machineItem, 0);
  {
    auto step = [&](float dt) { tab.Update(dt); };
    Click(tab.GetGrid()->GetItem(machineItem), step);
    Tick(step);
    EXPECT_EQ(tab.GetCandidates(), emptyPlaces);
    EXPECT_TRUE(tab.GetControls().GetCtrl(kaWorkshopBuyScreen::kBuy)->bEnabled);
    EXPECT_EQ(tab.GetOverlayFrame(), -1);
    Frame([&] { tab.RenderAt(0, 0); });
    SaveTestPicture(hge_->Test_GetFrame(), int(GetScreenWidth()), int(GetScreenHeight()),
                    "workshop-buy-tab.png");

    // Too expensive.
    tab.Refill(0.0f, icons_.get(), frames_, Sheet(), Arrow(), Arrow());
    Click(tab.GetGrid()->GetItem(machineItem), step);
    Tick(step);
    EXPECT_FALSE(tab.GetControls().GetCtrl(kaWorkshopBuyScreen::kBuy)->bEnabled);
    EXPECT_EQ(tab.GetOverlayFrame(), 0);

    // No free place: every empty place shown again.
    for (kaActionPoint* p : emptyPlaces) p->SetVisible(true);
    tab.Refill(100000.0f, icons_.get(), frames_, Sheet(), Arrow(), Arrow());
    Click(tab.GetGrid()->GetItem(machineItem), step);
    Tick(step);
    ASSERT_NE(tab.GetSelectedType(), kWorkshopNoType);
    EXPECT_FALSE(tab.GetControls().GetCtrl(kaWorkshopBuyScreen::kBuy)->bEnabled);
    EXPECT_EQ(tab.GetOverlayFrame(), 1);
  }
  (void)game;
}

// In the first hospital's second stage every item is new; later only what
// the previous stage did not offer, never what an earlier hospital did.
TEST_F(WorkshopTabsTest, NewItemsAreThoseThisStageBrought) {
  kaActionPointCatalogue* catalogue = GetActionPointCatalogue();
  const int stageCount = GetGlobalInt(L"kaGame", L"StageCount");
  for (int hospital : {0, 1, 3}) {
    for (int stage : {2, 4}) {
      SCOPED_TRACE(testing::Message() << "hospital " << hospital << " stage " << stage);
      LoadPackHospital(hospital);
      GetHUD()->GetStars().lit = stage;
      kaWorkshopBuyScreen tab(400.0f, 300.0f);
      tab.Init(Background(), Texture(L"Media\\Textures\\gui\\DAMINIBUTTONS.dds"), Font(), L"Buy");
      tab.Refill(0.0f, icons_.get(), frames_, Sheet(), Arrow(), Arrow());
      for (const auto& [type, prototype] : catalogue->GetPrototypes()) {
        if (!prototype) continue;
        bool expected = !prototype->IsAvailable(hospital, stage - 1);
        for (int h = 0; h < hospital; ++h) expected = expected && !prototype->IsAvailable(h, stageCount);
        if (hospital == 0 && stage == 2) expected = true;
        EXPECT_EQ(tab.IsNew(type), expected) << type;
      }
      DeleteGame();
    }
  }
}

}  // namespace

namespace {

// The workshop's pictures, each kept to look at: none is empty, and the four
// tab rows and the two stamps each differ from one another.
TEST(WorkshopPictures, EachIsDrawnAndTheVariantsDiffer) {
  std::map<std::string, std::vector<uint32_t>> drawn;
  for (const Picture& p : RegisteredPictures()) {
    // The workshop's own and the kinds' icons its grid shows.
    if (p.name.rfind("Media/Textures/Workshop/", 0) != 0 && p.name != "Media/Textures/machines.dds")
      continue;
    std::vector<uint32_t> argb;
    ASSERT_TRUE(RenderPicture(p, argb)) << p.name;
    size_t opaque = 0;
    for (uint32_t px : argb) opaque += (px >> 24) > 128;
    EXPECT_GT(opaque, argb.size() / 10) << p.name;
    const std::string file = p.name.substr(p.name.rfind('/') + 1);
    SaveTestPicture(argb, p.width, p.height, "workshop-" + file + ".png");
    drawn[file] = std::move(argb);
  }
  for (int a = 1; a <= 4; ++a) {
    for (int b = a + 1; b <= 4; ++b) {
      EXPECT_NE(drawn["workshop_background_tab" + std::to_string(a) + ".dds"],
                drawn["workshop_background_tab" + std::to_string(b) + ".dds"]);
    }
  }
  const std::vector<uint32_t>& stamps = drawn["montage_cantBuy_EN.dds"];
  ASSERT_FALSE(stamps.empty());
  const size_t half = 340;
  size_t differing = 0;
  for (size_t y = 0; y < 250; ++y) {
    for (size_t x = 0; x < half; ++x) differing += stamps[y * 2 * half + x] != stamps[y * 2 * half + half + x];
  }
  EXPECT_GT(differing, size_t(1000));
}

}  // namespace

namespace {

// The kinds' pictures (catalogue cards, course icons) are cut from the
// kinds' own sheets by the cells the pack's animations play.
TEST_F(WorkshopPanelsTest, KindPicturesCutTheSheetsByTheirAnimationCells) {
  int checked = 0;
  for (const KindSheet& kind : KindSheets()) {
    const std::string sheet = kind.sheet;
    const std::wstring file(sheet.begin() + long(sheet.rfind('/')) + 1, sheet.end());
    for (int id = 0; id < 10000; ++id) {
      const kaAnimationInfo* info = GetAnimationTable()->GetAnimation(id);
      if (!info || info->textureName != file) continue;
      EXPECT_EQ(info->columns, kind.columns) << sheet << " animation " << id;
      EXPECT_EQ(info->rows, kind.rows) << sheet << " animation " << id;
      ++checked;
    }
  }
  EXPECT_GT(checked, 20);
  // Every kind with a picture in the object table has its card.
  for (const auto& [type, frame] : WorkshopObjectPictureFrames()) {
    ASSERT_LT(size_t(frame), WorkshopObjectTypes().size());
    EXPECT_EQ(WorkshopObjectTypes()[size_t(frame)], type);
    EXPECT_NE(FindKindSheet(type), nullptr) << type;
  }
}

}  // namespace
