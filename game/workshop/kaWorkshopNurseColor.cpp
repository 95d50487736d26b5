/*
 * Keeps the chosen colour in the sliders alone: LoadFromNurse writes the game nurse's tint into
 * them, GetColor reads them back, and Update passes that reading on to the preview. Init has to
 * run first because it makes the parts, and LoadFromNurse after it because Init sets the sliders
 * to 0.5. The preview stays at (0, 0) and is drawn relative to the stage, so moving the stage
 * moves the nurse.
 */
#include "workshop/kaWorkshopNurseColor.h"

#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "kaEngine.h"
#include "menus/kaMenuCommon.h"
#include "scene/kaObject.h"
#include "staff/kaNurse.h"
#include "staff/kaNursePath.h"
#include "ui/kaMenuSlider.h"

namespace {
kaTextureEntry* Texture(const wchar_t* name) { return GetTextureManager()->GetTexture(name); }
}  // namespace

kaWorkshopNurseColor::kaWorkshopNurseColor(float x, float y) { kaRenderable::SetPosition(x, y); }

kaWorkshopNurseColor::~kaWorkshopNurseColor() = default;

void kaWorkshopNurseColor::Init(kaTextureEntry* background) {
  const float s = GetScreenScale();
  // Removing the old controls first lets Init run again without two sliders sharing an id.
  for (int id : {kRed, kGreen, kBlue}) mControls.DelCtrl(id);
  // Never drawn: it gives the tab its layout.
  mFrame = std::make_unique<kaObject>(background, GetX(), GetY());
  mSeparator = std::make_unique<kaObject>(Texture(L"Media\\Textures\\Workshop\\separator.dds"),
                                          0.0f, 0.0f);
  mPreview = std::make_unique<kaNurse>(0.0f, 0.0f);
  mPreview->LoadNurseInfo();

  const float fX = mFrame->GetX();
  const float fY = mFrame->GetY();
  const float fW = mFrame->GetDisplayWidth();
  const float fH = mFrame->GetDisplayHeight();
  // Lines up the stage's right and bottom edges with the frame's, then pulls it in by 50 and 70
  // scaled pixels. With s = 1, a frame 800 wide at x 400 and a stage 300 wide, x is 400 + 400 -
  // 150 - 50 = 600.
  mSeparator->SetPosition(
      fX + fW / 2.0f - mSeparator->GetDisplayWidth() / 2.0f - 20.0f * s - 30.0f * s,
      fY + fH / 2.0f - mSeparator->GetDisplayHeight() / 2.0f - 20.0f * s - 50.0f * s);

  kaTextureEntry* knob = Texture(L"Media\\Textures\\gui\\scrollbar.dds");
  kaTextureEntry* back = Texture(L"Media\\Textures\\gui\\sliderback.dds");
  kaFont* font = GetFontCache()->GetFont(L"Media\\fonts\\20_blue.fnt", 0xFFFFFFFFu);
  const wchar_t* labels[] = {L"SliderRed", L"SliderGreen", L"SliderBlue"};
  float y0 = fY - fH / 2.0f + 150.0f * s;
  float backWidth = 0.0f, backHeight = 0.0f;
  for (int i = 0; i < 3; ++i) {
    auto* slider = new kaMenuSlider(knob, kRed + i, 0.0f, 0.0f, back, font, MenuText(labels[i]));
    // The rows share the first slider's size, which is known only once that slider exists, so each
    // one is made at (0, 0) and placed afterwards.
    if (i == 0) {
      backWidth = slider->GetBack()->GetDisplayWidth();
      backHeight = slider->GetBack()->GetDisplayHeight();
    }
    slider->SetPosition(fX - fW / 2.0f + backWidth / 2.0f + 20.0f * s + 20.0f * s,
                        y0 + 1.25f * backHeight * float(i));
    slider->SetValue(0.5f);
    mControls.AddCtrl(slider);
  }
}

kaMenuSlider* kaWorkshopNurseColor::GetSlider(int id) const {
  return dynamic_cast<kaMenuSlider*>(mControls.GetCtrl(id));
}

// A missing slider leaves its channel at 0, so before Init this is opaque black.
std::array<float, 4> kaWorkshopNurseColor::GetColor() const {
  std::array<float, 4> colour{0.0f, 0.0f, 0.0f, 1.0f};
  for (int i = 0; i < 3; ++i) {
    if (const kaMenuSlider* slider = GetSlider(kRed + i)) colour[size_t(i)] = slider->GetValue();
  }
  return colour;
}

void kaWorkshopNurseColor::LoadFromNurse() {
  const kaNurse* nurse = GetNursePath()->GetNurse();
  if (!nurse) return;
  const float* colour = nurse->GetColor();
  for (int i = 0; i < 3; ++i) {
    if (kaMenuSlider* slider = GetSlider(kRed + i)) slider->SetValue(colour[i]);
  }
}

void kaWorkshopNurseColor::Update(float dt) {
  mControls.Update(dt);
  if (!mPreview) return;
  mPreview->Update(dt);
  // Read after the controls have stepped, so the preview shows a drag in the same frame.
  const std::array<float, 4> colour = GetColor();
  mPreview->SetColor(colour[0], colour[1], colour[2], 1.0f);
}

void kaWorkshopNurseColor::RenderAt(float offsetX, float offsetY) {
  if (mSeparator) {
    mSeparator->RenderAt(offsetX, offsetY);
    if (mPreview) {
      // The nurse is drawn from her feet: they rest on the stage's rug, a
      // little below its middle, so that she stands in the middle.
      const float feet = kPreviewFeetShare * mSeparator->GetDisplayHeight();
      mPreview->RenderAt(offsetX + mSeparator->GetX(), offsetY + mSeparator->GetY() + feet);
    }
  }
  mControls.Render();
}

// The preview needs no shift, because RenderAt places it from the stage's position.
void kaWorkshopNurseColor::MoveContents(float dx, float dy) {
  if (dx == 0.0f && dy == 0.0f) return;
  if (mFrame) mFrame->SetPosition(mFrame->GetX() + dx, mFrame->GetY() + dy);
  if (mSeparator) mSeparator->SetPosition(mSeparator->GetX() + dx, mSeparator->GetY() + dy);
  for (int id : {kRed, kGreen, kBlue}) {
    if (kaMenuSlider* slider = GetSlider(id)) {
      slider->SetPosition(slider->GetX() + dx, slider->GetY() + dy);
    }
  }
}
