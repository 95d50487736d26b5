/*
 * Lets the player change volumes and window mode, applying each change at once and storing it when
 * Ok is pressed. The screen is itself a movable object: a slide moves it, and its position setters
 * pass the same shift on to the panel and controls. Current values come from the sound service and
 * the engine; when the sound service is the silent one, the sliders or the saved settings stand
 * in. Init comes first, then Show, with Update carrying the states on to kDone.
 */
#include "menus/kaMenuOptions.h"

#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "audio/kaSoundDummy.h"
#include "data/kaGlobals.h"
#include "data/kaProfileStore.h"
#include "hgeSprite.h"
#include "kaEngine.h"
#include "scene/kaFadeLinear.h"
#include "scene/kaObject.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMenuCheckBox.h"
#include "ui/kaMenuSlider.h"

namespace {
constexpr float kDefaultMusicVolume = 0.5f;
constexpr float kDefaultEffectsVolume = 1.0f;

struct DimTuning {
  float alpha = GetGlobalFloat(L"kaMessageBox", L"BlackFadeAlpha");
  float speed = GetGlobalFloat(L"kaMessageBox", L"BlackFadeSpeed");
};
const DimTuning& GetDimTuning() {
  static const DimTuning tuning;
  return tuning;
}

kaTextureEntry* Texture(const wchar_t* name) { return GetTextureManager()->GetTexture(name); }

// Recognises the silent service by its type, since its volume answers cannot be told from a real
// 0.
bool IsSilent() { return dynamic_cast<kaSoundDummy*>(GetSound()) != nullptr; }

// A saved volume as start-up applies it: missing gives the fallback, no number 0.
float SavedVolume(const wchar_t* key, float fallback) {
  // A value outside the range is clamped, so a saved 1.7 is applied as 1.
  const wchar_t* text = GetProfileStore()->GetCommonValue(key);
  if (!text) return fallback;
  float value = 0.0f;
  if (!ParseFloatToken(text, 0, value)) return 0.0f;
  return Clamp(value, 0.0f, 1.0f);
}

bool IsFullscreen() {
  HGE* hge = GetEngine();
  // Without an engine the answer is false, the same as windowed.
  return hge && !hge->System_GetStateBool(hgeState::Windowed);
}
}  // namespace

kaMenuOptions::kaMenuOptions() = default;

kaMenuOptions::~kaMenuOptions() = default;

float kaMenuOptions::MusicVolume() const {
  if (!IsSilent()) return GetSound()->GetMusicVolume();
  // The silent service answers 0, which must never replace the saved value.
  const kaMenuSlider* slider = GetMusicSlider();
  // The slider is missing only until Init has added it; from then on it holds the player's latest
  // choice.
  return slider ? slider->GetValue() : SavedVolume(L"MusicVolume", kDefaultMusicVolume);
}

float kaMenuOptions::EffectsVolume() const {
  if (!IsSilent()) return GetSound()->GetSoundsVolume();
  const kaMenuSlider* slider = GetEffectsSlider();
  return slider ? slider->GetValue() : SavedVolume(L"SoundFXVolume", kDefaultEffectsVolume);
}

// Can be run again: the old slide, panel and controls are removed first. Deleting the old sliders
// also matters for the volumes, since with the silent service they are then read from the saved
// settings.
bool kaMenuOptions::Init() {
  const float s = GetScreenScale();
  mMovement.reset();
  mPanel.reset();
  for (int id : {kMusic, kEffects, kFullscreen, kOk}) mControls.DelCtrl(id);

  mLabelFont = GetFontCache()->GetFont(L"Media\\fonts\\20_blue.fnt", 0xFFFFFFFFu);
  mButtonFont = GetFontCache()->GetFont(L"Media\\fonts\\20_pink.fnt", 0xFFFFFFFFu);
  mPanel = std::make_unique<kaObject>(Texture(L"Media\\Textures\\gui\\messagebox.dds"), 0.0f, 0.0f);
  // The panel starts at the screen's own position. Later moves only add differences, so an offset
  // here would stay for good.
  mPanel->SetPosition(GetX(), GetY());
  mDim = std::make_unique<kaObject>(0.0f, 0.0f, GetScreenWidth(), GetScreenHeight());
  mDim->GetSprite()->SetColor(0xFF000000u);
  mDim->SetAlpha(0.0f);

  kaTextureEntry* knob = Texture(L"Media\\Textures\\gui\\scrollbar.dds");
  kaTextureEntry* sliderBack = Texture(L"Media\\Textures\\gui\\sliderback.dds");
  kaTextureEntry* boxBack = Texture(L"Media\\Textures\\gui\\checkboxback.dds");
  const float pw = mPanel->GetDisplayWidth();
  const float ph = mPanel->GetDisplayHeight();
  const float left = mPanel->GetX() - pw / 2.0f;
  const float top = mPanel->GetY() - ph / 2.0f;

  const float y1 = top + 20.0f + 30.0f * s;
  // Read before the sliders exist, so the silent service shows the saved values.
  const float music = MusicVolume();
  const float effects = EffectsVolume();
  auto* musicSlider = new kaMenuSlider(knob, kMusic, mPanel->GetX(), y1, sliderBack, mLabelFont,
                                       MenuText(L"ButtonMusicVolume"));
  musicSlider->SetValue(music);
  mControls.AddCtrl(musicSlider);
  const float backHeight = musicSlider->GetBack()->GetDisplayHeight();
  // Rows are spaced by the slider's background height plus 10: with a background 40 high, each row
  // is 50 below the one before.
  const float y2 = y1 + backHeight + 10.0f;
  auto* effectsSlider = new kaMenuSlider(knob, kEffects, mPanel->GetX(), y2, sliderBack, mLabelFont,
                                         MenuText(L"ButtonSFXVolume"));
  effectsSlider->SetValue(effects);
  mControls.AddCtrl(effectsSlider);
  // No id is passed here, while Update and GetFullscreenBox expect the box under kFullscreen.
  auto* box = new kaMenuCheckBox(knob, mPanel->GetX(), y2 + backHeight + 10.0f, boxBack, mLabelFont,
                                 MenuText(L"ButtonFullscreen"));
  box->SetValue(IsFullscreen() ? 1.0f : 0.0f);
  mControls.AddCtrl(box);
  auto* ok =
      new kaMenuButton(MenuText(L"ButtonOk").c_str(), kOk, 0.0f, 0.0f,
                       Texture(L"Media\\Textures\\gui\\DAMINIBUTTONS.dds"), mButtonFont, 3, 3, 1);
  ok->SetPosition(left + pw - ok->GetWidth() / 2.0f - 20.0f,
                  top + ph - ok->GetHeight() / 2.0f - 20.0f);
  mControls.AddCtrl(ok);
  return true;
}

kaMenuSlider* kaMenuOptions::GetMusicSlider() const {
  return dynamic_cast<kaMenuSlider*>(mControls.GetCtrl(kMusic));
}
kaMenuSlider* kaMenuOptions::GetEffectsSlider() const {
  return dynamic_cast<kaMenuSlider*>(mControls.GetCtrl(kEffects));
}
kaMenuCheckBox* kaMenuOptions::GetFullscreenBox() const {
  return dynamic_cast<kaMenuCheckBox*>(mControls.GetCtrl(kFullscreen));
}
kaMenuButton* kaMenuOptions::GetOkButton() const {
  return dynamic_cast<kaMenuButton*>(mControls.GetCtrl(kOk));
}

void kaMenuOptions::Show(bool withDim) {
  const DimTuning& dim = GetDimTuning();
  mDim->GetSprite()->SetColor(0xFF000000u);
  mDim->SetAlpha(0.0f);
  // Without dimming the null fade replaces the one left by an earlier Leave, and the black layer
  // stays at alpha 0.
  mDim->SetFade(withDim ? std::make_unique<kaFadeLinear>(dim.alpha, dim.speed) : nullptr);
  const float w = GetScreenWidth();
  const float h = GetScreenHeight();
  // Puts the bottom edge on the top of the screen, wherever the last slide ended; the controls are
  // shifted along with the panel.
  SetPosition(w / 2.0f, -mPanel->GetDisplayHeight() / 2.0f);
  mMovement = MakeBackSlide(w / 2.0f, h / 2.0f);
  mMovement->Attach(this);
  mState = kSlidingIn;
  mWindowFlyIn.Restart();
}

void kaMenuOptions::Leave() {
  mDim->SetFade(std::make_unique<kaFadeLinear>(0.0f, GetDimTuning().speed));
  mMovement = MakeBackSlide(GetX(), GetScreenHeight() + mPanel->GetDisplayHeight() / 2.0f);
  mMovement->Attach(this);
  mState = kSlidingOut;
  mWindowFlyOut.Restart();
}

void kaMenuOptions::Update(float dt) {
  if (mMovement) mMovement->Update(dt);
  mPanel->Update(dt);
  mDim->Update(dt);
  // A missing slide counts as arrived, so a sliding state cannot get stuck.
  const bool arrived = !mMovement || mMovement->IsDone();
  switch (mState) {
    case kSlidingIn:
      if (arrived) mState = kActive;
      break;
    case kActive:
      // The controls are stepped in this state only. Volume changes are heard at once but reach
      // the store only through Save.
      switch (mControls.Update(dt)) {
        case kMusic:
          GetSound()->SetMusicVolume(GetMusicSlider()->GetValue());
          break;
        case kEffects:
          GetSound()->SetSoundsVolume(GetEffectsSlider()->GetValue());
          break;
        case kFullscreen:
          if (HGE* hge = GetEngine()) {
            // Flips the engine's actual mode instead of copying the box's value, so the two agree
            // only if they did before the click. SyncFullscreen brings the box back in line.
            hge->System_SetStateBool(hgeState::Windowed,
                                     !hge->System_GetStateBool(hgeState::Windowed));
          }
          break;
        case kOk:
          Save();
          Leave();
          break;
        default:
          break;
      }
      break;
    case kSlidingOut:
      if (arrived) mState = kDone;
      break;
    default:
      break;
  }
}

void kaMenuOptions::Render() {
  mDim->Render();
  RenderAt(0.0f, 0.0f);
}

void kaMenuOptions::RenderAt(float offsetX, float offsetY) {
  mPanel->RenderAt(offsetX, offsetY);
  mControls.Render();
}

// Takes a shift, not a target: going from y -100 to 300 adds 400 to the panel and to each control.
// Before Init there is no panel and the lookups find nothing, so only the screen's own position
// changes.
void kaMenuOptions::MoveContents(float dx, float dy) {
  if (dx == 0.0f && dy == 0.0f) return;
  if (mPanel) mPanel->SetPosition(mPanel->GetX() + dx, mPanel->GetY() + dy);
  for (int id : {kMusic, kEffects, kFullscreen, kOk}) {
    if (auto* control = dynamic_cast<kaRenderable*>(mControls.GetCtrl(id))) {
      control->SetPosition(control->GetX() + dx, control->GetY() + dy);
    }
  }
}

void kaMenuOptions::SetPosition(const float pos[2]) {
  // The contents move first, because the shift is measured from the old position, which the base
  // call overwrites. The other way round the shift would be 0 and the contents would stay behind.
  // SetX and SetY keep the same order.
  MoveContents(pos[0] - GetX(), pos[1] - GetY());
  kaRenderable::SetPosition(pos);
}

void kaMenuOptions::SetX(float x) {
  MoveContents(x - GetX(), 0.0f);
  kaRenderable::SetX(x);
}

void kaMenuOptions::SetY(float y) {
  MoveContents(0.0f, y - GetY());
  kaRenderable::SetY(y);
}

void kaMenuOptions::Save() {
  kaProfileStore* store = GetProfileStore();
  // Goes through the volume methods rather than the service, so that saving with the silent
  // service does not store 0. The values are set first and written out together by the last call.
  store->SetCommonFloat(L"SoundFXVolume", EffectsVolume());
  store->SetCommonFloat(L"MusicVolume", MusicVolume());
  store->SetFullscreen(IsFullscreen());
  store->Save();
}

// Takes the engine's mode as the truth and updates the box, if there is one. It saves the volumes
// too, not just the window mode.
void kaMenuOptions::SyncFullscreen() {
  if (kaMenuCheckBox* box = GetFullscreenBox()) box->SetValue(IsFullscreen() ? 1.0f : 0.0f);
  Save();
}
