// The catalogue grid of the workshop's buy and sell tabs: icon buttons in
// three columns, three rows of them visible in a clipped window, an up arrow
// above and a down arrow below that scroll the grid one row at a time with
// an eased movement. A click on an item selects it.
//
// Control ids: 1 the up arrow, 2 the down arrow, 3 and up the items in the
// order they were added. The position is the centre of the visible window.
#pragma once

#include <memory>

#include "hgeGUI.h"
#include "scene/kaRenderableGroup.h"
#include "scene/kaUpdateable.h"

class kaMenuButton;
class kaObject;
class kaObjectAnimation;
class kaTextureEntry;

class kaMachineScroller : public kaRenderableGroup, public kaUpdateable {
 public:
  enum ControlId { kUp = 1, kDown = 2, kFirstItem = 3 };
  static constexpr int kColumns = 3;
  static constexpr int kVisibleRows = 3;

  // icons (not owned) is the sheet the items draw their icons from; its
  // displayed frame size times 1.25 is a cell. No controls yet.
  kaMachineScroller(kaObjectAnimation* icons, float x, float y);
  ~kaMachineScroller() override;
  kaMachineScroller(const kaMachineScroller&) = delete;
  kaMachineScroller& operator=(const kaMachineScroller&) = delete;

  // An item button (4 frames of sheet in 2 x 2) in the next cell, row by
  // row; badge (not owned) may be null. Returns its id.
  int AddItem(bool enabled, kaTextureEntry* sheet, int enabledIconFrame, int disabledIconFrame,
              kaRenderable* badge);
  // The arrows (2 frames in 2 x 1 each) above and below the window.
  void AddArrows(kaTextureEntry* up, kaTextureEntry* down);

  // Scrolls, shows the items that overlap the window, then the GUI's input:
  // an arrow starts a one-row scroll when none runs, an item is selected.
  void Update(float dt) override;
  // The items clipped to the window with texture filtering, then the arrows.
  void RenderAt(float offsetX, float offsetY) override;


  // The item last clicked (3 at creation); counts only while HasItems.
  int GetSelectedId() const { return mSelectedId; }
  int GetNextId() const { return mNextId; }
  int GetItemCount() const { return mNextId - kFirstItem; }
  bool HasItems() const { return mNextId > kFirstItem; }
  float GetScrollOffset() const;
  float GetBottomLimit() const { return mBottomLimit; }
  float GetCellWidth() const { return mCellWidth; }
  float GetCellHeight() const { return mCellHeight; }
  float GetWindowLeft() const { return mWindowLeft; }
  float GetWindowTop() const { return mWindowTop; }
  bool IsScrolling() const;
  hgeGUI& GetControls() { return mControls; }
  kaMenuButton* GetItem(int id) const;

 private:
  void MoveContents(float dx, float dy) override;
  void ScrollTo(float target);

  hgeGUI mControls;
  int mSelectedId = kFirstItem;
  kaObjectAnimation* mIcons = nullptr;
  int mNextId = kFirstItem;
  float mWindowLeft = 0.0f;
  float mWindowTop = 0.0f;
  float mTopLimit = 0.0f;
  float mBottomLimit = 0.0f;
  std::unique_ptr<kaObject> mScrollHolder;
  float mRowHeight = 0.0f;
  float mCellWidth = 0.0f;
  float mCellHeight = 0.0f;
  float mIconWidth = 0.0f;
  float mIconHeight = 0.0f;
};
