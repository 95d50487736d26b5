// The push button of every screen: a frame of a small sprite sheet (one
// frame per state: normal, disabled, highlighted, pressed) with an optional
// caption centred on it, driven by the screen's hgeGUI container. It plays a
// tick when the cursor comes over it and a chime when it is pressed, and
// reports a click on the release inside its rectangle (or, when asked, at
// the press).
//
// The button's position is the image's centre; the hit rectangle is the
// image's displayed rectangle.
#pragma once

#include <memory>
#include <string>

#include "hgeGUIObject.h"
#include "scene/kaMovement.h"
#include "scene/kaObjectAnimation.h"
#include "scene/kaRenderable.h"

class kaFont;
class kaTextureEntry;

class kaMenuButton : public hgeGUIObject, public kaRenderable {
 public:
  // The image shows cell 0 of sheet (frameCount cells in cols x rows) with
  // its centre at (x, y). text is copied (null: no caption); font may be
  // null (no caption drawn). Visible, enabled, not static.
  kaMenuButton(const wchar_t* text, int id, float x, float y, kaTextureEntry* sheet, kaFont* font,
               int frameCount, int cols, int rows);
  // Releases both sound sources.
  ~kaMenuButton() override;
  kaMenuButton(const kaMenuButton&) = delete;
  kaMenuButton& operator=(const kaMenuButton&) = delete;

  // The container's operations. Render serves both bases: RenderAt(0, 0).
  void Render() override;
  // Animate(dt).
  void Update(float dt) override;
  void Enter() override;
  void Leave() override;
  void Focus(bool focused) override;
  // Ignored while disabled or hidden. Coming over the button highlights it,
  // moves the container's focus to it and replays the tick.
  void MouseOver(bool over) override;
  // Ignored while disabled or hidden (a release still lets go of a press).
  // A press replays the chime. True for a press with fire on press set,
  // otherwise for a release while the game's cursor is inside the rectangle.
  bool MouseLButton(bool down) override;

  virtual void SetFrames(int normal, int disabled, int highlighted, int pressed);
  // Steps the image (frames and effects), then UpdateRect.
  virtual void Animate(float dt);
  // The image's frame size times its scale.
  virtual float GetWidth() const;
  virtual float GetHeight() const;
  // Replaces the image's movement (null: none).
  virtual void SetMovement(std::unique_ptr<kaMovement> movement);
  // A movement that is not done yet.
  virtual bool IsMoving() const;
  virtual bool IsPressed() const { return mPressed; }
  // A copy of text; null clears the caption.
  virtual void SetText(const wchar_t* text);
  void SetText(const std::wstring& text) { SetText(text.c_str()); }
  // False: only the caption is drawn (the image still gives the rectangle).
  virtual void SetDrawImage(bool drawImage) { mDrawImage = drawImage; }
  virtual void SetFont(kaFont* font) { mFont = font; }
  // Mirrors the image; the hot spot stays.
  virtual void SetFlip(bool flipX, bool flipY);
  virtual void SetFireOnPress(bool fireOnPress) { mFireOnPress = fireOnPress; }
  virtual kaMovement* GetMovement() const;
  // The hit rectangle from the image's centre and displayed size.
  virtual void UpdateRect();

  // The renderable side: the position is the image's.
  using kaRenderable::SetPosition;
  float* GetPosition() override;
  const float* GetPositionConst() const override;
  void SetPosition(const float pos[2]) override;
  float GetX() const override;
  float GetY() const override;
  void SetX(float x) override;
  void SetY(float y) override;
  // Shows the state frame (unless the image plays an animation of its own),
  // draws the image displaced by the offset, then the caption as plain text.
  void RenderAt(float offsetX, float offsetY) override;
  // The image's pixel-exact test.
  bool HitTest(float x, float y) override;

  // The state frame: disabled, else pressed, else highlighted, else normal.
  int GetStateFrame() const;
  bool IsHighlighted() const { return mHighlighted; }
  bool IsFireOnPress() const { return mFireOnPress; }
  bool IsDrawImage() const { return mDrawImage; }
  bool HasText() const { return !mText.empty(); }
  const std::wstring& GetText() const { return mText; }
  kaFont* GetFont() const { return mFont; }
  kaObjectAnimation* GetImage() const { return mImage.get(); }
  unsigned int GetTickSound() const { return mTickSound; }
  unsigned int GetSelectSound() const { return mSelectSound; }

  static constexpr const wchar_t* kTickFile = L"Media\\Audio\\MenuTick.ogg";
  static constexpr const wchar_t* kSelectFile = L"Media\\Audio\\MenuSelect.ogg";

 protected:
  int mNormalFrame = 0;
  int mDisabledFrame = 0;
  int mHighlightedFrame = 1;
  int mPressedFrame = 2;
  bool mHighlighted = false;
  bool mPressed = false;
  std::unique_ptr<kaObjectAnimation> mImage;
  kaFont* mFont = nullptr;
  std::wstring mText;  // empty: no caption
  unsigned int mTickSound = 0;
  unsigned int mSelectSound = 0;
  bool mDrawImage = true;
  bool mFireOnPress = false;
};
