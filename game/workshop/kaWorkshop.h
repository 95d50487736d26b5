// The workshop between two days of the campaign: a panel slides down over
// the dimmed hospital with four tabs (buy, sell, expenses, outfit), the
// funds and a button that starts the next day. Buying and selling end in the
// hospital view: the panel slides away, the places a bought item can take
// (or the items of the kind to sell) blink on the floors, and the player
// clicks one of them, or cancels with the head-up display's menu button.
//
// States: 0 slide in, 1 interactive, 2 placing a bought item, 3 choosing the
// item to sell, 4 slide out, 5 done.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "hgeGUI.h"
#include "scene/kaScrollNumber.h"
#include "workshop/kaWorkshopSellScreen.h"

class kaActionPoint;
class kaFont;
class kaObject;
class kaObjectAnimation;
class kaWorkshopBuyScreen;
class kaWorkshopExpenses;
class kaWorkshopNurseColor;

class kaWorkshop {
 public:
  enum State {
    kSlidingIn = 0,
    kInteractive = 1,
    kPlacing = 2,
    kSelling = 3,
    kSlidingOut = 4,
    kDone = 5,
  };
  enum Tab { kBuyTab = 0, kSellTab = 1, kExpensesTab = 2, kOutfitTab = 3 };
  enum ControlId {
    kNextDay = 1,
    kFunds = 2,
    kBuyTabButton = 3,
    kSellTabButton = 4,
    kExpensesTabButton = 5,
    kOutfitTabButton = 6,
  };

  kaWorkshop();
  ~kaWorkshop();
  kaWorkshop(const kaWorkshop&) = delete;
  kaWorkshop& operator=(const kaWorkshop&) = delete;

  // The panel above the screen, the tabs, the pictures and the controls.
  bool Init();
  // A visit with these funds: the panel slides in on the buy tab.
  void Enter(float money);
  // The tabs read the hospital, the money and the sliders again.
  void Refill();
  void Update(float dt);
  void Render();
  // A press in the hospital view (states 2 and 3) picks a blinking place or item.
  void MouseClick(float x, float y);

  int GetState() const { return mState; }
  int GetTab() const { return mTab; }
  float GetMoneyTarget() const { return mMoney.GetTarget(); }
  float GetMoneyShown() const { return mMoney.GetCurrent(); }
  hgeGUI& GetControls() { return mControls; }
  kaObject* GetBackground() const { return mBackground.get(); }
  kaWorkshopBuyScreen* GetBuyTab() const { return mBuyTab.get(); }
  kaWorkshopSellScreen* GetSellTab() const { return mSellTab.get(); }
  kaWorkshopExpenses* GetExpensesTab() const { return mExpensesTab.get(); }
  kaWorkshopNurseColor* GetOutfitTab() const { return mOutfitTab.get(); }
  const kaIconFrameTable& GetIconFrames() const { return mIconFrames; }
  // The blinking places or items of the hospital view.
  const std::vector<kaActionPoint*>& GetCandidates() const { return mCandidates; }

 private:
  void SelectTab(int tab);
  void MoveWithBackground(float dt);
  void PlaceTabPictures();
  void SlideIn();
  void SlideOut(int next);
  void UpdateInteractive(float dt);
  void UpdateHospitalView(float dt);
  void StartPlacing();
  void StartSelling();
  void FinishPlacing();
  void ReturnFromHospital();
  void SellChosen(kaActionPoint* chosen);
  void Leave();
  // The active tab's panel as a renderable.
  kaRenderable* ActivePanel() const;
  // Money and expenses: the expenses tab's total is paid from the funds,
  // never more than the funds and the expenses already paid hold; true when
  // the money changed (the tabs are refilled then).
  bool PayExpenses();
  // The candidates blink and show; the session and the head-up display
  // switch to the hospital view.
  void EnterHospitalView();
  void SetCandidates(bool blink, bool visible);
  // Turns a point into a hidden empty place of its floor (a bed place after
  // a bed); the point is deleted.
  static void MakeEmptyPlace(kaActionPoint* point);
  // The tutorial holds the workshop to its lesson in some steps: false when
  // the control is to be ignored; advancing steps change the lesson.
  bool PassesTutorialGate(int control);
  // The lesson of that step can be done: its purchase or its sale.
  bool LessonCanGoOn(int step) const;

  unsigned int mPlaceSound = 0;
  unsigned int mSellSound = 0;
  int mTab = kBuyTab;
  int mState = kSlidingIn;
  int mNextState = kInteractive;
  kaIconFrameTable mIconFrames{};
  std::unique_ptr<kaObjectAnimation> mIcons;
  std::unique_ptr<kaObject> mBackground;
  std::unique_ptr<kaObject> mDimmer;
  hgeGUI mControls;
  kaFont* mValueFont = nullptr;
  kaFont* mButtonFont = nullptr;
  kaFont* mTabFont = nullptr;
  kaFont* mActiveTabFont = nullptr;
  kaFont* mLabelFont = nullptr;
  std::unique_ptr<kaWorkshopBuyScreen> mBuyTab;
  std::unique_ptr<kaWorkshopSellScreen> mSellTab;
  std::unique_ptr<kaWorkshopExpenses> mExpensesTab;
  std::unique_ptr<kaWorkshopNurseColor> mOutfitTab;
  std::array<std::unique_ptr<kaObject>, 4> mTabPictures;
  kaScrollNumber mMoney;
  float mLastExpensesTotal = 0.0f;
  // What the expenses took from the funds of this visit.
  float mExpensesPaid = 0.0f;
  bool mTutorialPending = false;

  // The hospital view's visit.
  std::vector<kaActionPoint*> mCandidates;
  int mViewType = 0;
  float mViewPrice = 0.0f;
  int mGameStateBefore = 2;
};
