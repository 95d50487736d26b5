// The darkening behind an in-game screen: a full-screen black rectangle whose
// alpha fades up to kaMessageBox/BlackFadeAlpha when the screen opens and
// back to 0 when it leaves, at kaMessageBox/BlackFadeSpeed.
#pragma once

#include <memory>

class kaObject;

class kaScreenDim {
 public:
  // Screen-sized, black, alpha 0.
  kaScreenDim();
  ~kaScreenDim();
  kaScreenDim(const kaScreenDim&) = delete;
  kaScreenDim& operator=(const kaScreenDim&) = delete;

  // From alpha 0 towards BlackFadeAlpha.
  void FadeIn();
  // From where it is towards 0.
  void FadeOut();
  void Update(float dt);
  void Render();

  float GetAlpha() const;
  bool IsFading() const;
  kaObject* GetObject() const { return mObject.get(); }

 private:
  std::unique_ptr<kaObject> mObject;
};
