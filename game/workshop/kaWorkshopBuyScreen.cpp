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

kaWorkshopBuyScreen::kaWorkshopBuyScreen(float x, float y) { kaRenderable::SetPosition(x, y); }

kaWorkshopBuyScreen::~kaWorkshopBuyScreen() = default;

void kaWorkshopBuyScreen::Init(kaTextureEntry* background, kaTextureEntry* buttonSheet,
                               kaFont* font, const wchar_t* text) {
  mControls.DelCtrl(kBuy);
  // Never drawn: it gives the tab its layout.
  mFrame = std::make_unique<kaObject>(background, GetX(), GetY());
  mFont = GetFontCache()->GetFont(L"Media\\fonts\\arial.fnt", 0xFFFFFFFFu);
  mAllowedFont = GetFontCache()->GetFont(L"Media\\fonts\\20_pink.fnt", 0xFFFFFFFFu);
  mRefusedFont = GetFontCache()->GetFont(L"Media\\fonts\\20_grey.fnt", 0xFFFFFFFFu);
  mSeparator = std::make_unique<kaObject>(Texture(L"Media\\Textures\\Workshop\\separator.dds"),
                                          0.0f, 0.0f);
  const std::wstring cantBuy = std::wstring(L"Media\\Textures\\Workshop\\montage_cantBuy_") +
                               GetStringTable()->GetLanguageCode() + L".dds";
  mCantBuy =
      std::make_unique<kaObjectAnimation>(Texture(cantBuy.c_str()), 0.0f, 0.0f, 0.0f, 2, 2, 1);
  mNewBadge = std::make_unique<kaObjectAnimation>(
      Texture(L"Media\\Textures\\Workshop\\machineupgradesbuttons.dds"), 0.0f, 0.0f, 0.0f, 4, 2, 2);
  mNewBadge->SetFrame(3);
  auto* buy = new kaMenuButton(text, kBuy, 0.0f, 0.0f, buttonSheet, font, 3, 3, 1);
  PlaceWorkshopSeparatorAndButton(*mFrame, *mSeparator, *buy, buy->GetWidth());
  mControls.AddCtrl(buy);
  mObjectPictures = std::make_unique<kaObjectAnimation>(
      Texture(L"Media\\Textures\\Workshop\\workshopObjects.dds"), 0.0f, 0.0f, 0.0f,
      kWorkshopObjectPictures, 6, 3);
  mDoctorPictures = std::make_unique<kaObjectAnimation>(
      Texture(L"Media\\Textures\\Workshop\\workshopDocs.dds"), 0.0f, 0.0f, 0.0f, 8, 4, 2);
}

void kaWorkshopBuyScreen::AddEntry(int type) {
  mEntries.push_back({true, mButtonSheet, mIconFrames, type});
}

void kaWorkshopBuyScreen::AddMachineItems() {
  if (mMachinesAdded) return;
  mMachinesAdded = true;
  kaActionPointCatalogue* catalogue = GetActionPointCatalogue();
  for (int type = 0; type <= 35; ++type) {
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
  mGrid = std::make_unique<kaMachineScroller>(icons, 0.0f, 0.0f);
  mMoney = money;
  mCandidates.clear();
  mItemTypes.clear();
  mEntries.clear();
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
    std::erase_if(list, [](const kaActionPoint* p) { return p->IsVisible(); });
  }
  SortWorkshopEntries(mEntries);
  for (const kaWorkshopEntry& entry : mEntries) {
    const int frame =
        entry.type >= 0 && entry.type < int(iconFrames.size()) ? iconFrames[size_t(entry.type)] : 0;
    kaRenderable* badge = IsNew(entry.type) ? mNewBadge.get() : nullptr;
    const int item = mGrid->AddItem(entry.enabled, entry.buttonSheet, frame + 1, frame, badge);
    mItemTypes[item] = entry.type;
  }
  mGrid->AddArrows(up, down);
  if (mFrame && icons) PlaceWorkshopGrid(*mFrame, *mGrid, *icons);
  mLastType = 36;
  mSelectedPrototype = nullptr;
}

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

int kaWorkshopBuyScreen::GetSelectedType() const {
  if (!mGrid || !mGrid->HasItems()) return kWorkshopNoType;
  const auto it = mItemTypes.find(mGrid->GetSelectedId());
  return it == mItemTypes.end() ? kWorkshopNoType : it->second;
}

const std::vector<kaActionPoint*>& kaWorkshopBuyScreen::GetCandidatesOf(int type) const {
  const auto it = mCandidates.find(type);
  return it == mCandidates.end() ? NoPoints() : it->second;
}

const std::vector<kaActionPoint*>& kaWorkshopBuyScreen::GetPlacesFor(int type) const {
  return GetCandidatesOf(type == 1 || IsComfortItemType(type) ? type : 0);
}

const std::vector<kaActionPoint*>& kaWorkshopBuyScreen::GetCandidates() const {
  return GetPlacesFor(GetSelectedType());
}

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
  auto* buy = dynamic_cast<kaMenuButton*>(mControls.GetCtrl(kBuy));
  const hgeGUIObject* item = mGrid ? mGrid->GetItem(mGrid->GetSelectedId()) : nullptr;
  const bool allowed = type != kWorkshopNoType && item && item->bEnabled && mSelectedPrototype &&
                       !(mSelectedPrototype->GetPrice() > mMoney) && !GetCandidates().empty();
  if (buy) {
    buy->bEnabled = allowed;
    buy->SetFont(allowed ? mAllowedFont : mRefusedFont);
  }
  mBuyClicked = mControls.Update(dt) == kBuy;
  if (mBuyClicked && tutorial->IsActive()) {
    const int step = tutorial->GetStep();
    if (step == 21203) {
      tutorial->HideArrows();
      tutorial->SetStep(21204);
    } else if (FreezesGrid(step)) {
      mBuyClicked = false;
    }
  }
}

void kaWorkshopBuyScreen::RenderAt(float offsetX, float offsetY) {
  if (mGrid) mGrid->RenderAt(offsetX, offsetY);
  if (mSeparator) mSeparator->RenderAt(offsetX, offsetY);
  if (mSelectedPrototype) {
    const int frame = GetOverlayFrame();
    if (frame >= 0 && mCantBuy) mCantBuy->SetFrame(frame);
    kaWorkshopRenderInfo(mSelectedPrototype, mDoctorPictures.get(), WorkshopDoctorPictureFrames(),
                         WorkshopObjectPictureFrames(), mObjectPictures.get(), mSeparator.get(),
                         frame >= 0 ? mCantBuy.get() : nullptr, mFont, offsetX, offsetY);
  }
  mControls.Render();
}

void kaWorkshopBuyScreen::MoveContents(float dx, float dy) {
  if (dx == 0.0f && dy == 0.0f) return;
  if (mGrid) mGrid->SetPosition(mGrid->GetX() + dx, mGrid->GetY() + dy);
  if (mFrame) mFrame->SetPosition(mFrame->GetX() + dx, mFrame->GetY() + dy);
  if (mSeparator) mSeparator->SetPosition(mSeparator->GetX() + dx, mSeparator->GetY() + dy);
  if (auto* buy = dynamic_cast<kaMenuButton*>(mControls.GetCtrl(kBuy))) {
    buy->SetPosition(buy->GetX() + dx, buy->GetY() + dy);
  }
}
