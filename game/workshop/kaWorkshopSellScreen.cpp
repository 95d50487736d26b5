/*
 * Groups the hospital's sellable points by type and offers one grid entry for each type. Refill
 * rebuilds mPlacedPoints together with the grid; the selected type then enables the Sell button
 * and picks the list RenderAt draws from. The lists hold plain pointers to the floors' points, so
 * Refill has to run again after points are added or removed.
 */
#include "workshop/kaWorkshopSellScreen.h"

#include <algorithm>
#include <cmath>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "assets/kaFont.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "data/kaStringTable.h"
#include "kaEngine.h"
#include "scene/kaObject.h"
#include "scene/kaObjectAnimation.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "tutorial/kaTutorial.h"
#include "ui/kaMenuButton.h"
#include "workshop/kaMachineScroller.h"

namespace {
// GetPlacedPoints returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<kaActionPoint*>& NoPoints() {
  static const std::vector<kaActionPoint*> none;
  return none;
}

}  // namespace

kaWorkshopSellScreen::kaWorkshopSellScreen(float x, float y) : kaWorkshopItemTab(x, y) {}

kaWorkshopSellScreen::~kaWorkshopSellScreen() = default;

void kaWorkshopSellScreen::Init(kaTextureEntry* background, kaTextureEntry* buttonSheet,
                                kaFont* font, const wchar_t* text) {
  InitParts(background, buttonSheet, font, text);
}

void kaWorkshopSellScreen::Refill(kaObjectAnimation* icons, const kaIconFrameTable& iconFrames,
                                  kaTextureEntry* buttonSheet, kaTextureEntry* up,
                                  kaTextureEntry* down) {
  StartGrid(icons);
  mPlacedPoints.clear();
  mSellClicked = false;

  const kaGame* game = GetGame();
  for (int f = 0; f < game->GetFloorCount(); ++f) {
    const kaLevel* floor = game->GetFloor(f);
    if (!floor) continue;
    for (const auto& [id, point] : floor->GetActionPoints()) {
      if (!point || !point->IsVisible() || !point->IsPurchasable()) continue;
      const int type = point->GetType();
      std::vector<kaActionPoint*>& placed = mPlacedPoints[type];
      // Tested before the push, so only the first point of a type adds an entry: types 5, 9, 5
      // give two entries and lists of 2 and 1.
      if (placed.empty()) mEntries.push_back({true, buttonSheet, &iconFrames, type});
      placed.push_back(point);
    }
  }
  FillGrid(icons, iconFrames, up, down);
}

const std::vector<kaActionPoint*>& kaWorkshopSellScreen::GetPlacedPoints(int type) const {
  const auto it = mPlacedPoints.find(type);
  return it == mPlacedPoints.end() ? NoPoints() : it->second;
}

void kaWorkshopSellScreen::Update(float dt) {
  if (mGrid) mGrid->Update(dt);
  // The grid has stepped by now, so the button follows the current selection before the controls
  // look for a click.
  AllowAction(GetSelectedType() != kWorkshopNoType);
  mSellClicked = mControls.Update(dt) == kSell;
  kaTutorial* tutorial = GetTutorial();
  if (mSellClicked && tutorial->IsActive()) {
    // The first group of steps swallows the click, so WasSellClicked stays false; at 22103 the
    // click passes and also advances the tutorial.
    switch (tutorial->GetStep()) {
      case 21203:
      case 21701:
      case 22102:
      case 22106:
      case 22602:
      case 23202:
        mSellClicked = false;
        break;
      case 22103:
        tutorial->HideArrows();
        tutorial->SetStep(22104);
        break;
      default:
        break;
    }
  }
}

void kaWorkshopSellScreen::RenderAt(float offsetX, float offsetY) {
  const std::vector<kaActionPoint*>& placed = GetPlacedPoints(GetSelectedType());
  // The first placed point stands for its whole kind in the panel.
  RenderTab(placed.empty() ? nullptr : placed.front(), nullptr, offsetX, offsetY);
}
