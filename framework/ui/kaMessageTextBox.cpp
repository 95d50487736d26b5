/*
 * Extends the message box with a text entry that lives among the controls and is replaced with
 * them at each showing. The entry notes Enter by itself, and Update turns that into the first
 * answer once the base class has handled the buttons.
 */
#include "ui/kaMessageTextBox.h"

#include <algorithm>
#include <cmath>

#include "assets/kaFont.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "data/kaGlobals.h"
#include "hgeGUI.h"
#include "scene/kaObject.h"
#include "ui/kaTextInputBox.h"
#include "kaEngine.h"

kaMessageTextBox::kaMessageTextBox(kaTextureEntry* buttonSheet)
    : kaMessageBox(GetTextureManager()->GetTexture(L"Media\\Textures\\gui\\messagebox.dds"),
                   buttonSheet),
      // Dark ink: the entry's field is white, and so are the font's glyphs.
      mInputFont(GetFontCache()->GetFont(L"Media\\fonts\\TektonPro.fnt", 0xFF2A3A55u)),
      // A missing or broken tuning value must still leave room for a letter.
      mMaxChars(std::max(1, GetGlobalInt(L"kaProfile", L"NameMaxChars"))) {}

kaMessageTextBox::~kaMessageTextBox() = default;

kaTextInputBox* kaMessageTextBox::GetInput() const {
  // Looked up afresh on each call, since a stored pointer would dangle after the next Show.
  return mControls ? dynamic_cast<kaTextInputBox*>(mControls->GetCtrl(kaTextInputBox::kId))
                   : nullptr;
}

void kaMessageTextBox::CreateButtons(const wchar_t* label1, const wchar_t* label2) {
  kaMessageBox::CreateButtons(label1, label2);
  auto input = std::make_unique<kaTextInputBox>(
      mMaxChars, 0.0f, 0.0f,
      GetTextureManager()->GetTexture(L"Media\\Textures\\gui\\montage_insertbuttonround.dds"),
      mInputFont);
  input->SetPolling(true);
  // From here the GUI owns the entry and deletes it.
  mControls->AddCtrl(input.release());
}

void kaMessageTextBox::LayoutButtons() {
  kaMessageBox::LayoutButtons();
  kaTextInputBox* input = GetInput();
  if (!input) return;
  const float textLine = PanelTop() + mTextFont->GetLineHeight();
  // With a text line at 174 and the buttons' top at 380, the entry is centred at 277.
  input->GetFrame()->SetPosition(mPanel->GetX(), (textLine + ButtonTop()) / 2.0f);
  input->UpdateRect();
}

void kaMessageTextBox::Update(float dt) {
  kaMessageBox::Update(dt);
  if (mState == kWaiting) {
    const kaTextInputBox* input = GetInput();
    if (input && input->IsEntryDone()) {
      // Set after the base Update, which overwrites the result on each waiting frame; Close then
      // ends that state and keeps the answer.
      mResult = kFirst;
      Close();
    }
  }
}

kaMessageBox::TextArea kaMessageTextBox::GetTextArea() const {
  const float s = GetScreenScale();
  return {std::floor(PanelLeft()) + 11.0f * s, std::floor(PanelTop() + 22.0f * s),
          PanelWidth() - 22.0f * s, 100.0f * s, kaFont::kAlignCentre};
}
