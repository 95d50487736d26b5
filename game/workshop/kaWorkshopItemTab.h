// What the workshop's buy and sell tabs share: the picture tables by type,
// the catalogue order, the information panel, and the tab itself: a grid of
// item kinds, the frame that gives the tab its layout, the separator with
// the selected kind's information, the action button (Buy or Sell) and the
// picture sheets of the kinds and their doctors.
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

class kaWorkshopItemTab : public kaUpdateable, public kaRenderableGroup {
 public:
  // The action button's control id.
  enum ControlId { kAction = 1 };

  kaWorkshopItemTab(float x, float y);
  ~kaWorkshopItemTab() override;
  kaWorkshopItemTab(const kaWorkshopItemTab&) = delete;
  kaWorkshopItemTab& operator=(const kaWorkshopItemTab&) = delete;

  // The selected type, or kWorkshopNoType while the grid is empty.
  int GetSelectedType() const;
  kaMachineScroller* GetGrid() const { return mGrid.get(); }
  hgeGUI& GetControls() { return mControls; }
  const std::vector<kaWorkshopEntry>& GetEntries() const { return mEntries; }

 protected:
  // The frame (for layout, not drawn), the fonts, the separator, the action
  // button (sheet, font and caption given) and the picture sheets.
  void InitParts(kaTextureEntry* background, kaTextureEntry* buttonSheet, kaFont* font,
                 const wchar_t* text);
  // An empty grid on that icon sheet; no entries.
  void StartGrid(kaObjectAnimation* icons);
  // The entries in catalogue order into the grid, each with its badge, then
  // the arrows; the grid placed on the frame.
  void FillGrid(kaObjectAnimation* icons, const kaIconFrameTable& iconFrames, kaTextureEntry* up,
                kaTextureEntry* down);
  // A badge drawn over an entry's icon (none by default).
  virtual kaRenderable* BadgeFor(int type) const;
  // The action button works, in its caption font, or not.
  void AllowAction(bool allowed);
  // The grid, the separator, the information panel of point (when there is
  // one, with overlay over it) and the controls.
  void RenderTab(kaActionPoint* point, kaObjectAnimation* overlay, float offsetX, float offsetY);
  void MoveContents(float dx, float dy) override;

  std::unique_ptr<kaMachineScroller> mGrid;
  std::unique_ptr<kaObject> mFrame;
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
