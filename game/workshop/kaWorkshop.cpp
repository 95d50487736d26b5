/*
 * Runs the visit to the shop between two campaign days as a state machine that Update steps each
 * frame. Enter loads the funds and starts the panel's slide; when a slide ends, the state stored
 * by SlideIn or SlideOut takes over. Buying or selling books the money at once and copies the
 * tab's candidate points for the hospital view, where MouseClick settles the choice or the menu
 * button reverses the booking. Both ways back slide the panel in and refill the tabs, whose lists
 * are drawn from the hospital's points. Init has to come first, since it creates the objects the
 * other methods use.
 */
#include "workshop/kaWorkshop.h"

#include <algorithm>
#include <utility>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "actionpoints/kaActionPointEmpty.h"
#include "assets/kaFont.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "hgeSprite.h"
#include "hud/kaHUD.h"
#include "kaEngine.h"
#include "menus/kaMenuCommon.h"
#include "scene/kaFadeLinear.h"
#include "scene/kaMovementFade.h"
#include "scene/kaObject.h"
#include "scene/kaObjectAnimation.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "staff/kaNurse.h"
#include "staff/kaNursePath.h"
#include "tutorial/kaTutorial.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMenuButtonAttach.h"
#include "workshop/kaWorkshopBuyScreen.h"
#include "workshop/kaWorkshopExpenses.h"
#include "workshop/kaWorkshopNurseColor.h"

namespace {

constexpr const wchar_t* kPlaceSoundFile = L"Media\\Audio\\PlaceUpgrade.ogg";
constexpr const wchar_t* kSellSoundFile = L"Media\\Audio\\SellUpgrade.ogg";

kaTextureEntry* Texture(const wchar_t* name) { return GetTextureManager()->GetTexture(name); }
kaFont* Font(const wchar_t* name) { return GetFontCache()->GetFont(name, 0xFFFFFFFFu); }

// Each construction runs these initialisers again, so a slide takes the settings as they stand
// when it starts. The dimmer borrows the message box's fade values, so a change to those also
// changes the workshop.
struct WorkshopTuning {
  float slideSpeed = GetGlobalFloat(L"kaWorkshop", L"BackSlideSpeed");
  float slideIn = GetGlobalFloat(L"kaWorkshop", L"BackMoveFadeIn");
  float slideOut = GetGlobalFloat(L"kaWorkshop", L"BackMoveFadeOut");
  float moneyTime = GetGlobalFloat(L"kaWorkshop", L"MoneyUpdateTime");
  float dimAlpha = GetGlobalFloat(L"kaMessageBox", L"BlackFadeAlpha");
  float dimSpeed = GetGlobalFloat(L"kaMessageBox", L"BlackFadeSpeed");
};
// Read when used: a slide is planned a few times a visit.
WorkshopTuning Tuning() { return WorkshopTuning{}; }

// The setting is multiplied with the price as it stands, so it acts as a fraction: at 0.5 an item
// priced 400 brings 200.
float SellbackShare() { return GetGlobalFloat(L"kaGame", L"MachineSellbackPercentage"); }

// Each kind's disabled icon in the icon sheet (its enabled icon follows it).
constexpr std::pair<int, int> kIconFrames[] = {
    {1, 22}, {3, 20},  {4, 30}, {7, 31},  {13, 28}, {15, 26}, {16, 24}, {17, 8},  {19, 0},
    {20, 2}, {21, 10}, {22, 6}, {23, 14}, {24, 18}, {25, 16}, {26, 4},  {31, 12}, {34, 33}};

bool StepIn(int step, std::initializer_list<int> steps) {
  return std::find(steps.begin(), steps.end(), step) != steps.end();
}

}  // namespace

// The counter takes its running time here, once, so the setting has to be loaded before the
// workshop is constructed.
kaWorkshop::kaWorkshop() : mMoney(0.0f, 0.0f, true, Tuning().moneyTime) {}

kaWorkshop::~kaWorkshop() {
  // A handle is still 0 when its sound was never played in this workshop, and then there is
  // nothing to release.
  if (mPlaceSound) GetSound()->Release(mPlaceSound);
  if (mSellSound) GetSound()->Release(mSellSound);
}

bool kaWorkshop::Init() {
  const float w = GetScreenWidth();
  const float s = GetScreenScale();
  mIcons = std::make_unique<kaObjectAnimation>(Texture(L"Media\\Textures\\machines.dds"), 0.0f,
                                               0.0f, 0.0f, 34, 7, 5);
  // Types missing from the table keep frame 0, which is also the icon of type 19.
  mIconFrames.fill(0);
  for (const auto& [type, frame] : kIconFrames) {
    mIconFrames[size_t(type)] = frame;
  }
  kaTextureEntry* backgroundTexture =
      Texture(L"Media\\Textures\\Workshop\\workshop_background.dds");
  mBackground = std::make_unique<kaObject>(backgroundTexture, w / 2.0f, 0.0f);
  // Positions are centres, so a full height above the top edge hides the whole panel: one 600 high
  // is centred at -600 and ends at -300.
  mBackground->SetY(-mBackground->GetDisplayHeight());
  mDimmer = std::make_unique<kaObject>(0.0f, 0.0f, w, GetScreenHeight());
  mDimmer->GetSprite()->SetColor(0xFF000000u);
  mDimmer->SetAlpha(0.0f);

  // The funds in the same dark ink as the other value boxes: the pale
  // glyphs would vanish on the cream box.
  mValueFont = GetFontCache()->GetFont(L"Media\\fonts\\arial.fnt", kNameColour);
  mButtonFont = Font(L"Media\\fonts\\20_pink.fnt");
  mTabFont = Font(L"Media\\fonts\\24_grey.fnt");
  mActiveTabFont = Font(L"Media\\fonts\\24_blue.fnt");
  mLabelFont = Font(L"Media\\fonts\\20_blue.fnt");

  // Taken after the panel was moved above the screen. Tabs and controls are laid out around this
  // hidden position, and MoveWithBackground later shifts them by the same steps as the panel.
  const float bgX = mBackground->GetX(), bgY = mBackground->GetY();
  kaTextureEntry* tabButtons = Texture(L"Media\\Textures\\gui\\DAMINIBUTTONS.dds");
  mBuyTab = std::make_unique<kaWorkshopBuyScreen>(bgX, bgY);
  mBuyTab->Init(backgroundTexture, tabButtons, mButtonFont, MenuText(L"ButtonBuy").c_str());
  mSellTab = std::make_unique<kaWorkshopSellScreen>(bgX, bgY);
  mSellTab->Init(backgroundTexture, tabButtons, mButtonFont, MenuText(L"ButtonSell").c_str());
  mExpensesTab = std::make_unique<kaWorkshopExpenses>(bgX, bgY);
  mExpensesTab->Init(backgroundTexture);
  mOutfitTab = std::make_unique<kaWorkshopNurseColor>(bgX, bgY);
  mOutfitTab->Init(backgroundTexture);
  // The tabs are filled from whatever the counter holds, 0 in a new workshop; Enter fills them
  // again with the funds of the visit.
  Refill();

  const wchar_t* tabPictures[] = {L"Media\\Textures\\Workshop\\workshop_background_tab1.dds",
                                  L"Media\\Textures\\Workshop\\workshop_background_tab2.dds",
                                  L"Media\\Textures\\Workshop\\workshop_background_tab3.dds",
                                  L"Media\\Textures\\Workshop\\workshop_background_tab4.dds"};
  for (size_t i = 0; i < mTabPictures.size(); ++i) {
    mTabPictures[i] = std::make_unique<kaObject>(Texture(tabPictures[i]), bgX, bgY);
  }
  PlaceTabPictures();

  // Removing the ids first lets Init run again without two controls sharing an id. The GUI owns
  // what AddCtrl receives and deletes it, hence the plain new below.
  for (int id = kNextDay; id <= kOutfitTabButton; ++id) mControls.DelCtrl(id);
  const float bgW = mBackground->GetDisplayWidth(), bgH = mBackground->GetDisplayHeight();
  kaTextureEntry* sheet = Texture(L"Media\\Textures\\gui\\montage_mediobutton.dds");
  auto* next = new kaMenuButton(MenuText(L"ButtonNextLevel").c_str(), kNextDay, 0.0f, 0.0f, sheet,
                                mButtonFont, 3, 3, 1);
  next->SetPosition(bgX + bgW / 2.0f - next->GetWidth() / 2.0f - 10.0f * s,
                    bgY + bgH / 2.0f - next->GetHeight() / 2.0f - 10.0f * s);
  mControls.AddCtrl(next);
  auto* funds = new kaMenuButtonAttach(
      sheet, kFunds, MenuText(L"ButtonCurrentFunds").c_str(), bgX, bgY, mLabelFont,
      Texture(L"Media\\Textures\\gui\\insertbuttonSmall.dds"), mValueFont, L"0", false, true);
  funds->bEnabled = false;  // display only
  funds->SetGap(-20.0f * s);
  funds->SetPosition(bgX, bgY - bgH / 2.0f + funds->GetHeight() / 3.75f);
  mControls.AddCtrl(funds);
  const wchar_t* tabKeys[] = {L"ButtonBuy", L"ButtonSell", L"ButtonExpenses", L"ButtonOutfit"};
  const float tabsWidth = mTabPictures[0]->GetDisplayWidth();
  // Button ids and tab numbers run in the same order, so kBuyTabButton + i belongs to tab i.
  // SelectTab and UpdateInteractive convert between the two by this rule.
  for (int i = 0; i < 4; ++i) {
    auto* tab = new kaMenuButton(MenuText(tabKeys[i]).c_str(), kBuyTabButton + i, 0.0f, 0.0f, sheet,
                                 mTabFont, 3, 3, 1);
    // The button contributes its caption and click area; the tab's shape comes from the picture in
    // mTabPictures that Render draws for the active tab.
    tab->SetDrawImage(false);
    // Centres each caption in its quarter of the strip: with a width of 800 around x 400 the four
    // captions stand at 100, 300, 500 and 700.
    tab->SetPosition(bgX - tabsWidth / 2.0f + tabsWidth / 8.0f + float(i) * tabsWidth / 4.0f,
                     mTabPictures[0]->GetY());
    mControls.AddCtrl(tab);
  }
  SelectTab(kBuyTab);
  return true;
}

void kaWorkshop::SelectTab(int tab) {
  mTab = std::clamp(tab, 0, 3);
  for (int i = 0; i < 4; ++i) {
    if (auto* button = dynamic_cast<kaMenuButton*>(mControls.GetCtrl(kBuyTabButton + i))) {
      button->SetFont(i == mTab ? mActiveTabFont : mTabFont);
    }
  }
}

// The money is set before Refill, which judges what can be bought by the counter's target. Setting
// current and target together keeps the counter from running. With the paid expenses reset to 0,
// the next Update charges the total that LoadFromGame brought in.
void kaWorkshop::Enter(float money) {
  mState = kSlidingIn;
  SelectTab(kBuyTab);
  mMoney.SetCurrent(money);
  mMoney.SetTarget(money);
  mLastExpensesTotal = 0.0f;
  mExpensesPaid = 0.0f;
  mDimmer->GetSprite()->SetColor(0xFF000000u);
  mDimmer->SetAlpha(0.0f);
  SlideIn();
  mExpensesTab->LoadFromGame();
  Refill();
  // The outfit is read once a visit, so a purchase, a sale or an expense
  // change keeps the colour the player chose.
  mOutfitTab->LoadFromNurse();
  // Makes the lesson start once per visit: the panel also slides in after each hospital view, and
  // that must not start it again.
  mTutorialPending = true;
}

// Must follow any replacement of action points, because the buy tab holds raw pointers to them.
// The money passed on is the counter's target, so a running counter does not make an item look
// affordable that the booked balance cannot pay.
void kaWorkshop::Refill() {
  kaTextureEntry* buttons = Texture(L"Media\\Textures\\Workshop\\machineupgradesbuttons.dds");
  kaTextureEntry* up = Texture(L"Media\\Textures\\Interfaces\\floorbuttonup.dds");
  kaTextureEntry* down = Texture(L"Media\\Textures\\Interfaces\\floorbuttondown.dds");
  if (mBuyTab) mBuyTab->Refill(mMoney.GetTarget(), mIcons.get(), mIconFrames, buttons, up, down);
  if (mSellTab) mSellTab->Refill(mIcons.get(), mIconFrames, buttons, up, down);
  if (mExpensesTab) mExpensesTab->Refresh(mMoney.GetTarget());
}

// Computes the place anew from the panel instead of shifting it: the lower edge of each picture
// rests on the panel's upper edge, whatever the picture's height.
void kaWorkshop::PlaceTabPictures() {
  const float bgX = mBackground->GetX();
  const float top = mBackground->GetY() - mBackground->GetDisplayHeight() / 2.0f;
  for (auto& picture : mTabPictures) {
    if (picture) picture->SetPosition(bgX, top - picture->GetDisplayHeight() / 2.0f);
  }
}

// Measures how far the panel moved in this frame and adds the same step to the tab panels and
// controls, so their layout relative to it is kept. Setting the panel's position elsewhere,
// without this method, would leave them behind.
void kaWorkshop::MoveWithBackground(float dt) {
  const float x = mBackground->GetX(), y = mBackground->GetY();
  mBackground->Update(dt);
  const float dx = mBackground->GetX() - x, dy = mBackground->GetY() - y;
  if (dx != 0.0f || dy != 0.0f) {
    for (kaRenderable* panel :
         {static_cast<kaRenderable*>(mBuyTab.get()), static_cast<kaRenderable*>(mSellTab.get()),
          static_cast<kaRenderable*>(mExpensesTab.get()),
          static_cast<kaRenderable*>(mOutfitTab.get())}) {
      if (panel) panel->SetPosition(panel->GetX() + dx, panel->GetY() + dy);
    }
    for (int id = kNextDay; id <= kOutfitTabButton; ++id) {
      if (auto* control = dynamic_cast<kaRenderable*>(mControls.GetCtrl(id))) {
        control->SetPosition(control->GetX() + dx, control->GetY() + dy);
      }
    }
  }
  PlaceTabPictures();
}

// Moves from wherever the panel stands: from above after Init, from below after a SlideOut. On a
// screen 600 high its centre comes to rest at 335.
void kaWorkshop::SlideIn() {
  mState = kSlidingIn;
  mNextState = kInteractive;
  const WorkshopTuning tuning = Tuning();
  mBackground->SetMovement(
      std::make_unique<kaMovementFade>(mBackground->GetX(), GetScreenHeight() / 2.0f + 35.0f,
                                       tuning.slideSpeed, tuning.slideIn, tuning.slideOut));
  mDimmer->SetFade(std::make_unique<kaFadeLinear>(tuning.dimAlpha, tuning.dimSpeed));
}

// The given state takes effect when the movement ends, so until then neither the tabs nor the
// hospital view react to input. The target lies a full panel height below the screen's lower edge,
// which puts all of the panel out of sight.
void kaWorkshop::SlideOut(int next) {
  mState = kSlidingOut;
  mNextState = next;
  const WorkshopTuning tuning = Tuning();
  mBackground->SetMovement(std::make_unique<kaMovementFade>(
      mBackground->GetX(), GetScreenHeight() + mBackground->GetDisplayHeight(), tuning.slideSpeed,
      tuning.slideIn, tuning.slideOut));
  mDimmer->SetFade(std::make_unique<kaFadeLinear>(0.0f, tuning.dimSpeed));
}

// Settles the whole total anew instead of booking differences. With funds of 1000 and a total of
// 300, 300 is paid and 700 remains; lowering the total to 100 makes 700 + 300 available again,
// pays 100 and leaves 900. With a total of 1200 all 1000 is paid, and a later credit of 400
// completes it and leaves 200.
bool kaWorkshop::PayExpenses() {
  const float total = mExpensesTab ? mExpensesTab->GetTotal() : 0.0f;
  // The funds before any expense of this visit, less what the total costs;
  // what could not be paid is not paid (so lowering a slider gives back no
  // more than it took), and is paid as soon as a sale brings the money.
  const float available = mMoney.GetTarget() + mExpensesPaid;
  const float paid = std::clamp(total, 0.0f, std::max(0.0f, available));
  // Keeps the quiet frames cheap and the counter running: without this return each frame would
  // refill the tabs, losing the selection, and would snap a counter that still scrolls after a
  // purchase to its target.
  if (total == mLastExpensesTotal && paid == mExpensesPaid) return false;
  mExpensesPaid = paid;
  const float money = std::max(0.0f, available - mExpensesPaid);
  mMoney.SetCurrent(money);
  mMoney.SetTarget(money);
  mLastExpensesTotal = total;
  Refill();
  return true;
}

// Expenses are settled before the counter advances and its text is written, so the funds box shows
// the new balance in the same frame. This part runs in each state, also during slides and in the
// hospital view.
void kaWorkshop::Update(float dt) {
  MoveWithBackground(dt);
  PayExpenses();
  mMoney.Update(dt);
  if (auto* funds = dynamic_cast<kaMenuButtonAttach*>(mControls.GetCtrl(kFunds))) {
    funds->SetAttachedText(kaFont::Format(L"%.0f", double(mMoney.GetCurrent())));
  }
  mDimmer->Update(dt);
  switch (mState) {
    case kSlidingIn:
    case kSlidingOut:
      if (!mBackground->GetMovement() || mBackground->IsMovementDone()) {
        const bool wasSlidingIn = mState == kSlidingIn;
        mState = mNextState;
        if (wasSlidingIn && mTutorialPending) {
          GetTutorial()->StartWorkshop();
          mTutorialPending = false;
        }
      }
      break;
    case kInteractive:
      UpdateInteractive(dt);
      break;
    case kPlacing:
    case kSelling:
      UpdateHospitalView(dt);
      break;
    // In kDone the visit is over and nothing more reacts; the owner can learn this from GetState.
    default:
      break;
  }
}

// Asking has side effects: an accepted click on a tab can advance the lesson, so call this once
// per click and only for a real click.
bool kaWorkshop::PassesTutorialGate(int control) {
  kaTutorial* tutorial = GetTutorial();
  if (!tutorial->IsActive()) return true;
  const int step = tutorial->GetStep();
  switch (control) {
    case kNextDay:
      // In these steps the next day is held back only as long as the lesson can still be done.
      if (!StepIn(step, {21203, 21701, 22102, 22103, 22105, 22106, 22602, 23202})) return true;
      // A lesson that cannot be followed (nothing to pay or to sell) does
      // not keep the player in the workshop.
      return !LessonCanGoOn(step);
    case kBuyTabButton:
      if (StepIn(step, {21203, 21701, 22102, 22103, 22105, 22602, 23202})) return false;
      if (step == 22106) tutorial->SetStep(22107);
      return true;
    case kSellTabButton:
      if (StepIn(step, {21203, 21701, 22103, 22105, 22106, 22602, 23202})) return false;
      if (step == 22102) tutorial->SetStep(22103);
      return true;
    case kExpensesTabButton:
      if (StepIn(step, {21203, 22102, 22103, 22105, 22106})) return false;
      // These steps ask for the expenses tab, so opening it completes them, as from 21701 to
      // 21702.
      if (StepIn(step, {21701, 22602, 23202})) {
        tutorial->HideArrows();
        tutorial->SetStep(step + 1);
      }
      return true;
    case kOutfitTabButton:
      return !StepIn(step, {21203, 21701, 22102, 22103, 22105, 22106, 22602, 23202});
    default:
      return true;
  }
}

// Steps that are not named here count as possible, so in those PassesTutorialGate goes on refusing
// the next day.
bool kaWorkshop::LessonCanGoOn(int step) const {
  // The grid holds still in this step: only the item it shows first can be bought.
  if (step == 21203) {
    const hgeGUIObject* buy =
        mBuyTab ? mBuyTab->GetControls().GetCtrl(kaWorkshopBuyScreen::kBuy) : nullptr;
    return buy && buy->bEnabled;
  }
  if (StepIn(step, {22102, 22103, 22105})) return mSellTab && !mSellTab->GetEntries().empty();
  return true;
}

void kaWorkshop::UpdateInteractive(float dt) {
  kaTutorial* tutorial = GetTutorial();
  // While a tutorial window is open neither the controls nor the tabs are updated; step 11118 is
  // exempt.
  if (tutorial->IsActive() && tutorial->GetStep() != 11118 && !tutorial->IsWindowClosed()) return;
  const int id = mControls.Update(dt);
  if (id == kNextDay) {
    if (PassesTutorialGate(id)) {
      // Returning here keeps the active tab from handling the same frame's input after the visit
      // has ended.
      Leave();
      return;
    }
  } else if (id >= kBuyTabButton && id <= kOutfitTabButton) {
    if (PassesTutorialGate(id)) SelectTab(id - kBuyTabButton);
  }
  switch (mTab) {
    case kBuyTab:
      mBuyTab->Update(dt);
      if (mBuyTab->WasBuyClicked()) {
        SlideOut(kPlacing);
        StartPlacing();
      }
      break;
    case kSellTab:
      mSellTab->Update(dt);
      if (mSellTab->WasSellClicked()) {
        SlideOut(kSelling);
        StartSelling();
      }
      break;
    case kExpensesTab:
      mExpensesTab->Update(dt);
      break;
    default:
      mOutfitTab->Update(dt);
      break;
  }
}

// Fills each empty place with a clone of the bought item, so the player sees it blinking wherever
// it can go; FinishPlacing later undoes the places not chosen. Hidden items that are already of
// the bought kind are kept and merely shown. The price leaves the target at once, so the counter
// scrolls down, and a cancel adds it back.
void kaWorkshop::StartPlacing() {
  mViewType = mBuyTab->GetSelectedType();
  const kaActionPoint* prototype = GetActionPointCatalogue()->GetPrototype(mViewType);
  mViewPrice = prototype ? prototype->GetPrice() : 0.0f;
  mCandidates = mBuyTab->GetCandidates();
  kaGame* game = GetGame();
  for (kaActionPoint*& candidate : mCandidates) {
    if (!prototype || !dynamic_cast<kaActionPointEmpty*>(candidate)) continue;
    kaLevel* floor = game->GetFloor(candidate->GetFloor());
    kaActionPoint* bought = floor ? floor->ReplaceWithClone(candidate->GetId(), *prototype) : nullptr;
    // The clone has replaced the old point on its floor, so the list must follow it or it would
    // keep a pointer to a deleted point.
    if (bought) candidate = bought;
  }
  mMoney.SetTarget(mMoney.GetTarget() - mViewPrice);
  EnterHospitalView();
}

// Credits the sale before an item is chosen, and a cancel takes the credit back. Raising current
// and target by the same amount shows the credit at once without disturbing a counter that is
// still running. Unpaid expenses may use the credit in the next Update.
void kaWorkshop::StartSelling() {
  mViewType = mSellTab->GetSelectedType();
  const kaActionPoint* prototype = GetActionPointCatalogue()->GetPrototype(mViewType);
  mViewPrice = prototype ? prototype->GetPrice() : 0.0f;
  mCandidates = mSellTab->GetPlacedPoints(mViewType);
  mMoney.SetCurrent(mMoney.GetCurrent() + mViewPrice * SellbackShare());
  mMoney.SetTarget(mMoney.GetTarget() + mViewPrice * SellbackShare());
  EnterHospitalView();
}

void kaWorkshop::EnterHospitalView() {
  SetCandidates(true, true);
  kaGame* game = GetGame();
  // Has to be saved before SetState overwrites it, as ReturnFromHospital restores it.
  mGameStateBefore = game->GetState();
  game->SetState(kaGame::kWorkshopView);
  kaHUD* hud = GetHUD();
  hud->mode = kaHUD::kModeWorkshop;
  hud->SetMenuButtonCaption(kaHUD::kCaptionCancel);
}

void kaWorkshop::SetCandidates(bool blink, bool visible) {
  for (kaActionPoint* candidate : mCandidates) {
    candidate->SetBlink(blink);
    candidate->SetVisible(visible);
  }
}

// The new place keeps the id and floor of the old point. It is hidden because the buy tab accepts
// only hidden points as candidates, so this is what lets the place be offered again. Callers must
// not touch the point afterwards.
void kaWorkshop::MakeEmptyPlace(kaActionPoint* point) {
  kaLevel* floor = GetGame()->GetFloor(point->GetFloor());
  kaActionPoint* prototype = GetActionPointCatalogue()->GetPrototype(0);
  if (!floor || !prototype) return;
  if (kaActionPoint* empty = floor->ReplaceWithClone(point->GetId(), *prototype)) {
    empty->SetBlink(false);
    empty->SetVisible(false);
  }
}

// Visibility carries the decision: a candidate still visible is the bought item and stays, the
// hidden ones turn back into empty places. After a cancel all are hidden, so all are undone.
// Comfort items are not replaced; hidden, they keep their type and can be bought later.
void kaWorkshop::FinishPlacing() {
  if (!IsComfortItemType(mViewType)) {
    for (kaActionPoint* candidate : mCandidates) {
      if (!candidate->IsVisible()) MakeEmptyPlace(candidate);
    }
  }
  mCandidates.clear();
  ReturnFromHospital();
}

void kaWorkshop::ReturnFromHospital() {
  // Back to the state the view was entered from.
  GetGame()->SetState(mGameStateBefore);
  kaHUD* hud = GetHUD();
  hud->mode = kaHUD::kModeNormal;
  hud->SetMenuButtonCaption(kaHUD::kCaptionMenu);
  SlideIn();
}

// Hides the sold item and leaves the others standing. A sold comfort item just stays hidden, while
// other kinds give way to an empty place. That comes last, since the chosen point is gone
// afterwards.
void kaWorkshop::SellChosen(kaActionPoint* chosen) {
  for (kaActionPoint* candidate : mCandidates) {
    candidate->SetBlink(false);
    candidate->SetVisible(candidate != chosen);
  }
  mCandidates.clear();
  if (!IsComfortItemType(chosen->GetType())) MakeEmptyPlace(chosen);
}

void kaWorkshop::UpdateHospitalView(float dt) {
  kaGame* game = GetGame();
  kaHUD* hud = GetHUD();
  game->Update(dt);
  hud->Update(dt);
  const int clicked = hud->clickedId;
  // Clearing the id makes each click count once; otherwise the next frame could act on it again.
  hud->clickedId = kaHUD::kNone;
  if (clicked == kaHUD::kFloorUp) {
    game->FloorUp();
  } else if (clicked == kaHUD::kFloorDown) {
    game->FloorDown();
  } else if (clicked == kaHUD::kMenuButton) {
    kaTutorial* tutorial = GetTutorial();
    if (tutorial->IsActive() && StepIn(tutorial->GetStep(), {21203, 21204, 21701, 22102, 22103,
                                                             22104, 22105, 22106, 22602, 23202})) {
      return;
    }
    if (mState == kPlacing) {
      // Hiding all candidates first tells FinishPlacing that none was chosen.
      SetCandidates(false, false);
      FinishPlacing();
      mMoney.SetTarget(mMoney.GetTarget() + mViewPrice);
    } else {
      SetCandidates(false, true);
      mCandidates.clear();
      ReturnFromHospital();
      // Only the target drops, and it may go below zero until PayExpenses settles it. Say funds 0,
      // a total of 300 with 100 paid, and a credit of 200: the expenses rise to 300 paid. The
      // cancel sets the target to -200, so -200 + 300 leaves 100 available, 100 stays paid and the
      // funds are 0.
      mMoney.SetTarget(mMoney.GetTarget() - mViewPrice * SellbackShare());
      // Expenses the credit had paid are unpaid again.
      if (PayExpenses()) return;
    }
    Refill();
  }
}

void kaWorkshop::MouseClick(float x, float y) {
  if (mState != kPlacing && mState != kSelling) return;
  kaGame* game = GetGame();
  float point[2] = {0.0f, 0.0f};
  game->ScreenToFloor(point, x, y);
  // Candidates are tested in an 800 wide layout centred on the screen, so the left margin is taken
  // off: 112 on a screen 1024 wide.
  point[0] -= (GetScreenWidth() - 800.0f) / 2.0f;
  kaActionPoint* chosen = nullptr;
  for (kaActionPoint* candidate : mCandidates) {
    // Candidates on other floors are not in view, so they must not catch the click. Where two
    // overlap, the first in the list wins.
    if (candidate->GetFloor() == game->GetCurrentFloor() &&
        candidate->HitTest(point[0], point[1])) {
      chosen = candidate;
      break;
    }
  }
  if (!chosen) return;
  chosen->SetBlink(false);
  kaTutorial* tutorial = GetTutorial();
  if (mState == kPlacing) {
    GetSound()->PlaySound(mPlaceSound, kPlaceSoundFile, false, false);
    for (kaActionPoint* candidate : mCandidates) {
      candidate->SetBlink(false);
      // Leaves only the chosen item visible, which is how FinishPlacing knows what to keep.
      candidate->SetVisible(candidate == chosen);
    }
    FinishPlacing();
    if (tutorial->IsActive() && tutorial->GetStep() == 21204) tutorial->SetStep(21205);
  } else {
    GetSound()->PlaySound(mSellSound, kSellSoundFile, false, false);
    SellChosen(chosen);
    ReturnFromHospital();
    if (tutorial->IsActive()) {
      if (tutorial->GetStep() == 22104) {
        tutorial->SetStep(22105);
      } else if (tutorial->GetStep() == 22105) {
        tutorial->SetStep(22106);
      }
    }
  }
  // The choice has replaced points on the floors, so the tabs must drop their old pointers before
  // they are used again.
  Refill();
}

// The slider settings and the nurse's colour are written back here, at the end of the visit; until
// then the tabs hold them. Without a nurse the colour is dropped.
void kaWorkshop::Leave() {
  SlideOut(kDone);
  mExpensesTab->StoreToGame();
  if (kaNurse* nurse = GetNursePath()->GetNurse()) {
    const std::array<float, 4> colour = mOutfitTab->GetColor();
    nurse->SetColor(colour[0], colour[1], colour[2], 1.0f);
  }
}

kaRenderable* kaWorkshop::ActivePanel() const {
  switch (mTab) {
    case kBuyTab:
      return mBuyTab.get();
    case kSellTab:
      return mSellTab.get();
    case kExpensesTab:
      return mExpensesTab.get();
    default:
      return mOutfitTab.get();
  }
}

void kaWorkshop::Render() {
  // While the player chooses in the hospital, the panel and the dimmer must not cover it.
  if (mState == kPlacing || mState == kSelling) return;
  mDimmer->Render();
  mBackground->Render();
  if (mTabPictures[size_t(mTab)]) mTabPictures[size_t(mTab)]->Render();
  if (kaRenderable* panel = ActivePanel()) panel->RenderAt(0.0f, 0.0f);
  // Drawn last, so the tab captions and buttons lie over the pictures and the panel.
  mControls.Render();
}
