/*
 * Works out what the shop can offer and where each purchase could go. Refill walks the action
 * points of all floors, adds an entry for each kind on offer and collects the hidden points as
 * candidates, then fills the grid. Update follows the selected entry, decides whether Buy is
 * allowed and records a click for one frame, which the workshop reads before it copies
 * GetCandidates. The lists hold raw pointers to the hospital's points, so Refill must run again
 * after points were replaced.
 */
#include "workshop/kaWorkshopBuyScreen.h"

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "actionpoints/kaActionPointEmpty.h"
#include "assets/kaFont.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "data/kaGlobals.h"
#include "data/kaStringTable.h"
#include "hud/kaHUD.h"
#include "kaEngine.h"
#include "scene/kaObject.h"
#include "scene/kaObjectAnimation.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "tutorial/kaTutorial.h"
#include "ui/kaMenuButton.h"
#include "workshop/kaMachineScroller.h"

namespace {
kaTextureEntry* Texture(const wchar_t* name) { return GetTextureManager()->GetTexture(name); }

const std::vector<kaActionPoint*>& NoPoints() {
  // Static, so the reference handed out stays valid after the call.
  static const std::vector<kaActionPoint*> none;
  return none;
}

// Steps of the workshop lesson in which the grid holds still and Buy is refused.
bool FreezesGrid(int step) {
  switch (step) {
    case 21203:
    case 21701:
    case 22102:
    case 22103:
    case 22105:
    case 22106:
    case 22602:
    case 23202:
      return true;
    default:
      return false;
  }
}
}  // namespace

kaWorkshopBuyScreen::kaWorkshopBuyScreen(float x, float y) : kaWorkshopItemTab(x, y) {}

kaWorkshopBuyScreen::~kaWorkshopBuyScreen() = default;

void kaWorkshopBuyScreen::Init(kaTextureEntry* background, kaTextureEntry* buttonSheet,
                               kaFont* font, const wchar_t* text) {
  InitParts(background, buttonSheet, font, text);
  // The picture contains text, so there is one per language: code en would load
  // montage_cantBuy_en.dds.
  const std::wstring cantBuy = std::wstring(L"Media\\Textures\\Workshop\\montage_cantBuy_") +
                               GetStringTable()->GetLanguageCode() + L".dds";
  mCantBuy =
      std::make_unique<kaObjectAnimation>(Texture(cantBuy.c_str()), 0.0f, 0.0f, 0.0f, 2, 2, 1);
  mNewBadge = std::make_unique<kaObjectAnimation>(
      Texture(L"Media\\Textures\\Workshop\\machineupgradesbuttons.dds"), 0.0f, 0.0f, 0.0f, 4, 2, 2);
  mNewBadge->SetFrame(3);
}

// Entries keep the button sheet and a pointer to the icon table, so Refill has to set both before
// it adds any. The table belongs to the caller and must outlive the entries.
void kaWorkshopBuyScreen::AddEntry(int type) {
  mEntries.push_back({true, mButtonSheet, mIconFrames, type});
}

void kaWorkshopBuyScreen::AddMachineItems() {
  // The first point that allows machines adds them all; later points must not add them twice.
  if (mMachinesAdded) return;
  mMachinesAdded = true;
  kaActionPointCatalogue* catalogue = GetActionPointCatalogue();
  for (int type = 0; type <= 35; ++type) {
    // Beds, type 1, and comfort items get their entries from Refill, when a point for them turns
    // up.
    if (type == 1 || IsComfortItemType(type)) continue;
    const kaActionPoint* prototype = catalogue->GetPrototype(type);
    if (prototype && prototype->IsAvailable(mHospital, mStage) && prototype->GetPrice() > 0.0f) {
      AddEntry(type);
    }
  }
}

void kaWorkshopBuyScreen::Refill(float money, kaObjectAnimation* icons,
                                 const kaIconFrameTable& iconFrames, kaTextureEntry* buttonSheet,
                                 kaTextureEntry* up, kaTextureEntry* down) {
  StartGrid(icons);
  mMoney = money;
  mCandidates.clear();
  // The flags guard against double entries within one walk, so they have to be cleared before the
  // next.
  mMachinesAdded = mBedAdded = mOtherKindSeen = mBuyClicked = false;
  mButtonSheet = buttonSheet;
  mIconFrames = &iconFrames;

  const kaGame* game = GetGame();
  kaActionPointCatalogue* catalogue = GetActionPointCatalogue();
  mHospital = game->GetHospitalIndex();
  mStage = GetHUD()->GetStars().lit;
  for (int f = 0; f < game->GetFloorCount(); ++f) {
    const kaLevel* floor = game->GetFloor(f);
    if (!floor) continue;
    for (const auto& [id, point] : floor->GetActionPoints()) {
      if (!point) continue;
      int type = point->GetType();
      // A visible item that has no price or is not available at this stage brings no entry. Hidden
      // points pass without this check.
      if (point->IsVisible()) {
        const kaActionPoint* prototype = catalogue->GetPrototype(type);
        if (!(point->GetPrice() > 0.0f) || !prototype ||
            !prototype->IsAvailable(mHospital, mStage)) {
          continue;
        }
      }
      std::vector<kaActionPoint*>* list = &mCandidates[type];
      if (type == 0) {
        const auto* empty = dynamic_cast<const kaActionPointEmpty*>(point);
        const int kind = empty ? empty->GetSlotKind() : 0;
        // Slot kind 1 is a place for a bed, so it is filed under type 1 together with the hidden
        // beds instead of with the places for machines.
        if (kind == 1) {
          list = &mCandidates[1];
          if (!mBedAdded) {
            mBedAdded = true;
            AddEntry(1);
          }
        } else if (kind == 0) {
          AddMachineItems();
        } else {
          mOtherKindSeen = true;
        }
      } else if (type == 1) {
        if (!mBedAdded) {
          mBedAdded = true;
          AddEntry(1);
        }
      } else if (IsComfortItemType(type)) {
        const kaActionPoint* prototype = catalogue->GetPrototype(type);
        // An empty list means that this is the first point of its type, so the entry is added
        // once. This works only because the point is pushed after the test and visible points are
        // pushed too.
        if (prototype && prototype->IsAvailable(mHospital, mStage) && list->empty()) {
          AddEntry(type);
        }
      } else {
        AddMachineItems();
      }
      list->push_back(point);
    }
  }
  // Only hidden places stay candidates.
  for (auto& [type, list] : mCandidates) {
    // Must wait until the walk is over, since the test for a first comfort item counts visible
    // points as well. A kind whose list ends up empty stays in the grid but cannot be bought.
    std::erase_if(list, [](const kaActionPoint* p) { return p->IsVisible(); });
  }
  FillGrid(icons, iconFrames, up, down);
  // One past the last type scanned, so the next Update looks up the prototype of the selected type
  // again.
  mLastType = 36;
  mSelectedPrototype = nullptr;
}

// New means on offer now, but neither at the previous stage nor in an earlier hospital at its full
// stage count. In hospital 1 at stage 3, an item that first appears there at stage 3 is new, and
// at stage 4 no longer. In hospital 0 at stage 2 everything with a prototype counts as new.
bool kaWorkshopBuyScreen::IsNew(int type) const {
  const kaActionPoint* prototype = GetActionPointCatalogue()->GetPrototype(type);
  if (!prototype) return false;
  if (mHospital == 0 && mStage == 2) return true;
  const int stageCount = GetGlobalInt(L"kaGame", L"StageCount");
  for (int h = 0; h < mHospital; ++h) {
    if (prototype->IsAvailable(h, stageCount)) return false;
  }
  return !prototype->IsAvailable(mHospital, mStage - 1);
}

kaRenderable* kaWorkshopBuyScreen::BadgeFor(int type) const {
  return IsNew(type) ? mNewBadge.get() : nullptr;
}

const std::vector<kaActionPoint*>& kaWorkshopBuyScreen::GetCandidatesOf(int type) const {
  const auto it = mCandidates.find(type);
  return it == mCandidates.end() ? NoPoints() : it->second;
}

const std::vector<kaActionPoint*>& kaWorkshopBuyScreen::GetPlacesFor(int type) const {
  // Machines share the empty places filed under type 0, whatever their own type; beds and comfort
  // items look under their own.
  return GetCandidatesOf(type == 1 || IsComfortItemType(type) ? type : 0);
}

const std::vector<kaActionPoint*>& kaWorkshopBuyScreen::GetCandidates() const {
  return GetPlacesFor(GetSelectedType());
}

// Chooses the picture for a refused purchase, with money checked first: at a price of 500 and
// funds of 400 it is frame 0 even if no place is free. A price equal to the funds is affordable.
// The result -1 means no overlay.
int kaWorkshopBuyScreen::GetOverlayFrame() const {
  if (!mSelectedPrototype) return -1;
  if (mSelectedPrototype->GetPrice() > mMoney) return 0;
  return GetCandidates().empty() ? 1 : -1;
}

void kaWorkshopBuyScreen::Update(float dt) {
  kaTutorial* tutorial = GetTutorial();
  const bool frozen = tutorial->IsActive() && FreezesGrid(tutorial->GetStep());
  if (mGrid && !frozen) mGrid->Update(dt);

  const int type = GetSelectedType();
  if (type != mLastType) {
    mSelectedPrototype =
        type == kWorkshopNoType ? nullptr : GetActionPointCatalogue()->GetPrototype(type);
    mLastType = type;
  }
  const hgeGUIObject* item = mGrid ? mGrid->GetItem(mGrid->GetSelectedId()) : nullptr;
  // Set before the controls are updated, so a click is judged by this frame's selection and money.
  AllowAction(type != kWorkshopNoType && item && item->bEnabled && mSelectedPrototype &&
              !(mSelectedPrototype->GetPrice() > mMoney) && !GetCandidates().empty());
  mBuyClicked = mControls.Update(dt) == kBuy;
  if (mBuyClicked && tutorial->IsActive()) {
    const int step = tutorial->GetStep();
    // Step 21203 asks for this purchase, so it is tested before FreezesGrid, which also lists it
    // and would drop the click.
    if (step == 21203) {
      tutorial->HideArrows();
      tutorial->SetStep(21204);
    } else if (FreezesGrid(step)) {
      mBuyClicked = false;
    }
  }
}

void kaWorkshopBuyScreen::RenderAt(float offsetX, float offsetY) {
  const int frame = GetOverlayFrame();
  if (frame >= 0 && mCantBuy) mCantBuy->SetFrame(frame);
  RenderTab(mSelectedPrototype, frame >= 0 ? mCantBuy.get() : nullptr, offsetX, offsetY);
}
