/*
 * Runs the in-stage display as one lazily made object that joins the meter, clock, stars, alerts,
 * money counter, floor arrows and two buttons. Update steps these parts and leaves the frame's
 * click in clickedId, while Render picks by mode which layers are drawn. Game code feeds it
 * through AddMoney and AddSatisfaction, which move targets rather than the shown values. The
 * constructor fetches fonts, textures and globals, so those services must be running before the
 * first GetHUD.
 */
#include "hud/kaHUD.h"

#include <algorithm>
#include <cmath>

#include "assets/kaFont.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "data/kaGlobals.h"
#include "data/kaStringTable.h"
#include "kaEngine.h"
#include "particles/kaParticles.h"
#include "session/kaGame.h"
#include "tutorial/kaTutorial.h"
#include "ui/kaMenuButton.h"

namespace {

// Made on first use, deleted by DeleteHUD: nothing of it outlives the
// services it uses.
kaHUD* gHUD = nullptr;

constexpr uint32_t kWhite = 0xFFFFFFFFu;
// Right-aligned (the vertical bits only tell boxes apart).
constexpr int kTextAlign = kaFont::kAlignRight | kaFont::kAlignMiddle;

kaTextureEntry* Texture(const wchar_t* name) { return GetTextureManager()->GetTexture(name); }

std::wstring Text(const wchar_t* key) { return GetStringTable()->GetString(key); }

// Texture filtering on for a while; the old setting comes back with it.
class FilterOn {
 public:
  // The old setting is read before it is changed, so nested guards unwind in the right order.
  // Without an engine both ends do nothing.
  FilterOn() : mEngine(GetEngine()) {
    if (!mEngine) return;
    mWas = mEngine->System_GetStateBool(hgeState::TextureFilter);
    mEngine->System_SetStateBool(hgeState::TextureFilter, true);
  }
  ~FilterOn() {
    if (mEngine) mEngine->System_SetStateBool(hgeState::TextureFilter, mWas);
  }
  // A copy would put the old setting back a second time, when it dies.
  FilterOn(const FilterOn&) = delete;
  FilterOn& operator=(const FilterOn&) = delete;

 private:
  HGE* mEngine;
  bool mWas = false;
};

}  // namespace

// The stars and alerts take the meter's width here, so mMeter has to be declared before them:
// members are built in declaration order.
kaHUD::kaHUD()
    : mMoney(0.0f, 0.0f, false, 0.0f, GetGlobalFloat(L"kaHUD", L"MoneyRaisePerSecond")),
      mStars(mMeter.GetDisplayWidth()),
      mAlerts(mMeter.GetDisplayWidth()) {
  mMoney.SetRisingSound(kMoneySound);
  kaFontCache* fonts = GetFontCache();
  mTextFont = fonts->GetFont(L"Media\\fonts\\arial.fnt", kWhite);
  mButtonFont = fonts->GetFont(L"Media\\fonts\\20_pink.fnt", kWhite);

  const float w = GetScreenWidth();
  const float h = GetScreenHeight();
  // Positions are laid out for a screen 600 high. At 1200 the factor is 2 and the money effect
  // sits at 400, 100.
  const float s = h / 600.0f;
  mMoneyEffect = std::make_unique<kaParticles>(
      Texture(L"Media\\Textures\\particles.dds"), 200.0f * s, 50.0f * s,
      L"Media\\Particles\\hudexplosion.psi", 32.0f, 32.0f, 32.0f, 32.0f, 0);
  mEndlessMarker =
      std::make_unique<kaObject>(Texture(L"Media\\Textures\\Interfaces\\Infinite.dds"), 0.0f, 0.0f);
  // The pivot is the top-right corner, so the marker ends at the same right edge as the objective
  // count whose place it takes.
  mEndlessMarker->SetPivot(1.0f, 0.0f);

  kaTextureEntry* sheet = Texture(L"Media\\Textures\\gui\\montage_mediobutton.dds");
  auto* menu = new kaMenuButton(Text(L"ButtonMenu").c_str(), kMenuButton, 0.0f, 0.0f, sheet,
                                mButtonFont, 3, 3, 1);
  // Positions are button centres: half the button's size in from the edges puts it flush in the
  // bottom-right corner.
  menu->SetPosition(w - menu->GetWidth() / 2.0f, h - menu->GetHeight() / 2.0f);
  menu->UpdateRect();
  auto* skip = new kaMenuButton(Text(L"ButtonSkipTutorial").c_str(), kSkipTutorialButton, 0.0f,
                                0.0f, sheet, mButtonFont, 3, 3, 1);
  skip->SetPosition(skip->GetWidth() / 2.0f, h - skip->GetHeight() / 2.0f);
  skip->UpdateRect();
  // Hidden until Update finds the tutorial active in normal mode.
  skip->bVisible = false;
  skip->bEnabled = false;
  mGui.AddCtrl(menu);
  mGui.AddCtrl(skip);
}

kaHUD::~kaHUD() = default;

kaMenuButton* kaHUD::GetMenuButton() const {
  return dynamic_cast<kaMenuButton*>(mGui.GetCtrl(kMenuButton));
}

kaMenuButton* kaHUD::GetSkipTutorialButton() const {
  return dynamic_cast<kaMenuButton*>(mGui.GetCtrl(kSkipTutorialButton));
}

void kaHUD::Update(float dt) {
  mMeter.value.Update(dt);
  mClock.UpdateAngle();
  mAlerts.Update(dt);
  mMoney.Update(dt);
  mMoneyEffect->Update(dt);
  // Set before the GUI steps, so a button hidden in this frame can't be clicked in it.
  if (kaMenuButton* skip = GetSkipTutorialButton()) {
    const bool shown = GetTutorial()->IsActive() && mode == kModeNormal;
    skip->bVisible = shown;
    skip->bEnabled = shown;
  }
  const int id = mGui.Update(dt);
  clickedId = id == kMenuButton || id == kSkipTutorialButton ? id : kNone;
  // The arrows are stepped even when a button was clicked; their id counts only if neither the
  // menu nor the skip button was.
  const int floorId = mFloorButtons.Update(dt);
  if (clickedId <= 0) clickedId = floorId;
}

void kaHUD::AddMoney(float amount) {
  // Adds to the target, not to the shown amount, so gains that arrive while the counter is still
  // running add up.
  mMoney.SetTarget(mMoney.GetTarget() + amount);
  // A zero amount fires no burst; a loss does, just like a gain.
  if (std::fabs(amount) > 1e-6f) {
    // Living particles are kept and the emission starts afresh, so quick gains overlap instead of
    // cutting each other off.
    mMoneyEffect->GetParticleSystem()->Stop(false);
    mMoneyEffect->GetParticleSystem()->Fire();
    mMoneyEffect->SetActive(true);
  }
}

void kaHUD::AddSatisfaction(float amount) {
  // With a maximum of 100, a target of 90 and an amount of 20, the target becomes 100 and the
  // surplus is lost.
  mMeter.value.SetTarget(std::min(mMeter.value.GetTarget() + amount, mMeter.maximum));
}

bool kaHUD::IsMouseOverControl(float x, float y) {
  kaMenuButton* menu = GetMenuButton();
  // A pressed button still counts when the mouse has slid off it, so the rest of that press stays
  // with the display.
  if (menu && (menu->HitTest(x, y) || menu->IsPressed())) return true;
  kaMenuButton* skip = GetSkipTutorialButton();
  // A shown skip button that is missed still leaves the floor arrows to test:
  // a press on them never reaches the floor, tutorial or not.
  if (skip && skip->bVisible && (skip->HitTest(x, y) || skip->IsPressed())) return true;
  return mFloorButtons.GetUp()->HitTest(x, y) || mFloorButtons.GetDown()->HitTest(x, y);
}

void kaHUD::Reset() {
  treatedCount = 0;
  objectiveCount = 0;
  leftCount = 0;
  // Current and target are both cleared, so the old sum does not count down into the new stage.
  mMoney.SetCurrent(0.0f);
  mMoney.SetTarget(0.0f);
  mMeter.value.SetTarget(0.0f);
  mClock.elapsed = mClock.total > 0.0f ? 0.0f : mClock.total;
  mAlerts.Clear();
  mMeter.expert = 0;
}

void kaHUD::SetMenuButtonCaption(int caption, int button) {
  // Indexed by the caption constants: the order must match them, and kCaptionCancel must stay the
  // last index.
  static const wchar_t* const kKeys[] = {L"ButtonMenu", L"ButtonOk", L"ButtonContinue",
                                         L"ButtonCancel"};
  if (caption < 0 || caption > kCaptionCancel) return;
  if (auto* control = dynamic_cast<kaMenuButton*>(mGui.GetCtrl(button))) {
    control->SetText(Text(kKeys[caption]));
  }
}

void kaHUD::RenderGui() {
  FilterOn filter;
  mGui.Render();
}

void kaHUD::RenderParts() {
  {
    // The block ends the filtering before the texts are printed, so the numbers are drawn with the
    // setting that was there before.
    FilterOn filter;
    mMeter.Render();
    mClock.Render();
    mStars.Render();
    mFloorButtons.Render();
  }
  mCamera.Apply();
  const float s = GetScreenHeight() / 600.0f;
  if (mTextFont) {
    mTextFont->Printf(244.0f * s, 19.0f * s, kTextAlign, L"%.0f", double(mMoney.GetCurrent()));
    mTextFont->Printf(175.0f * s, 73.0f * s, kTextAlign, L"%d", treatedCount);
  }
  const kaGame* game = FindGame();
  // Without a game the campaign layout is used and the objective count is printed. A mode that is
  // neither campaign nor endless shows nothing in that place.
  const int gameMode = game ? game->GetMode() : kaGame::kModeCampaign;
  if (gameMode == kaGame::kModeCampaign) {
    if (mTextFont) mTextFont->Printf(244.0f * s, 73.0f * s, kTextAlign, L"%d", objectiveCount);
  } else if (gameMode == kaGame::kModeEndless) {
    mEndlessMarker->SetPosition(244.0f * s, 75.0f * s);
    mEndlessMarker->Render();
  }
  mMoneyEffect->Render();
}

void kaHUD::Render() {
  mCamera.Apply();
  // The order is the layering: alerts lie under the parts, the buttons over them and the letter on
  // top. Workshop mode leaves out the alerts.
  switch (mode) {
    case kModeNormal:
    case kModeLetter:
      mAlerts.Render();
      RenderParts();
      RenderGui();
      if (kaGame* game = FindGame()) game->RenderLetter();
      // The letter may have set other coordinates, so the display's camera is applied again for
      // what is drawn next.
      mCamera.Apply();
      break;
    case kModeWorkshop:
      RenderParts();
      RenderGui();
      break;
    case kModeButtonsOnly:
      RenderGui();
      break;
    default:
      break;
  }
}

kaHUD* GetHUD() {
  if (!gHUD) gHUD = new kaHUD();
  return gHUD;
}

void DeleteHUD() {
  kaHUD* hud = gHUD;
  // The pointer is cleared first, so nothing called during the deletion can reach the dying
  // display. A second call deletes null, which does nothing.
  gHUD = nullptr;
  delete hud;
}
