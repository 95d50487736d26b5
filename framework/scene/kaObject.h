// The textured sprite of the scene: an image at a position with alpha,
// visibility, scale, a rotation about a chosen centre, a pivot (the point of
// the frame that sits at the position), a pixel-exact hit test and up to one
// owned effect of each kind, stepped by Update.
//
// A visible textured object holds one reference on its texture entry; a
// hidden one holds none (hiding releases it, showing acquires it again).
#pragma once

#include <memory>

#include "hgeSprite.h"
#include "scene/kaFade.h"
#include "scene/kaMovement.h"
#include "scene/kaRenderable.h"
#include "scene/kaRotatable.h"
#include "scene/kaRotate.h"
#include "scene/kaScalable.h"
#include "scene/kaScale.h"

class kaTextureEntry;

class kaObject : public kaRenderable, public kaRotatable, public kaScalable {
 public:
  // The whole texture, its centre at (x, y). Hidden: no reference and no
  // size until the first SetVisible(true).
  kaObject(kaTextureEntry* texture, float x, float y, bool visible = true);
  // An untextured rectangle of that size with its top-left corner at (x, y),
  // drawn in the sprite's colour (white until changed).
  kaObject(float x, float y, float width, float height);
  kaObject();
  // Position, visibility, alpha, texture, frame size, rotation and pivot;
  // scale (1, 1), no effects, no layer; a visible copy takes a reference.
  kaObject(const kaObject& other);
  kaObject& operator=(const kaObject&) = delete;
  ~kaObject() override;

  void RenderAt(float offsetX, float offsetY) override;
  // Only a part of the frame, in screen units: a positive width (height)
  // takes it from the left (top) of the texture rectangle, a negative one
  // from the right (bottom).
  void RenderPart(float offsetX, float offsetY, float width, float height);
  void SetAlpha(float alpha) override;
  void SetVisible(bool visible) override;
  // The frame's pixel under the point is not transparent (rotation and
  // display size are not taken into account).
  bool HitTest(float x, float y) override;
  // Steps the rotate, movement, fade and scale effects, in that order.
  virtual void Update(float dt);

  float GetRotation() const override { return mRotation; }
  // Also turns about the pivot from now on.
  void SetRotation(float radians) override;

  // Each setter deletes the slot's effect, stores the new one (or none) and
  // attaches it to this object.
  void SetMovement(std::unique_ptr<kaMovement> movement);
  void SetFade(std::unique_ptr<kaFade> fade);
  void SetScaleEffect(std::unique_ptr<kaScale> scale);
  void SetRotateEffect(std::unique_ptr<kaRotate> rotate);
  kaMovement* GetMovement() const { return mMovement.get(); }
  kaFade* GetFade() const { return mFade.get(); }
  kaScale* GetScaleEffect() const { return mScaleEffect.get(); }
  kaRotate* GetRotateEffect() const { return mRotateEffect.get(); }
  // An empty slot counts as done, as does an effect whose IsDone is true.
  bool AreEffectsDone() const;
  bool IsMovementDone() const;
  bool IsFadeDone() const;
  bool IsScaleDone() const;
  bool IsRotateDone() const;

  hgeSprite* GetSprite() const { return mSprite.get(); }
  kaTextureEntry* GetTextureEntry() const { return mTexture; }
  // Shows another whole texture from now on (null: none). A visible object
  // takes the new reference before it drops the old one, so the same texture
  // stays loaded; frame and display size become the new picture's.
  void SetTexture(kaTextureEntry* texture);
  float GetFrameWidth() const { return mFrameWidth; }
  float GetFrameHeight() const { return mFrameHeight; }
  // The size drawn at scale (1, 1).
  float GetDisplayWidth() const { return mDisplayWidth; }
  float GetDisplayHeight() const { return mDisplayHeight; }
  void SetDisplayWidth(float width) { mDisplayWidth = width; }
  void SetDisplayHeight(float height) { mDisplayHeight = height; }
  void SetDisplaySize(float width, float height);
  // Fractions of the frame; the sprite's hot spot follows.
  void SetPivot(float x, float y);
  float GetPivotX() const { return mPivot[0]; }
  float GetPivotY() const { return mPivot[1]; }
  // The point the image turns about, in fractions of the frame.
  void SetRotationCentre(float x, float y);
  float GetRotationCentreX() const { return mRotationCentre[0]; }
  float GetRotationCentreY() const { return mRotationCentre[1]; }
  bool IsTextureBound() const { return mTextureBound; }

 protected:
  // Puts the sprite's hot spot at pivot x frame size.
  void PlaceHotSpot();
  // The pixel of a cellWidth x cellHeight frame under the point, mirrored
  // as the sprite is; false when the point misses the frame.
  bool FramePixelAt(float px, float py, int cellWidth, int cellHeight, int* tx, int* ty) const;
  // Releases the texture reference a visible object holds.
  void ReleaseTexture();

  std::unique_ptr<hgeSprite> mSprite;
  kaTextureEntry* mTexture = nullptr;
  float mFrameWidth = 0.0f;
  float mFrameHeight = 0.0f;
  float mDisplayWidth = 0.0f;
  float mDisplayHeight = 0.0f;
  std::unique_ptr<kaRotate> mRotateEffect;
  std::unique_ptr<kaMovement> mMovement;
  std::unique_ptr<kaFade> mFade;
  std::unique_ptr<kaScale> mScaleEffect;
  float mRotation = 0.0f;
  float mRotationCentre[2] = {0.0f, 0.0f};
  float mPivot[2] = {0.5f, 0.5f};
  bool mTextureBound = false;
};
