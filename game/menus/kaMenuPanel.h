// The picture a menu screen sits on, sliding in and out with the kaMenu
// "Back" values; each slide starts with its window sound.
#pragma once

#include <memory>

#include "menus/kaMenuCommon.h"

class kaObject;
class kaTextureEntry;

class kaMenuPanel {
 public:
  // The whole picture, centred at (x, y).
  kaMenuPanel(kaTextureEntry* texture, float x, float y);
  ~kaMenuPanel();
  kaMenuPanel(const kaMenuPanel&) = delete;
  kaMenuPanel& operator=(const kaMenuPanel&) = delete;

  // Slides to (x, y) with the fly-in sound.
  void SlideIn(float x, float y);
  // Slides to (its x, y) with the fly-out sound.
  void SlideOut(float y);
  // Steps the picture; true once its slide has ended (or when it has none).
  bool Update(float dt);
  void Render();

  kaObject* GetObject() const { return mObject.get(); }
  float GetX() const;
  float GetY() const;
  float GetWidth() const;
  float GetHeight() const;
  float GetLeft() const { return GetX() - GetWidth() / 2.0f; }
  float GetTop() const { return GetY() - GetHeight() / 2.0f; }

 private:
  std::unique_ptr<kaObject> mObject;
  kaWindowSound mFlyIn{kaWindowSound::kFlyIn};
  kaWindowSound mFlyOut{kaWindowSound::kFlyOut};
};
