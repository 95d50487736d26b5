// The sell tab of the workshop: one grid item per kind of machine or comfort
// item standing in the hospital that can be sold, the information panel of
// the selected kind and a Sell button; after Sell the workshop lets the
// player pick which of the placed items goes.
//
// Also what the buy tab shares with it: the picture tables by type, the
// catalogue order and the information panel.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "actionpoints/kaActionPointCatalogue.h"
#include "hgeGUI.h"
#include "scene/kaRenderableGroup.h"
#include "scene/kaUpdateable.h"

class kaActionPoint;
class kaFont;
class kaMachineScroller;
class kaObject;
class kaObjectAnimation;
class kaTextureEntry;

// Frame of each action-point type in the workshop's icon sheet.
using kaIconFrameTable = std::array<int, 36>;
// Frame of a type in one of the workshop's picture sheets.
using kaPictureFrameTable = std::map<int, int>;

// No type: nothing selected.
constexpr int kWorkshopNoType = 37;

// Pictures in the object sheet: one per kind of the table, QuickTreat's last.
constexpr int kWorkshopObjectPictures = 17;

// One grid item of a tab, in the order it was added.
struct kaWorkshopEntry {
  bool enabled = true;
  kaTextureEntry* buttonSheet = nullptr;
  const kaIconFrameTable* iconFrames = nullptr;
  int type = 0;
};

// The pictures of the item kinds and of the doctors that come with them.
const kaPictureFrameTable& WorkshopObjectPictureFrames();
const kaPictureFrameTable& WorkshopDoctorPictureFrames();
// The frame of type in table; 0 when it is not listed.
int WorkshopPictureFrame(const kaPictureFrameTable& table, int type);

// Catalogue order of two types: lower price first, then lower energy, then
// the localized name ("MachineName%03d") as a wide string.
bool kaWorkshopCompareItems(int a, int b);
// Sorts entries stably in catalogue order.
void SortWorkshopEntries(std::vector<kaWorkshopEntry>& entries);

// The information panel of point (its type's picture, name and cost, the
// description, and the doctor when it costs a salary) on the separator;
// overlay (may be null) is drawn over the separator last.
void kaWorkshopRenderInfo(kaActionPoint* point, kaObjectAnimation* doctorPictures,
                          const kaPictureFrameTable& doctorTable,
                          const kaPictureFrameTable& objectTable, kaObjectAnimation* objectPictures,
                          kaObject* separator, kaObjectAnimation* overlay, kaFont* font, float dx,
                          float dy);

// The separator and the action button (Buy or Sell) of a tab, placed on
// the frame as both tabs place them.
void PlaceWorkshopSeparatorAndButton(const kaObject& frame, kaObject& separator,
                                     kaRenderable& button, float buttonWidth);
// Where a tab's grid sits on the frame, for an icon sheet.
void PlaceWorkshopGrid(const kaObject& frame, kaMachineScroller& grid,
                       const kaObjectAnimation& icons);

class kaWorkshopSellScreen : public kaUpdateable, public kaRenderableGroup {
 public:
  enum ControlId { kSell = 1 };

  kaWorkshopSellScreen(float x, float y);
  ~kaWorkshopSellScreen() override;
  kaWorkshopSellScreen(const kaWorkshopSellScreen&) = delete;
  kaWorkshopSellScreen& operator=(const kaWorkshopSellScreen&) = delete;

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


  // The selected kind, or kWorkshopNoType while the grid is empty.
  int GetSelectedType() const;
  // Sell was clicked and allowed in the last Update.
  bool WasSellClicked() const { return mSellClicked; }
  // The visible, sellable points of a kind, over all floors in order.
  const std::vector<kaActionPoint*>& GetPlacedPoints(int type) const;
  kaMachineScroller* GetGrid() const { return mGrid.get(); }
  hgeGUI& GetControls() { return mControls; }
  const std::vector<kaWorkshopEntry>& GetEntries() const { return mEntries; }

 private:
  void MoveContents(float dx, float dy) override;

  std::unique_ptr<kaMachineScroller> mGrid;
  std::unique_ptr<kaObject> mFrame;
  bool mSellClicked = false;
  std::map<int, std::vector<kaActionPoint*>> mPlacedPoints;
  std::map<int, int> mItemTypes;
  hgeGUI mControls;
  kaFont* mFont = nullptr;
  // The action button's caption while allowed and while not.
  kaFont* mAllowedFont = nullptr;
  kaFont* mRefusedFont = nullptr;
  std::unique_ptr<kaObject> mSeparator;
  std::unique_ptr<kaObjectAnimation> mObjectPictures;
  std::unique_ptr<kaObjectAnimation> mDoctorPictures;
  std::vector<kaWorkshopEntry> mEntries;
};
