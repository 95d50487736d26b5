// What the menu screens share: the one copy of the kaMenu tuning values, the
// slides made from them, the current player's campaign progress and the
// window sound every screen plays when its panel slides.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "scene/kaMovementFade.h"

// Section kaMenu, read on first use (so a test can install its own values
// before). The two slide speeds are already multiplied by screen height / 600.
struct kaMenuTuning {
  float nextButtonSlideTimeout;
  float backSlideSpeed;
  float backMoveFadeIn;
  float backMoveFadeOut;
  float buttonSlideSpeed;
  float buttonMoveFadeIn;
  float buttonMoveFadeOut;
  float menuFadeInSpeed;
  float menuFadeOutSpeed;
};
const kaMenuTuning& GetMenuTuning();

// A slide of a panel or window ("Back" values) and of a button ("Button" values).
std::unique_ptr<kaMovementFade> MakeBackSlide(float x, float y);
std::unique_ptr<kaMovementFade> MakeButtonSlide(float x, float y);

// Players' names are drawn dark on the cream name boxes (the font's glyphs
// are white and take this colour).
constexpr uint32_t kNameColour = 0xFF5A2A4Au;

// The current player's hospitalNumber; 0 without a current player, without
// the key or when it is no number.
int GetCurrentHospitalNumber();

// The language text of key (its own copy).
std::wstring MenuText(const wchar_t* key);

// A screen's window sound (fly-in or fly-out), played as a slide starts:
// once per slide, however long the slide lasts, or kept going through it.
class kaWindowSound {
 public:
  explicit kaWindowSound(const wchar_t* fileName) : mFileName(fileName) {}
  ~kaWindowSound();
  kaWindowSound(const kaWindowSound&) = delete;
  kaWindowSound& operator=(const kaWindowSound&) = delete;

  // Plays it anew now.
  void Restart();
  // Plays it anew unless it is playing still (called every frame of a slide).
  void KeepPlaying();
  unsigned int GetSource() const { return mSource; }

  static constexpr const wchar_t* kFlyIn = L"Media\\Audio\\MenuWindowFlyIn.ogg";
  static constexpr const wchar_t* kFlyOut = L"Media\\Audio\\MenuWindowFlyOut.ogg";

 private:
  std::wstring mFileName;
  unsigned int mSource = 0;
};
