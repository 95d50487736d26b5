// A message box with a picture at the top of its panel that can slide to
// any point with any hot spot (the tutorial's windows).
#pragma once

#include <memory>
#include <string>

#include "ui/kaMessageBox.h"

class kaMessageBoxImg : public kaMessageBox {
 public:
  kaMessageBoxImg(kaTextureEntry* panelTexture, kaTextureEntry* buttonSheet,
                  kaTextureEntry* picture);
  ~kaMessageBoxImg() override;

  // The panel's hot spot at (hotX, hotY), fractions of its frame; it starts
  // at (x, -panel height) and slides to (x, y).
  void ShowAt(float hotX, float hotY, float x, float y, const std::wstring& text,
              const wchar_t* label1, const wchar_t* label2);
  // ShowAt with the hot spot in the middle, to the screen centre.
  void Show(const std::wstring& text, const wchar_t* label1, const wchar_t* label2) override;
  // The base drawing, then the picture over it.
  void Render() override;

  kaObject* GetPicture() const { return mPicture.get(); }

 protected:
  // The base layout, then the picture centred on the panel, 9 s below its top.
  void LayoutButtons() override;
  // The panel less a 20 s border at the sides, from 20 s below the
  // picture's middle, 100 s high; centred across.
  TextArea GetTextArea() const override;

  std::unique_ptr<kaObject> mPicture;
};
