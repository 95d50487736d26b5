/*
 * Holds two panels, each with its own set of controls, and works on one pair at a time through
 * mCurrentPanel, mCurrentControls and mControlCount. Init builds both pairs and must succeed
 * before Show, which picks the pair for the day's mode, fills in the texts and starts the slide.
 * Update moves the panel, shifts its controls by the same distance and ends each slide when the
 * panel's movement is done. OK is read only in kShown and starts the slide out; kDone then tells
 * the caller to go on.
 */
#include "screens/kaLevelDescription.h"

#include <cmath>

#include "assets/kaFont.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "kaEngine.h"
#include "menus/kaMenuCommon.h"
#include "scene/kaCamera.h"
#include "scene/kaObject.h"
#include "screens/kaScreenDim.h"
#include "screens/kaSlideTuning.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMenuButtonAttach.h"

namespace {

constexpr float kOkInset = 10.0f;
constexpr float kRowsTop = 310.0f;
constexpr float kRowStepFactor = 1.75f;
constexpr float kRowLiftFactor = 3.25f;
constexpr float kValueBoxGap = -20.0f;  // the value box tucks under the caption's end
constexpr float kTitleTop = 200.0f;
constexpr float kTextTop = 20.0f;
// The description's margins and box height, by panel.
constexpr float kCampaignMargin = 100.0f, kCampaignTextHeight = 140.0f;
constexpr float kEndlessMargin = 50.0f, kEndlessTextHeight = 200.0f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// The panel's eased slide borrows the workshop's values.
const kaSlideTuning& Slide() {
  // Read once, at the first slide, and kept for the rest of the run: later changes to these
  // settings have no effect here.
  static const kaSlideTuning tuning =
      kaSlideTuning::Read(L"kaWorkshop", L"BackSlideSpeed", L"BackMoveFadeIn", L"BackMoveFadeOut");
  return tuning;
}

kaTextureEntry* Texture(const wchar_t* name) { return GetTextureManager()->GetTexture(name); }

// GetX and GetY give the panel's centre, so half the displayed size leads to its edge: 400 high
// and centred at y 360, its top is at 160.
float Left(const kaObject* panel) { return panel->GetX() - panel->GetDisplayWidth() / 2.0f; }
float Top(const kaObject* panel) { return panel->GetY() - panel->GetDisplayHeight() / 2.0f; }

// Centred across the screen, just above its top edge.
std::unique_ptr<kaObject> MakePanel(const wchar_t* picture) {
  auto panel = std::make_unique<kaObject>(Texture(picture), GetScreenWidth() / 2.0f, 0.0f);
  // Set in a second step because the height comes from the finished object. The centre goes up a
  // full height, so a panel 400 high has its lower edge at -200.
  panel->SetY(-panel->GetDisplayHeight());
  return panel;
}

}  // namespace

kaLevelDescription::kaLevelDescription() = default;

kaLevelDescription::~kaLevelDescription() = default;

bool kaLevelDescription::Init() {
  kaFontCache* fonts = GetFontCache();
  // Fonts come before the panels, whose buttons and rows are handed these pointers as they are
  // made.
  mTitleFont = fonts->GetFont(L"Media\\fonts\\24_blue.fnt", kWhite);
  mButtonFont = fonts->GetFont(L"Media\\fonts\\20_pink.fnt", kWhite);
  mCaptionFont = fonts->GetFont(L"Media\\fonts\\20_blue.fnt", kWhite);
  // The plain font's glyphs are white: dark on the pale panels and value boxes.
  mValueFont = fonts->GetFont(L"Media\\fonts\\arial.fnt", kNameColour);
  mTitle = MenuText(L"Objectives");
  mDim = std::make_unique<kaScreenDim>();
  if (!BuildObjectivesPanel() || !BuildDescriptionPanel()) return false;
  mCurrentPanel = mObjectivesPanel.get();
  mCurrentControls = mObjectivesControls.get();
  mControlCount = kFunds + 1;
  mState = kDone;
  return true;
}

void kaLevelDescription::AddOkButton(kaObject* panel, hgeGUI* controls) {
  const float s = GetScreenScale();
  auto* ok =
      new kaMenuButton(MenuText(L"ButtonOk").c_str(), kOk, 0.0f, 0.0f,
                       Texture(L"Media\\Textures\\gui\\DAMINIBUTTONS.dds"), mButtonFont, 3, 3, 1);
  // Placed only now because the corner position needs the button's own size. The position is the
  // button's centre: half its size plus the inset, taken from the panel's right and lower edges,
  // leaves a gap of 10 at scale 1.
  ok->SetPosition(Left(panel) + panel->GetDisplayWidth() - ok->GetWidth() / 2.0f - kOkInset * s,
                  Top(panel) + panel->GetDisplayHeight() - ok->GetHeight() / 2.0f - kOkInset * s);
  controls->AddCtrl(ok);
}

bool kaLevelDescription::BuildObjectivesPanel() {
  const float s = GetScreenScale();
  mObjectivesPanel = MakePanel(L"Media\\Textures\\gui\\menuObjectives.dds");
  mObjectivesControls = std::make_unique<hgeGUI>();
  kaObject* panel = mObjectivesPanel.get();
  AddOkButton(panel, mObjectivesControls.get());

  kaTextureEntry* sheet = Texture(L"Media\\Textures\\gui\\montage_mediobutton.dds");
  kaTextureEntry* box = Texture(L"Media\\Textures\\gui\\insertbuttonSmall.dds");
  auto makeRow = [&](int id, const wchar_t* caption) {
    auto* row = new kaMenuButtonAttach(sheet, id, MenuText(caption).c_str(), panel->GetX(), 0.0f,
                                       mCaptionFont, box, mValueFont, L"", false, false);
    row->SetGap(kValueBoxGap * s);
    row->bStatic = true;  // shows a value, takes no click
    // The caption stands on the panel itself: blue on the blue face would not read.
    row->SetDrawImage(false);
    mObjectivesControls->AddCtrl(row);
    return row;
  };
  kaMenuButtonAttach* patients = makeRow(kPatients, L"ButtonPatients");
  kaMenuButtonAttach* funds = makeRow(kFunds, L"ButtonFunds");
  const float h = patients->GetHeight();
  // kRowsTop is an anchor below both row positions, not the first row's place. At scale 1 with
  // rows 70 high, the patients row lands 310 - 80 + 21.5 = 251.5 below the panel's top, and the
  // funds row 70 / 1.75 = 40 further down.
  const float y = Top(panel) + kRowsTop * s - 2.0f * h / kRowStepFactor + h / kRowLiftFactor;
  patients->SetY(y);
  funds->SetY(y + h / kRowStepFactor);
  return true;
}

bool kaLevelDescription::BuildDescriptionPanel() {
  mDescriptionPanel = MakePanel(L"Media\\Textures\\gui\\messagebox.dds");
  mDescriptionControls = std::make_unique<hgeGUI>();
  AddOkButton(mDescriptionPanel.get(), mDescriptionControls.get());
  return true;
}

kaMenuButton* kaLevelDescription::GetOkButton() const {
  return mCurrentControls ? dynamic_cast<kaMenuButton*>(mCurrentControls->GetCtrl(kOk)) : nullptr;
}

kaMenuButtonAttach* kaLevelDescription::GetPatientsRow() const {
  return mObjectivesControls
             ? dynamic_cast<kaMenuButtonAttach*>(mObjectivesControls->GetCtrl(kPatients))
             : nullptr;
}

kaMenuButtonAttach* kaLevelDescription::GetFundsRow() const {
  return mObjectivesControls
             ? dynamic_cast<kaMenuButtonAttach*>(mObjectivesControls->GetCtrl(kFunds))
             : nullptr;
}

// The hospital index counts from 0 and the key from 1, while the stage number goes in unchanged:
// index 0 and stage 3 give Hospital1_Level3_Description.
std::wstring kaLevelDescription::DescriptionKey(bool endless, int hospitalIndex, int stageNumber) {
  if (endless) return L"EndlessDescription";
  return L"Hospital" + std::to_wstring(hospitalIndex + 1) + L"_Level" +
         std::to_wstring(stageNumber) + L"_Description";
}

void kaLevelDescription::Show(const std::wstring& textKey, const kaDayObjectives& day) {
  if (!mObjectivesPanel) return;
  mState = kSlidingIn;
  if (day.endless) {
    mCurrentPanel = mDescriptionPanel.get();
    mCurrentControls = mDescriptionControls.get();
    // One past the last id to move: 2 covers OK alone, while the campaign's 4 covers OK and both
    // rows.
    mControlCount = kOk + 1;
  } else {
    mCurrentPanel = mObjectivesPanel.get();
    mCurrentControls = mObjectivesControls.get();
    mControlCount = kFunds + 1;
    GetPatientsRow()->SetAttachedText(kaFont::Format(L"%d", day.patients));
    GetFundsRow()->SetAttachedText(kaFont::Format(L"%.0f", double(day.funds)));
  }
  mCurrentControls->SetFocus(0);
  mDim->FadeIn();
  mCurrentPanel->SetMovement(Slide().MakeSlide(mCurrentPanel->GetX(), GetScreenHeight() / 2.0f));
  mText = MenuText(textKey.c_str());
}

void kaLevelDescription::Hide() {
  if (!mCurrentPanel) return;
  mState = kSlidingOut;
  mDim->FadeOut();
  // The target is again a centre: on a screen 720 high, a panel 400 high stops at 1120 with its
  // top edge at 920, out of view.
  mCurrentPanel->SetMovement(Slide().MakeSlide(
      mCurrentPanel->GetX(), GetScreenHeight() + mCurrentPanel->GetDisplayHeight()));
}

void kaLevelDescription::MoveChildren(float dx, float dy) {
  if (dx == 0.0f && dy == 0.0f) return;
  // An id without a control gives null, which the cast passes on, so it is skipped. A new control
  // needs an id below mControlCount, or it stays behind when the panel moves.
  for (int id = 1; id < mControlCount; ++id) {
    if (auto* control = dynamic_cast<kaRenderable*>(mCurrentControls->GetCtrl(id))) {
      control->SetPosition(control->GetX() + dx, control->GetY() + dy);
    }
  }
}

void kaLevelDescription::Update(float dt) {
  if (!mCurrentPanel) return;
  // Taken before the panel moves, so the difference afterwards is just this frame's step.
  const float x = mCurrentPanel->GetX(), y = mCurrentPanel->GetY();
  mCurrentPanel->Update(dt);
  MoveChildren(mCurrentPanel->GetX() - x, mCurrentPanel->GetY() - y);
  mDim->Update(dt);
  switch (mState) {
    case kSlidingIn:
      // The controls are first polled in the next frame, once the panel stands still.
      if (mCurrentPanel->IsMovementDone()) mState = kShown;
      break;
    case kShown:
      if (mCurrentControls->Update(dt) == kOk) Hide();
      break;
    case kSlidingOut:
      if (mCurrentPanel->IsMovementDone()) mState = kDone;
      break;
    default:
      break;
  }
}

kaLevelDescription::TextBox kaLevelDescription::GetTextBox() const {
  const float s = GetScreenScale();
  const bool endless = IsEndless();
  // Campaign example at scale 1: a panel 600 wide with its left edge at 340 gives x 440 and width
  // 400. The height is 140 - 20 = 120, since kCampaignTextHeight counts from the panel's top and
  // not from the text's.
  const float m = (endless ? kEndlessMargin : kCampaignMargin) * s;
  const float k = (endless ? kEndlessTextHeight : kCampaignTextHeight) * s;
  const kaObject* panel = mCurrentPanel;
  return {std::round(Left(panel) + m), std::round(Top(panel) + kTextTop * s),
          panel->GetDisplayWidth() - 2.0f * m, k - kTextTop * s};
}

void kaLevelDescription::Render() {
  if (!mCurrentPanel) return;
  // Screen coordinates, whatever view the hospital was drawn with.
  GetGlobalCamera()->Apply();
  // Back to front: the dim, the panel, its text, then the controls.
  mDim->Render();
  mCurrentPanel->Render();
  // The description is data: drawn as it stands, never as a format.
  const TextBox box = GetTextBox();
  mValueFont->RenderBox(box.x, box.y, box.width, box.height,
                        kaFont::kAlignCentre | kaFont::kAlignMiddle, mText);
  if (!IsEndless()) {
    const float s = GetScreenScale();
    mTitleFont->Render(std::round(mCurrentPanel->GetX()),
                       std::round(Top(mCurrentPanel) + kTitleTop * s), kaFont::kAlignCentre,
                       mTitle);
  }
  mCurrentControls->Render();
}
