// A button with a value box beside it (a player's name, money, a score):
// the pair is laid out about its own centre, the box on the left or the
// right of the button, with a text of its own centred on the box. Only the
// button takes clicks.
#pragma once

#include <memory>
#include <string>

#include "scene/kaMovement.h"
#include "scene/kaObject.h"
#include "ui/kaMenuButton.h"

class kaMenuButtonAttach : public kaMenuButton {
 public:
  // A button of 3 frames in 3 columns and 1 row; the box shows the whole of
  // boxImage, mirrored horizontally when flipBox is set. The pair's centre
  // is (x, y). text and boxText are copied (null: none); fonts may be null.
  kaMenuButtonAttach(kaTextureEntry* sheet, int id, const wchar_t* text, float x, float y,
                     kaFont* font, kaTextureEntry* boxImage, kaFont* boxFont,
                     const wchar_t* boxText, bool boxOnLeft, bool flipBox);
  ~kaMenuButtonAttach() override;

  // A copy of text; null clears the box text.
  void SetAttachedText(const wchar_t* text);
  void SetAttachedText(const std::wstring& text) { SetAttachedText(text.c_str()); }
  const std::wstring& GetAttachedText() const { return mBoxText; }
  // Space between button and box (negative: they overlap); lays out again.
  void SetGap(float gap);
  float GetGap() const { return mGap; }
  void SetBoxFont(kaFont* font) { mBoxFont = font; }
  kaFont* GetBoxFont() const { return mBoxFont; }
  bool IsBoxOnLeft() const { return mBoxOnLeft; }
  kaObject* GetBox() const { return mBox.get(); }

  // Steps the button image, then the pair's movement, then lays out again.
  void Animate(float dt) override;
  // Button + box + gap.
  float GetWidth() const override;
  // The taller of the two.
  float GetHeight() const override;
  // The pair's own movement, which moves the pair's centre.
  void SetMovement(std::unique_ptr<kaMovement> movement) override;
  bool IsMoving() const override;
  kaMovement* GetMovement() const override { return mMovement.get(); }
  // Places button and box about the pair's centre; the hit rectangle is the
  // button's.
  void UpdateRect() override;

  // The pair's centre.
  using kaMenuButton::SetPosition;
  float* GetPosition() override;
  const float* GetPositionConst() const override;
  void SetPosition(const float pos[2]) override;
  float GetX() const override;
  float GetY() const override;
  void SetX(float x) override;
  void SetY(float y) override;
  // The button, the box, then the box text as plain text centred on the box.
  void RenderAt(float offsetX, float offsetY) override;

 private:
  std::unique_ptr<kaObject> mBox;
  kaFont* mBoxFont = nullptr;
  std::wstring mBoxText;  // empty: none
  std::unique_ptr<kaMovement> mMovement;
  bool mBoxOnLeft = false;
  float mGap = 0.0f;
};
