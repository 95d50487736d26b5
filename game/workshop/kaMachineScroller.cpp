/*
 * Lays out catalogue buttons in a three-column grid and scrolls them through a fixed window. The
 * scroll offset is the Y of a hidden holder object: zero at the top, negative further down. Update
 * advances the holder, shifts the item buttons by the distance it moved, decides which of them are
 * visible and only then reads the controls, so a scroll started by an arrow first moves items on
 * the next Update. RenderAt draws the items under a clip rectangle and the arrows after the clip
 * is lifted.
 */
#include "workshop/kaMachineScroller.h"

#include <algorithm>
#include <cmath>

#include "data/kaGlobals.h"
#include "kaEngine.h"
#include "scene/kaMovementFade.h"
#include "scene/kaObject.h"
#include "scene/kaObjectAnimation.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMenuButtonImg.h"

namespace {
struct ScrollTuning {
  float speed = GetGlobalFloat(L"kaMachineScroller", L"ScrollSpeed");
  float fadeIn = GetGlobalFloat(L"kaMachineScroller", L"ScrollMoveFadeIn");
  float fadeOut = GetGlobalFloat(L"kaMachineScroller", L"ScrollMoveFadeOut");
};
}  // namespace

kaMachineScroller::kaMachineScroller(kaObjectAnimation* icons, float x, float y)
    : mIcons(icons), mScrollHolder(std::make_unique<kaObject>()) {
  // Without icons the sizes stay zero, so the cells and the window collapse to a point.
  if (mIcons) {
    mIconWidth = mIcons->GetDisplayWidth() * mIcons->GetScaleX();
    mIconHeight = mIcons->GetDisplayHeight() * mIcons->GetScaleY();
  }
  mCellWidth = mIconWidth * 1.25f;
  mCellHeight = mIconHeight * 1.25f;
  mRowHeight = mCellHeight;
  kaRenderable::SetPosition(x, y);
  // x and y are the window's centre, so its corner lies half the grid away: icons 64 wide give
  // cells of 80 and a window of 240, and x = 400 puts the left edge at 280.
  mWindowLeft = x - mCellWidth * kColumns / 2.0f;
  mWindowTop = y - mCellHeight * kVisibleRows / 2.0f;
  mScrollHolder->SetPosition(0.0f, 0.0f);
}

// Defined here because the header only forward-declares kaObject, and the unique_ptr needs the
// full type to delete it.
kaMachineScroller::~kaMachineScroller() = default;

float kaMachineScroller::GetScrollOffset() const { return mScrollHolder->GetY(); }

bool kaMachineScroller::IsScrolling() const { return !mScrollHolder->IsMovementDone(); }

// Arrow ids and ids not handed out yet give null, as does a control of another type, so callers
// must check the result.
kaMenuButton* kaMachineScroller::GetItem(int id) const {
  if (id < kFirstItem || id >= mNextId) return nullptr;
  return dynamic_cast<kaMenuButton*>(mControls.GetCtrl(id));
}

int kaMachineScroller::AddItem(bool enabled, kaTextureEntry* sheet, int enabledIconFrame,
                               int disabledIconFrame, kaRenderable* badge) {
  const int id = mNextId;
  const int k = id - kFirstItem;
  const int column = k % kColumns;
  const int row = k / kColumns;
  auto* item = new kaMenuButtonImg(4, id, 0.0f, 0.0f, sheet, mIcons, enabledIconFrame,
                                   disabledIconFrame, badge, 2, 2);
  // Items of a scrolled grid join at the scroll offset of their rows.
  item->SetPosition(mWindowLeft + mCellWidth * float(column) + mCellWidth / 2.0f,
                    mWindowTop + mCellHeight * float(row) + mCellHeight / 2.0f + GetScrollOffset());
  item->bEnabled = enabled;
  mControls.AddCtrl(item);
  ++mNextId;
  mTopLimit = 0.0f;
  // The last row may rise no higher than the window's bottom row. The tenth item has k = 9 and row
  // 3, so the limit is minus one cell; up to nine items leave it at zero and nothing scrolls.
  mBottomLimit = -mCellHeight * float(std::max(0, row + 1 - kVisibleRows));
  return id;
}

void kaMachineScroller::AddArrows(kaTextureEntry* up, kaTextureEntry* down) {
  auto* upArrow = new kaMenuButton(nullptr, kUp, 0.0f, 0.0f, up, nullptr, 2, 2, 1);
  upArrow->SetFrames(0, 0, 1, 1);
  upArrow->SetPosition(GetX(), mWindowTop - upArrow->GetHeight() / 2.0f);
  mControls.AddCtrl(upArrow);
  auto* downArrow = new kaMenuButton(nullptr, kDown, 0.0f, 0.0f, down, nullptr, 2, 2, 1);
  downArrow->SetFrames(0, 0, 1, 1);
  downArrow->SetPosition(GetX(), mWindowTop + mCellHeight * kVisibleRows +
                                     downArrow->GetHeight() / 2.0f);
  mControls.AddCtrl(downArrow);
}

void kaMachineScroller::ScrollTo(float target) {
  // At a limit there is nowhere to go: no zero-length movement is planned.
  if (target == GetScrollOffset()) return;
  // Read once, at the first real scroll, and shared by all scrollers; later changes to these
  // globals have no effect.
  static const ScrollTuning tuning;
  mScrollHolder->SetMovement(
      std::make_unique<kaMovementFade>(0.0f, target, tuning.speed, tuning.fadeIn, tuning.fadeOut));
}

void kaMachineScroller::Update(float dt) {
  const float before = GetScrollOffset();
  mScrollHolder->Update(dt);
  const float moved = GetScrollOffset() - before;
  const float windowRight = mWindowLeft + mCellWidth * kColumns;
  const float windowBottom = mWindowTop + mCellHeight * kVisibleRows;
  for (int id = kFirstItem; id < mNextId; ++id) {
    kaMenuButton* item = GetItem(id);
    if (!item) continue;
    // Items hold real positions, so they take this frame's movement and not the whole offset,
    // which would add up frame after frame.
    if (moved != 0.0f) item->SetY(item->GetY() + moved);
    const float left = item->GetX() - mIconWidth / 2.0f;
    const float top = item->GetY() - mIconHeight / 2.0f;
    // A partly covered item stays visible and is cut by the clip in RenderAt; one that merely
    // touches the edge is hidden.
    item->bVisible = left < windowRight && left + mIconWidth > mWindowLeft && top < windowBottom &&
                     top + mIconHeight > mWindowTop;
  }

  const int id = mControls.Update(dt);
  if (id == kUp) {
    if (!IsScrolling()) {
      const float offset = GetScrollOffset();
      // Clamped to the limit. With rows of 80, a limit of -80 and an offset of -80, the down arrow
      // asks for -160, gets -80, and ScrollTo returns without moving.
      ScrollTo(offset + mRowHeight > mTopLimit ? mTopLimit : offset + mRowHeight);
    }
  } else if (id == kDown) {
    if (!IsScrolling()) {
      const float offset = GetScrollOffset();
      ScrollTo(offset - mRowHeight < mBottomLimit ? mBottomLimit : offset - mRowHeight);
    }
  } else if (id >= kFirstItem) {
    mSelectedId = id;
  }
}

void kaMachineScroller::RenderAt(float offsetX, float offsetY) {
  HGE* hge = GetEngine();
  const int screenW = int(GetScreenWidth());
  const int screenH = int(GetScreenHeight());
  const int left = std::clamp(int(std::floor(mWindowLeft)), 0, screenW);
  const int top = std::clamp(int(std::floor(mWindowTop)), 0, screenH);
  // Left and top must be clamped first, since the room left on the screen is measured from them.
  const int width = std::clamp(int(std::ceil(mCellWidth * kColumns)), 0, screenW - left);
  const int height = std::clamp(int(std::ceil(mCellHeight * kVisibleRows)), 0, screenH - top);
  const bool clip = hge && width > 0 && height > 0;
  if (clip) hge->Gfx_SetClipping(left, top, width, height);
  // The previous filter state is kept and put back after the items, so other drawing is
  // unaffected.
  const bool filtered = hge && hge->System_GetStateBool(hgeState::TextureFilter);
  if (hge) hge->System_SetStateBool(hgeState::TextureFilter, true);
  for (int id = kFirstItem; id < mNextId; ++id) {
    kaMenuButton* item = GetItem(id);
    if (item && item->bVisible) item->RenderAt(offsetX, offsetY);
  }
  if (hge) hge->System_SetStateBool(hgeState::TextureFilter, filtered);
  // Called without arguments this restores the full screen; the arrows lie outside the window and
  // would otherwise be cut away.
  if (hge) hge->Gfx_SetClipping();
  for (int id : {kUp, kDown}) {
    if (auto* arrow = dynamic_cast<kaMenuButton*>(mControls.GetCtrl(id))) {
      if (arrow->bVisible) arrow->RenderAt(offsetX, offsetY);
    }
  }
}

void kaMachineScroller::MoveContents(float dx, float dy) {
  if (dx == 0.0f && dy == 0.0f) return;
  mWindowLeft += dx;
  mWindowTop += dy;
  // Starts at the arrows, unlike the item loops, so that they travel with the window. The scroll
  // offset is left alone because the window edges and the items shift by the same amount.
  for (int id = kUp; id < mNextId; ++id) {
    if (auto* control = dynamic_cast<kaMenuButton*>(mControls.GetCtrl(id))) {
      control->SetPosition(control->GetX() + dx, control->GetY() + dy);
    }
  }
}
