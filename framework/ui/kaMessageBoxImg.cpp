/*
 * Adds a picture and a free hot spot to the message box while leaving the slide and the states to
 * the base class. ShowAt sets the hot spot before StartShow, which already lays out the buttons
 * from it. The picture follows the sliding panel because the base Update calls the overridden
 * LayoutButtons.
 */
#include "ui/kaMessageBoxImg.h"

#include <cmath>

#include "assets/kaFont.h"
#include "scene/kaObject.h"
#include "kaEngine.h"

kaMessageBoxImg::kaMessageBoxImg(kaTextureEntry* panelTexture, kaTextureEntry* buttonSheet,
                                 kaTextureEntry* picture)
    : kaMessageBox(panelTexture, buttonSheet),
      mPicture(std::make_unique<kaObject>(picture, 0.0f, 0.0f)) {}

kaMessageBoxImg::~kaMessageBoxImg() = default;

void kaMessageBoxImg::ShowAt(float hotX, float hotY, float x, float y, const std::wstring& text,
                             const wchar_t* label1, const wchar_t* label2) {
  mPanel->SetPivot(hotX, hotY);
  mPanel->SetRotationCentre(hotX, hotY);
  StartShow(x, -PanelHeight(), x, y, text, label1, label2);
}

void kaMessageBoxImg::Show(const std::wstring& text, const wchar_t* label1, const wchar_t* label2) {
  ShowAt(0.5f, 0.5f, GetScreenWidth() / 2.0f, GetScreenHeight() / 2.0f, text, label1, label2);
}

void kaMessageBoxImg::LayoutButtons() {
  kaMessageBox::LayoutButtons();
  mPicture->SetPosition(PanelLeft() + PanelWidth() / 2.0f, PanelTop() + 9.0f * GetScreenScale());
}

kaMessageBox::TextArea kaMessageBoxImg::GetTextArea() const {
  const float s = GetScreenScale();
  const float pictureHeight = mPicture->GetFrameHeight() * mPicture->GetScaleY();
  // Measured from the panel's edges, since its position need not be its middle here.
  return {std::floor(PanelLeft()) + 20.0f * s,
          std::floor(PanelTop() + pictureHeight / 2.0f + 20.0f * s), PanelWidth() - 40.0f * s,
          100.0f * s, kaFont::kAlignCentre};
}

void kaMessageBoxImg::Render() {
  // Needed besides the base's own check, which would not keep the picture from being drawn.
  if (mState == kClosed) return;
  kaMessageBox::Render();
  mPicture->Render();
}
