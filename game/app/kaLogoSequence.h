// The start-up logos: four pictures one after another on a black screen,
// each fading in for a quarter of a second, shown for 2.5 seconds and fading
// out for a quarter. While the last one fades out the black backdrop fades
// with it and the main menu, already built, shows through.
#pragma once

#include <memory>
#include <vector>

class kaCamera;
class kaObject;
class kaTextureEntry;

class kaLogoSequence {
 public:
  enum Phase { kFadingIn = 0, kHolding = 1, kFadingOut = 2, kBetween = 3 };
  static constexpr float kFadeSpeed = 4.0f;  // alpha per second
  static constexpr float kHoldTime = 2.5f;

  // No pictures yet, index 0, between pictures, no objects.
  kaLogoSequence();
  ~kaLogoSequence();
  kaLogoSequence(const kaLogoSequence&) = delete;
  kaLogoSequence& operator=(const kaLogoSequence&) = delete;

  // The camera, the backdrop and the four pictures. Always true.
  bool Build();
  // The next picture, fading in at the screen centre.
  void ShowNextLogo();
  // False once every picture has been shown.
  bool Update(float dt);
  // The backdrop, then the picture being shown.
  void Render();
  bool IsLastLogoFadingOut() const;
  bool IsDone() const;

  int GetPhase() const { return mPhase; }
  size_t GetNextIndex() const { return mNextIndex; }
  size_t GetPictureCount() const { return mPictures.size(); }
  kaObject* GetCurrentLogo() const { return mCurrentLogo.get(); }
  kaObject* GetBackdrop() const { return mBackdrop.get(); }

 private:
  bool HasPictureLeft() const { return mNextIndex < mPictures.size(); }

  std::vector<kaTextureEntry*> mPictures;
  size_t mNextIndex = 0;
  float mHoldTimer = 0.0f;
  int mPhase = kBetween;
  std::unique_ptr<kaObject> mCurrentLogo;
  std::unique_ptr<kaCamera> mCamera;
  std::unique_ptr<kaObject> mBackdrop;
};
