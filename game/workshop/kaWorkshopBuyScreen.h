// The buy tab of the workshop: a grid of the machines and comfort items the
// hospital offers at this stage, cheapest first, a "new" badge on those the
// stage brought; the information panel of the selection and a Buy button.
// It also finds, for every kind of item, the hidden places of the hospital
// where a bought one can appear (the candidates).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "workshop/kaWorkshopItemTab.h"

class kaActionPoint;
class kaFont;
class kaObjectAnimation;
class kaTextureEntry;

class kaWorkshopBuyScreen : public kaWorkshopItemTab {
 public:
  enum ControlId { kBuy = kAction };

  kaWorkshopBuyScreen(float x, float y);
  ~kaWorkshopBuyScreen() override;

  // The frame (for layout, not drawn), the font, the separator, the can't-buy
  // overlay of the current language, the "new" badge, the Buy button (sheet,
  // font and caption given) and the picture sheets.
  void Init(kaTextureEntry* background, kaTextureEntry* buttonSheet, kaFont* font,
            const wchar_t* text);
  // A new grid of what the hospital offers now, and the candidates.
  void Refill(float money, kaObjectAnimation* icons, const kaIconFrameTable& iconFrames,
              kaTextureEntry* buttonSheet, kaTextureEntry* up, kaTextureEntry* down);
  // The grid steps (frozen in some tutorial steps), the Buy button follows
  // the selection, the money and the free places; the click is kept for
  // WasBuyClicked.
  void Update(float dt) override;
  void RenderAt(float offsetX, float offsetY) override;

  // Buy was clicked and allowed in the last Update.
  bool WasBuyClicked() const { return mBuyClicked; }
  // Where an item of the selected type can appear: machines on empty places
  // (type 0), beds and amenities on their own lists.
  const std::vector<kaActionPoint*>& GetCandidates() const;
  const std::vector<kaActionPoint*>& GetCandidatesOf(int type) const;
  // Where a bought item of that type could appear (machines share the empty
  // places).
  const std::vector<kaActionPoint*>& GetPlacesFor(int type) const;
  // The item became available with this stage.
  bool IsNew(int type) const;
  // The overlay frame shown for the selection: 0 too expensive, 1 no free
  // place, -1 none.
  int GetOverlayFrame() const;
  kaObjectAnimation* GetNewBadge() const { return mNewBadge.get(); }

 private:
  void AddEntry(int type);
  void AddMachineItems();
  kaRenderable* BadgeFor(int type) const override;

  bool mMachinesAdded = false;
  bool mBedAdded = false;
  bool mOtherKindSeen = false;
  bool mBuyClicked = false;
  std::map<int, std::vector<kaActionPoint*>> mCandidates;
  std::unique_ptr<kaObjectAnimation> mCantBuy;
  std::unique_ptr<kaObjectAnimation> mNewBadge;
  int mLastType = 36;
  kaActionPoint* mSelectedPrototype = nullptr;
  float mMoney = 0.0f;
  // Refill's own: the sheet and table its entries use.
  kaTextureEntry* mButtonSheet = nullptr;
  const kaIconFrameTable* mIconFrames = nullptr;
  int mHospital = 0;
  int mStage = 0;
};
