// A clickable picture with a centred text, used for list entries. While
// selected it shows an overlay picture in place of the image.
#pragma once

#include <memory>
#include <string>

#include "hgeGUIObject.h"

class kaFont;
class kaObject;
class kaTextureEntry;

class kaMenuImgItem : public hgeGUIObject {
 public:
  // The image centred at (x, y); the overlay is placed by its left edge and
  // vertical middle. A null text is an empty one; a null font draws no text.
  kaMenuImgItem(const wchar_t* text, int id, float x, float y, kaTextureEntry* image,
                kaTextureEntry* overlay, kaFont* font);
  ~kaMenuImgItem() override;
  kaMenuImgItem(const kaMenuImgItem&) = delete;
  kaMenuImgItem& operator=(const kaMenuImgItem&) = delete;

  void Render() override;
  // Steps the image, then follows it with the hit rectangle.
  void Update(float dt) override;
  // True for a release with the cursor inside.
  bool MouseLButton(bool down) override;

  // Null clears the text.
  void SetText(const wchar_t* text);
  void SetText(const std::wstring& text) { SetText(text.c_str()); }
  const std::wstring& GetText() const { return mText; }
  // Set by the owning screen.
  void SetSelected(bool selected) { mSelected = selected; }
  bool IsSelected() const { return mSelected; }
  // Moves the image; the hit rectangle follows at once.
  void SetPosition(float x, float y);
  // The hit rectangle becomes the image's displayed rectangle.
  void UpdateRect();

  kaObject* GetImage() const { return mImage.get(); }
  kaObject* GetOverlay() const { return mOverlay.get(); }

 private:
  std::unique_ptr<kaObject> mImage;
  std::unique_ptr<kaObject> mOverlay;
  kaFont* mFont = nullptr;
  std::wstring mText;
  bool mSelected = false;
};
