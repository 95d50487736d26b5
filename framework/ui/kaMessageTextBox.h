// The name dialog: a message box with a one-line name entry (control id 3)
// above its buttons. Enter in the entry, even when empty, answers 1; the
// owner validates the name and reads it from the entry before the next Show,
// which replaces the entry.
#pragma once

#include <string>

#include "ui/kaMessageBox.h"

class kaTextInputBox;

class kaMessageTextBox : public kaMessageBox {
 public:
  // The panel is "Media\Textures\gui\messagebox.dds"; the longest name is
  // the profile tuning value NameMaxChars (at least 1).
  explicit kaMessageTextBox(kaTextureEntry* buttonSheet);
  ~kaMessageTextBox() override;

  void Update(float dt) override;

  // The entry of the current controls; null before the first Show.
  kaTextInputBox* GetInput() const;
  int GetMaxChars() const { return mMaxChars; }

 protected:
  // The base buttons, then the entry in polling mode.
  void CreateButtons(const wchar_t* label1, const wchar_t* label2) override;
  // The base layout, then the entry centred on the panel, halfway between
  // the text's first line and the buttons' top.
  void LayoutButtons() override;
  // The panel less an 11 s border at the sides, from 22 s below its top,
  // 100 s high; centred across.
  TextArea GetTextArea() const override;

  kaFont* mInputFont = nullptr;
  int mMaxChars = 1;
};
