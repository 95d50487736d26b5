/*
 * Keeps four sliders, their cost boxes and the total in one control container, and prices a slider
 * as its value times its base. Init creates the controls and has to come first; Refresh then reads
 * the bases, hides the rows that do not apply and caps the shown ones by the money. Update prices
 * the sliders again after the controls have moved. LoadFromGame and StoreToGame carry the values
 * between the sliders and the game, so an edit stays in the tab until StoreToGame runs.
 */
#include "workshop/kaWorkshopExpenses.h"

#include <algorithm>

#include "actionpoints/kaActionPoint.h"
#include "assets/kaFont.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "data/kaGlobals.h"
#include "kaEngine.h"
#include "menus/kaMenuCommon.h"
#include "scene/kaObject.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMenuButtonAttach.h"
#include "ui/kaMenuSlider.h"

namespace {
kaTextureEntry* Texture(const wchar_t* name) { return GetTextureManager()->GetTexture(name); }

// Some action point of some floor, shown or not, costs maintenance.
bool AnyMaintenanceCost(const kaGame& game) {
  for (int f = 0; f < game.GetFloorCount(); ++f) {
    const kaLevel* floor = game.GetFloor(f);
    if (!floor) continue;
    for (const auto& entry : floor->GetActionPoints()) {
      if (entry.second && entry.second->GetMaintenance() > 0.0f) return true;
    }
  }
  return false;
}
}  // namespace

kaWorkshopExpenses::kaWorkshopExpenses(float x, float y) { kaRenderable::SetPosition(x, y); }

kaWorkshopExpenses::~kaWorkshopExpenses() = default;

void kaWorkshopExpenses::Init(kaTextureEntry* background) {
  const float s = GetScreenScale();
  // A repeated Init first drops the nine controls of the previous one, so that no id exists twice.
  for (int id = kPharmacy; id <= kFirstCostBox + 3; ++id) mControls.DelCtrl(id);
  // Never drawn: it gives the tab its layout.
  mFrame = std::make_unique<kaObject>(background, GetX(), GetY());
  // The costs in the dark ink of the other value boxes (cream boxes).
  mValueFont = GetFontCache()->GetFont(L"Media\\fonts\\arial.fnt", kNameColour);
  mLabelFont = GetFontCache()->GetFont(L"Media\\fonts\\20_blue.fnt", 0xFFFFFFFFu);
  kaTextureEntry* knob = Texture(L"Media\\Textures\\gui\\scrollbar.dds");
  kaTextureEntry* sliderBack = Texture(L"Media\\Textures\\gui\\sliderback.dds");
  kaTextureEntry* boxImage = Texture(L"Media\\Textures\\gui\\insertbuttonSmall.dds");

  auto* total = new kaMenuButtonAttach(Texture(L"Media\\Textures\\gui\\montage_mediobutton.dds"),
                                       kTotal, MenuText(L"ButtonTotal").c_str(), GetX(), GetY(),
                                       mLabelFont, boxImage, mValueFont, L"0", false, true);
  total->SetGap(-20.0f * s);
  total->bEnabled = false;  // display only
  mControls.AddCtrl(total);
  mTotalHeight = total->GetHeight();

  const float fY = mFrame->GetY();
  const float fH = mFrame->GetDisplayHeight();
  // Centre of the first row, measured from the frame's top edge. With the frame at 400 and 600
  // high, scale 1 and a total 40 high it is 400 - 300 + 25 + 40 = 165.
  const float y0 = fY - fH / 2.0f + 25.0f * s + mTotalHeight;
  const wchar_t* labels[] = {L"ButtonPharmacy", L"ButtonSalaries", L"ButtonMaintenance",
                             L"ButtonCoffee"};
  kaGame* game = GetGame();
  const float values[] = {game->GetPharmacySlider(), game->GetSalarySlider(),
                          game->GetMaintenanceSlider(), game->GetCoffeeSlider()};
  for (int i = 0; i < 4; ++i) {
    auto* box = new kaMenuButton(L"0", kFirstCostBox + i, 0.0f, 0.0f, boxImage, mValueFont, 1, 1, 1);
    box->SetFlip(true, false);
    box->bEnabled = false;
    // Lines the box's right edge up with the total's: tab x 500, total 300 wide and box 80 wide
    // give 500 + 150 - 40 = 610, so both end at 650.
    const float boxX = GetX() + total->GetWidth() / 2.0f - box->GetWidth() / 2.0f;
    auto* slider = new kaMenuSlider(knob, kPharmacy + i, 0.0f, 0.0f, sliderBack, mLabelFont,
                                    MenuText(labels[i]));
    const float backWidth = slider->GetBack()->GetDisplayWidth();
    // Has to be set in the first pass, because the y of all four rows uses it.
    if (i == 0) mRowSpacing = slider->GetBack()->GetDisplayHeight() * 1.25f;
    const float y = y0 + mRowSpacing * float(i);
    slider->SetPosition(boxX - box->GetWidth() / 2.0f - backWidth / 2.0f + 10.0f * s, y);
    slider->SetValue(values[i]);
    box->SetPosition(boxX, y);
    mControls.AddCtrl(slider);
    mControls.AddCtrl(box);
  }
  total->SetY(y0 + 3.0f * mRowSpacing + mTotalHeight);
  UpdateCosts();
}

kaMenuSlider* kaWorkshopExpenses::GetSlider(int id) const {
  if (id < kPharmacy || id > kCoffee) return nullptr;
  return dynamic_cast<kaMenuSlider*>(mControls.GetCtrl(id));
}

kaMenuButton* kaWorkshopExpenses::GetCostBox(int sliderId) const {
  if (sliderId < kPharmacy || sliderId > kCoffee) return nullptr;
  return dynamic_cast<kaMenuButton*>(mControls.GetCtrl(sliderId + kFirstCostBox - kPharmacy));
}

kaMenuButtonAttach* kaWorkshopExpenses::GetTotalControl() const {
  return dynamic_cast<kaMenuButtonAttach*>(mControls.GetCtrl(kTotal));
}

float kaWorkshopExpenses::GetBase(int id) const {
  return id >= kPharmacy && id <= kCoffee ? mBases[id - kPharmacy] : 0.0f;
}

void kaWorkshopExpenses::ReadBases() {
  const kaGame* game = GetGame();
  mBases[0] = game->GetPharmacyValue();
  mBases[1] = game->GetSalaryValue();
  mBases[2] = AnyMaintenanceCost(*game) ? game->GetMaintenanceValue() : 0.0f;
  mBases[3] = game->GetCoffeeValue();
}

void kaWorkshopExpenses::PlaceRow(int id, float y) {
  if (kaMenuSlider* slider = GetSlider(id)) slider->SetY(y);
  if (kaMenuButton* box = GetCostBox(id)) box->SetY(y);
}

// UpdateCosts and the cap loop of Refresh skip a slider by these flags, so hiding a row also takes
// its cost out of the total. The box is left disabled, as it is display only.
void kaWorkshopExpenses::ShowRow(int id, bool shown) {
  if (kaMenuSlider* slider = GetSlider(id)) {
    slider->bVisible = shown;
    slider->bEnabled = shown;
  }
  if (kaMenuButton* box = GetCostBox(id)) box->bVisible = shown;
}

void kaWorkshopExpenses::Refresh(float money) {
  if (!GetSlider(kSalaries)) return;
  ReadBases();
  const kaGame* game = GetGame();
  // h is the y of the next free row. Pharmacy and salaries stay put; the optional rows close up
  // beneath them.
  float h = GetSlider(kSalaries)->GetY() + mRowSpacing;

  const int breakCount = game->GetMachineBreakCount();
  const bool maintenance = mBases[2] > 0.0f && breakCount > 0;
  ShowRow(kMaintenance, maintenance);
  kaMenuSlider* maintenanceSlider = GetSlider(kMaintenance);
  // The step count follows the break count but is never below zero. Setting the value again passes
  // it through the slider under the new steps.
  maintenanceSlider->SetStepCount(std::max(0, breakCount));
  maintenanceSlider->SetValue(maintenanceSlider->GetValue());
  if (maintenance) {
    PlaceRow(kMaintenance, h);
    h += mRowSpacing;
  }

  // The setting is one higher than the index it is compared with: a setting of 3 shows the row
  // from hospital index 2 on.
  const bool coffee =
      GetGlobalFloat(L"kaGame", L"CoffeeStartHospital") - 1.0f <= float(game->GetHospitalIndex());
  ShowRow(kCoffee, coffee);
  if (coffee) {
    PlaceRow(kCoffee, h);
    h += mRowSpacing;
  }

  if (kaMenuButtonAttach* total = GetTotalControl()) {
    // h - mRowSpacing is the last shown row, and mRowSpacing / 1.25 is the bar's height again.
    // Last row 300, spacing 50 and total height 40 give 300 + 40 + 28 = 368.
    total->SetY(h - mRowSpacing + mRowSpacing / 1.25f + 0.7f * mTotalHeight);
  }

  for (int id = kPharmacy; id <= kCoffee; ++id) {
    kaMenuSlider* slider = GetSlider(id);
    if (!slider->bVisible || !slider->bEnabled) continue;
    const float base = mBases[id - kPharmacy];
    // The cap is the share already set plus what the money can add: value 0.5, base 200 and money
    // 60 give 0.5 + 0.3 = 0.8. Negative money pulls the cap below the value, and setting the value
    // again applies it. A zero base gets the full range, which also avoids dividing by it.
    slider->SetMaxValue(base > 0.0f ? Clamp(slider->GetValue() + money / base, 0.0f, 1.0f) : 1.0f);
    slider->SetValue(slider->GetValue());
  }
  UpdateCosts();
}

void kaWorkshopExpenses::UpdateCosts() {
  mTotal = 0.0f;
  for (int id = kPharmacy; id <= kCoffee; ++id) {
    kaMenuSlider* slider = GetSlider(id);
    if (!slider || !slider->bVisible || !slider->bEnabled) continue;
    const float cost = slider->GetValue() * mBases[id - kPharmacy];
    // Sums the unrounded costs, so the total can differ from the boxes: 10.4 and 10.4 show as 10
    // and 10 but add up to 21.
    mTotal += cost;
    if (kaMenuButton* box = GetCostBox(id)) box->SetText(kaFont::Format(L"%.0f", double(cost)));
  }
  if (kaMenuButtonAttach* total = GetTotalControl()) {
    total->SetAttachedText(kaFont::Format(L"%.0f", double(mTotal)));
  }
}

void kaWorkshopExpenses::Update(float dt) {
  if (mFrame) mFrame->Update(dt);
  mControls.Update(dt);
  UpdateCosts();
}

// The offsets are not used: the controls draw at their own positions, which MoveContents shifts.
void kaWorkshopExpenses::RenderAt(float /*offsetX*/, float /*offsetY*/) { mControls.Render(); }

void kaWorkshopExpenses::SetFreshValue(int id, float value) {
  kaMenuSlider* slider = GetSlider(id);
  if (!slider) return;
  // A cap of an earlier visit's money must not cut the value given now.
  slider->SetMaxValue(1.0f);
  slider->SetValue(value);
}

// Lifts the caps on the way and prices with the bases last read, so Refresh has to follow to limit
// the sliders to the money again.
void kaWorkshopExpenses::LoadFromGame() {
  const kaGame* game = GetGame();
  SetFreshValue(kPharmacy, game->GetPharmacySlider());
  SetFreshValue(kSalaries, game->GetSalarySlider());
  SetFreshValue(kMaintenance, game->GetMaintenanceSlider());
  SetFreshValue(kCoffee, game->GetCoffeeSlider());
  UpdateCosts();
}

void kaWorkshopExpenses::StoreToGame() {
  kaGame* game = GetGame();
  if (kaMenuSlider* slider = GetSlider(kPharmacy)) game->SetPharmacySlider(slider->GetValue());
  if (kaMenuSlider* slider = GetSlider(kSalaries)) game->SetSalarySlider(slider->GetValue());
  if (kaMenuSlider* slider = GetSlider(kMaintenance)) game->SetMaintenanceSlider(slider->GetValue());
  if (kaMenuSlider* slider = GetSlider(kCoffee)) game->SetCoffeeSlider(slider->GetValue());
}

void kaWorkshopExpenses::ResetToDefaults() {
  SetFreshValue(kPharmacy, GetGlobalFloat(L"kaGame", L"DefaultPharmacySliderValue"));
  SetFreshValue(kSalaries, GetGlobalFloat(L"kaGame", L"DefaultSalarySliderValue"));
  SetFreshValue(kMaintenance, GetGlobalFloat(L"kaGame", L"DefaultMaintenanceSliderValue"));
  SetFreshValue(kCoffee, GetGlobalFloat(L"kaGame", L"DefaultCoffeeSliderValue"));
  UpdateCosts();
}

void kaWorkshopExpenses::MoveContents(float dx, float dy) {
  if (dx == 0.0f && dy == 0.0f) return;
  if (mFrame) mFrame->SetPosition(mFrame->GetX() + dx, mFrame->GetY() + dy);
  // Ids 1 to 9 cover the sliders, the total and the boxes. An id without a control gives a null
  // cast and is skipped.
  for (int id = kPharmacy; id <= kFirstCostBox + 3; ++id) {
    hgeGUIObject* control = mControls.GetCtrl(id);
    if (auto* renderable = dynamic_cast<kaRenderable*>(control)) {
      renderable->SetPosition(renderable->GetX() + dx, renderable->GetY() + dy);
    }
  }
}
