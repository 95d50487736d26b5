// The sell tab of the workshop: one grid item per kind of machine or comfort
// item standing in the hospital that can be sold, the information panel of
// the selected kind and a Sell button; after Sell the workshop lets the
// player pick which of the placed items goes.
#pragma once

#include <map>
#include <vector>

#include "workshop/kaWorkshopItemTab.h"

class kaActionPoint;
class kaFont;
class kaObjectAnimation;
class kaTextureEntry;

class kaWorkshopSellScreen : public kaWorkshopItemTab {
 public:
  enum ControlId { kSell = kAction };

  kaWorkshopSellScreen(float x, float y);
  ~kaWorkshopSellScreen() override;

  // The frame (for layout, not drawn), the font, the separator, the Sell
  // button (sheet, font and caption given) and the picture sheets.
  void Init(kaTextureEntry* background, kaTextureEntry* buttonSheet, kaFont* font,
            const wchar_t* text);
  // A new grid of the kinds placed and sellable on the floors.
  void Refill(kaObjectAnimation* icons, const kaIconFrameTable& iconFrames,
              kaTextureEntry* buttonSheet, kaTextureEntry* up, kaTextureEntry* down);
  // The grid steps, the Sell button follows the selection, and the click
  // is kept for WasSellClicked.
  void Update(float dt) override;
  void RenderAt(float offsetX, float offsetY) override;

  // Sell was clicked and allowed in the last Update.
  bool WasSellClicked() const { return mSellClicked; }
  // The visible, sellable points of a kind, over all floors in order.
  const std::vector<kaActionPoint*>& GetPlacedPoints(int type) const;

 private:
  bool mSellClicked = false;
  std::map<int, std::vector<kaActionPoint*>> mPlacedPoints;
};
